// QAGE against the independent reckoning on a large company: every vendor line of the
// report (aged by days from the invoice date, the defaults) matches what the reckoning
// makes of the record files, and no vendor is missing or extra.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/reports/aging_oracle.h"
#include "tests/reports/report_scenario.h"
#include "records/company/demo_company.h"

namespace {

TEST(AgedPayablesOracle, EveryVendorLineMatchesTheRecordFiles) {
  ReportScenario run("qage-oracle");
  company::CreateLargeCompany(run.DataDir(), {.vendors = 400, .entries = 8000, .seed = 11,
                                              .accountingDate = "910615"});
  run.accountingDate = "910615";
  ASSERT_EQ(run.Run("QAGE", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y"), 0);
  auto printed = oracle::ReadReportLines(run.ScreenReport());
  auto expected = oracle::AgeVendors(run.DataDir(), "910615", "U");
  ASSERT_GT(expected.size(), 100u);
  EXPECT_EQ(printed.size(), expected.size());
  int compared = 0;
  for (const auto& [code, amounts] : expected) {
    auto at = printed.find(code);
    if (at == printed.end()) {
      ADD_FAILURE() << "vendor " << code << " is not on the report";
      continue;
    }
    for (int k = 0; k < 5; ++k)
      EXPECT_NEAR(at->second[static_cast<std::size_t>(k)], amounts[static_cast<std::size_t>(k)], 0.005)
          << code << " column " << k + 1;
    ++compared;
  }
  EXPECT_EQ(compared, static_cast<int>(expected.size()));
}

}  // namespace
