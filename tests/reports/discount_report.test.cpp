// QDSC run headless: the discount availability report and the projected cash requirement
// report, to the screen file.
#include <gtest/gtest.h>

#include "tests/reports/report_companies.h"
#include "tests/reports/report_scenario.h"

namespace {

// The report date, vendors and currency left as they start; "N" or "Y" at the last question.
const std::string kDiscountKeys = "{Enter}{Enter}{Enter}{Enter}{Enter}{snap confirm}Y";
const std::string kCashKeys = "{Enter}{Enter}{Enter}{Enter}Y{snap confirm}Y";

TEST(DiscountReport, DiscountAvailabilityToTheScreenFile) {
  ReportScenario run("qdsc-discount");
  run.accountingDate = "911015";
  testcompanies::BuildDiscountCompany(run.DataDir());
  ASSERT_EQ(run.Run("QDSC", kDiscountKeys), 0);
  EXPECT_NE(run.Snap("confirm").find("Print discount report."), std::string::npos)
      << run.Snap("confirm");
  std::string report = run.ScreenReport();
  EXPECT_EQ(report, Golden("QDSC-discount.rep", report));
  EXPECT_EQ(run.Transfers(), "QDSC REPO QDSC\n");
}

TEST(DiscountReport, CashRequirementFromOctoberToTheScreenFile) {
  ReportScenario run("qdsc-cash");
  run.accountingDate = "911015";
  testcompanies::BuildDiscountCompany(run.DataDir());
  ASSERT_EQ(run.Run("QDSC", kCashKeys), 0);
  EXPECT_NE(run.Snap("confirm").find("Print projected cash requirement report."), std::string::npos)
      << run.Snap("confirm");
  std::string report = run.ScreenReport();
  EXPECT_EQ(report, Golden("QDSC-cash.rep", report));
  EXPECT_EQ(run.Transfers(), "QDSC REPO QDSC\n");
}

}  // namespace
