// QPAN: the report year a report date names, the percentage change, the vendor list entry,
// the look-back for the last purchase; and the program run headless: its three sorts, the
// vendors left out, and a report year without purchases.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/company/company_builder.h"
#include "reports/QPAN/analysis_figures.h"
#include "tests/reports/report_scenario.h"

namespace {

// Entered periods run on across the fiscal years, twelve to a year: 1 to 12 give index 1, 13 to 24
// index 2, 25 to 36 index 3. Period 15 is therefore period 3 of index 2. The table holds the edges
// of the years, where an off-by-one division would show.
TEST(PurchaseAnalysis, TheFiscalPeriodNamesTheReportYearAndItsFiles) {
  const struct {
    int enteredPeriod, index, period;
  } periods[] = {{1, 1, 1}, {12, 1, 12}, {13, 2, 1}, {15, 2, 3}, {24, 2, 12}, {25, 3, 1}, {36, 3, 12}};
  for (const auto& p : periods) {
    AnalysisYear year = AnalysisYear::FromPeriod(p.enteredPeriod);
    EXPECT_EQ(year.index, p.index) << p.enteredPeriod;
    EXPECT_EQ(year.period, p.period) << p.enteredPeriod;
    EXPECT_EQ(year.HasYearBefore(), p.index > 1) << p.enteredPeriod;
  }
  // The second argument is the number of years to step back: 91 less 2 is 89.
  EXPECT_EQ(PreviousYearCode("91", 1), "90");
  EXPECT_EQ(PreviousYearCode("91", 2), "89");
  EXPECT_EQ(PreviousYearCode("11", 1), "10");
}

// The change is (t - l) / l * 100 in a seven-character field, so 150 against 100 gives 50.0. With
// l at zero the caller's text comes back, even for 0 against 0. 1000 against 1 is 99900.0 and just
// fits; 1001 against 1 would be 100000.0, eight characters, so a limit text takes its place, as it
// does for -10000.0 at the other end.
TEST(PurchaseAnalysis, PercentChange) {
  const struct {
    double t, l;
    const char* text;
  } changes[] = {
      {150, 100, "   50.0"},    {50, 100, "  -50.0"},     {0, 100, " -100.0"},
      {100, 0, "   N.A."},    {0, 0, "   N.A."},       {1000, 1, "99900.0"},
      {1001, 1, ">100000"},  {-99, 1, " <10000"},      {-98.9, 1, "-9990.0"},
      {100.05, 100, "    0.1"},
  };
  for (const auto& c : changes)
    EXPECT_EQ(PercentChange(c.t, c.l, "   N.A."), c.text) << c.t << " against " << c.l;
}

TEST(PurchaseAnalysis, ListEntriesAreTwelveBytes) {
  // 300 does not fit in one byte, so a record number cut to its low byte would fail here. -1234.5
  // is exact in binary, which lets the sort key be compared for equality.
  PurchaseListEntry entry{-1234.5, 7, 300};
  std::string bytes = entry.Encode();
  ASSERT_EQ(bytes.size(), 12u);
  PurchaseListEntry back = PurchaseListEntry::Decode(bytes);
  EXPECT_EQ(back.sortKey, -1234.5);
  EXPECT_EQ(back.vendorRecord, 7);
  EXPECT_EQ(back.purchaseRecord, 300);
}

// Periods count from 1 while the array counts from 0; a period of 0 would wrap to a huge index.
// Purchases({}) is a record without amounts, which the look-back treats differently from no record
// at all.
records::PurchaseHistoryRecord Purchases(std::initializer_list<std::pair<int, double>> periods) {
  records::PurchaseHistoryRecord r;
  for (auto [p, amount] : periods) r.periodPurchases[static_cast<std::size_t>(p - 1)] = amount;
  return r;
}

records::FiscalYears CalendarYears(int firstYear) {
  records::FiscalYears fiscal;
  for (int y = 1; y <= 3; ++y) {
    fiscal.years[y].setUpMarker = "@";
    for (int m = 1; m <= 12; ++m) {
      // Day 28 exists in every month, so no month lengths are needed. A firstYear of 90 gives
      // 900128 to 921228; the dates keep six characters only for a firstYear from 10 to 97.
      fiscal.years[y].periodEndDates[m - 1] =
          std::to_string(firstYear + y - 1) + (m < 10 ? "0" : "") + std::to_string(m) + "28";
    }
  }
  return fiscal;
}

// The look-back ends at fiscal year 1 or at a missing record for an earlier year, and the Prior
// text names the last year it could look at. Period 27 is in year 92: with no record for 91 the
// answer is Prior 92, although 90 has a purchase in May. A missing record for the report year
// itself does not end the search.
TEST(PurchaseAnalysis, LastPurchaseLooksBackOverTheYears) {
  using Record = std::optional<records::PurchaseHistoryRecord>;
  // The empty first entry lets a period from 1 to 12 index the names directly.
  const std::vector<std::string> months = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const records::FiscalYears fiscal = CalendarYears(90);
  const struct {
    const char* what;
    int enteredPeriod;
    Record report, yearBefore, yearBeforeLast;
    const char* text;
  } cases[] = {
      {"in the report year", 15, Purchases({{2, 10}}), Purchases({{11, 5}}), {}, "Feb 91"},
      {"a purchase after the report period does not count", 15, Purchases({{4, 10}}),
       Purchases({{11, 5}}), {}, "Nov 90"},
      {"none this year: the year before", 15, Purchases({}), Purchases({{7, 5}}), {}, "Jul 90"},
      {"no record this year either", 15, {}, Purchases({{12, 5}}), {}, "Dec 90"},
      {"nothing anywhere", 15, Purchases({}), Purchases({}), {}, "Prior 90"},
      {"no record the year before", 15, Purchases({}), {}, {}, "Prior 91"},
      {"the last fiscal year looks no further", 3, Purchases({}), Purchases({{1, 5}}), {},
       "Prior 90"},
      {"next year: two years back", 27, Purchases({}), Purchases({}), Purchases({{5, 1}}),
       "May 90"},
      {"next year: nothing in three years", 27, Purchases({}), Purchases({}), Purchases({}),
       "Prior 90"},
      {"next year: no record the year before stops there", 27, Purchases({}), {},
       Purchases({{5, 1}}), "Prior 92"},
  };
  for (const auto& c : cases) {
    AnalysisYear year = AnalysisYear::FromPeriod(c.enteredPeriod);
    auto earlier = [&](int y) { return y == year.index - 1 ? c.yearBefore : c.yearBeforeLast; };
    EXPECT_EQ(LastPurchaseText(year, fiscal, c.report, earlier, months, "Prior "), c.text) << c.what;
  }
}

// At 910331, calendar fiscal years 90 to 92: the report date is in period 15 (this year,
// period 3).
void BuildPurchaseCompany(const std::string& dataDir) {
  // For 1991 up to period 15, BIG has 5000, CANA 700 and ACME 100 + 200 + 300 = 600; in period 15
  // alone CANA has 700, ACME 300 and BIG nothing, so the two sorts give different orders. OLD
  // bought only in the year before.
  company::CompanyBuilder(dataDir)
      .FiscalYearsAround("910331")
      .Vendor({.code = "ACME", .name = "Acme Supplies"})
      .Purchase("ACME", 1, 50)
      .Purchase("ACME", 2, 50)
      .Purchase("ACME", 3, 100)
      .Purchase("ACME", 13, 100)
      .Purchase("ACME", 14, 200)
      .Purchase("ACME", 15, 300)
      .Vendor({.code = "BIG", .name = "Big Buyer"})
      .Purchase("BIG", 14, 5000)
      .Vendor({.code = "CANA", .name = "Canadian Lumber", .currency = "C"})
      .Purchase("CANA", 15, 700)
      .Purchase("CANA", 3, 1400)
      .Vendor({.code = "NEVR", .name = "Never Bought"})
      .Vendor({.code = "OLD", .name = "Old Friend"})
      .Purchase("OLD", 8, 75)
      .CashVendor()
      .Purchase("CASH", 15, 999)
      .Build();
}

std::vector<std::string> VendorOrder(const std::string& report) {
  std::vector<std::string> codes;
  for (std::size_t at = 0; at < report.size();) {
    std::size_t end = report.find("\r\n", at);
    std::string line = report.substr(at, end - at);
    at = end == std::string::npos ? report.size() : end + 2;
    std::string code = line.substr(0, line.find(' '));
    // Page heads and totals drop out because their first word is no known code. CASH is in the
    // list so that a printed cash vendor would fail the comparison.
    for (const char* known : {"ACME", "BIG", "CANA", "NEVR", "OLD", "CASH"})
      if (code == known) codes.push_back(code);
  }
  return codes;
}

// N at question 6 drops vendors without purchases in period 15, which removes BIG; N at question 7
// drops those with none in the report year, so BIG stays and only NEVR and OLD go.
TEST(PurchaseAnalysisReport, TheThreeSortsAndTheVendorsLeftOut) {
  const struct {
    const char* what;
    const char* answers;  // questions 5 to 7
    std::vector<std::string> order;
  } runs[] = {
      {"unsorted: index order", "{Enter}{Enter}{Enter}", {"ACME", "BIG", "CANA", "NEVR", "OLD"}},
      {"by this year", "Y{Enter}{Enter}", {"BIG", "CANA", "ACME", "OLD", "NEVR"}},
      {"by this month", "M{Enter}{Enter}", {"CANA", "ACME", "BIG", "NEVR", "OLD"}},
      {"only with month-to-date purchases", "{Enter}N{Enter}", {"ACME", "CANA"}},
      {"only with year-to-date purchases", "{Enter}{Enter}N", {"ACME", "BIG", "CANA"}},
  };
  for (const auto& r : runs) {
    ReportScenario run(std::string("qpan-") + r.what);
    BuildPurchaseCompany(run.DataDir());
    ASSERT_EQ(run.Run("QPAN", std::string("{Enter}{Enter}{Enter}{Enter}") + r.answers + "Y"), 0)
        << r.what;
    std::string report = run.ScreenReport();
    EXPECT_EQ(VendorOrder(report), r.order) << r.what << "\n" << report;
    EXPECT_EQ(run.Transfers(), "QPAN REPO QPAN\n") << r.what;
    if (std::string(r.what) == "by this year") {
      EXPECT_EQ(report, Golden("QPAN-by-year.rep", report));
    }
  }
}

// Regression: a report year whose purchase file is empty left the program without a word,
// and on to the report viewer with whatever SCREEN.REP an earlier report had left.
TEST(PurchaseAnalysisReport, AReportYearWithoutPurchasesSaysSoAndGoesToTheMenu) {
  ReportScenario run("qpan-empty-year");
  BuildPurchaseCompany(run.DataDir());
  // Build writes this file, so it can be emptied only after the build and must be before the run.
  // It stays on disk with length zero.
  std::filesystem::resize_file(std::filesystem::path(run.DataDir()) / "APPURC91.RND", 0);
  ASSERT_EQ(run.Run("QPAN", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{snap empty} "), 0);
  EXPECT_NE(run.Snap("empty").find("There is no posting to 1991."), std::string::npos)
      << run.Snap("empty");
  EXPECT_EQ(run.ScreenReport(), "");
  EXPECT_EQ(run.Transfers(), "QPAN MENU QPAN\n");
}

}  // namespace
