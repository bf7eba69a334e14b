// QAGE run headless: the report in its four heading variants (by days or by calendar month,
// from the invoice date or the due date), to the screen file and on to REPO.
#include <gtest/gtest.h>

#include "tests/reports/report_companies.h"
#include "tests/reports/report_scenario.h"

namespace {

// The division table of the shared state, as the action menu leaves it.
void TwoDivisions(SharedState& s) {
  s.divisionCount = 2;
  s.divisionTable[1] = "01East                         ";
  s.divisionTable[2] = "02West                         ";
}

struct Variant {
  const char* golden;
  const char* keys;  // the answers up to the confirmation
};

TEST(AgedPayablesReport, FourHeadingVariantsToTheScreenFile) {
  const Variant variants[] = {
      {"QAGE-days-invoice.rep", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"},
      {"QAGE-days-due.rep", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}D{Enter}{Enter}"},
      {"QAGE-months-invoice.rep", "C{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"},
      {"QAGE-months-due.rep", "C{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}D"},
  };
  for (const Variant& v : variants) {
    ReportScenario run(std::string("qage-") + v.golden);
    run.editState = TwoDivisions;
    testcompanies::BuildAgingCompany(run.DataDir());
    ASSERT_EQ(run.Run("QAGE", std::string(v.keys) + "{snap confirm}Y{snap printed}"), 0) << v.golden;
    EXPECT_NE(run.Snap("confirm").find("Are the above correct"), std::string::npos)
        << v.golden << "\n" << run.Snap("confirm");
    std::string report = run.ScreenReport();
    EXPECT_EQ(report, Golden(v.golden, report)) << v.golden;
    EXPECT_EQ(run.Transfers(), "QAGE REPO QAGE\n") << v.golden;
  }
}

// Regression: with the due-date basis question 11 is not asked and passes on the key that
// ended the question before; End from any question led to it again and again, for ever.
TEST(AgedPayablesReport, EndWithTheDueDateBasisStopsAtTheSecondAging) {
  ReportScenario run("qage-end-due");
  run.editState = TwoDivisions;
  testcompanies::BuildAgingCompany(run.DataDir());
  // Questions 1 to 7, "D" at question 8 (a one-character field ends with it), End at 9.
  ASSERT_EQ(run.Run("QAGE", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}D{End}{snap end}"
                            "{Enter}{snap confirm}Y"),
            0);
  EXPECT_NE(run.Snap("end").find("Enter number of days for second aging? 60"), std::string::npos)
      << run.Snap("end");
  EXPECT_NE(run.Snap("confirm").find("Are the above correct"), std::string::npos)
      << run.Snap("confirm");
  std::string report = run.ScreenReport();
  EXPECT_EQ(report, Golden("QAGE-days-due.rep", report));
  EXPECT_EQ(run.Transfers(), "QAGE REPO QAGE\n");
}

std::string Row24(const std::string& screen) {
  std::size_t at = 0;
  for (int row = 1; row < 24; ++row) at = screen.find('\n', at) + 1;
  return screen.substr(at, screen.find('\n', at) - at);
}

// A second aging equal to or below the first, and a third equal to the second, are refused
// with their messages on row 24 in place of the hint (regression: the ends of the longer
// hint stayed on the row around the message).
TEST(AgedPayablesReport, AgingLimitsAtOrBelowTheOneBeforeAreRefused) {
  ReportScenario run("qage-limits");
  run.editState = TwoDivisions;
  testcompanies::BuildAgingCompany(run.DataDir());
  ASSERT_EQ(run.Run("QAGE", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                            "{BS}{BS}30{Enter}{snap similar} {BS}{BS}25{Enter}{snap prior} {Enter}"
                            "{BS}{BS}60{Enter}{snap third} {Esc}"),
            0);
  const struct {
    const char* snap;
    const char* text;
  } refusals[] = {{"similar", "This is similar to the first aging."},
                  {"prior", "This is prior to the first aging."},
                  {"third", "This is similar to the second aging."}};
  for (const auto& r : refusals) {
    std::string row = Row24(run.Snap(r.snap));
    std::size_t first = row.find_first_not_of(' ');
    ASSERT_NE(first, std::string::npos) << r.snap;
    EXPECT_EQ(row.substr(first, row.find_last_not_of(' ') + 1 - first),
              std::string(r.text) + " Press <space> to continue.")
        << r.snap;
  }
  EXPECT_EQ(run.Transfers(), "QAGE MENU QAGE\n");
}

}  // namespace
