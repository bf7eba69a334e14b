// Page breaks at a small page length on a printer (LPT1): every page of QAGE, QLST and
// QDSC's projected cash requirement is
// exactly pageLength lines and starts with its page head; Esc at the first look at the
// keyboard prints the cancel line and the report still ends in REPO; Esc after a vendor
// line still prints the totals of what was printed.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/reports/report_companies.h"
#include "tests/reports/report_scenario.h"
#include "records/company/company_builder.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

void BuildManyVendors(const std::string& dataDir, int count) {
  company::CompanyBuilder builder(dataDir);
  builder.FiscalYearsAround("910331");
  for (int i = 10; i < 10 + count; ++i) {
    std::string code = "V" + std::to_string(i);
    builder.Vendor({.code = code, .name = "Vendor " + std::to_string(i),
                    .address1 = std::to_string(i) + " High Street",
                    .postalCode = "A" + std::to_string(i)})
        .Invoice(code, "100", i % 2 ? "910301" : "901215", 10.0 * i);
  }
  builder.Build();
}

// Every page holds pageLength lines and starts with the company and its page number.
void ExpectWholePages(const std::string& report, int pageLength, int pages) {
  std::vector<std::string> lines = Lines(report);
  ASSERT_EQ(static_cast<int>(lines.size()), pages * pageLength) << report;
  for (int page = 0; page < pages; ++page) {
    const std::string& head = lines[static_cast<std::size_t>(page * pageLength)];
    EXPECT_EQ(head.substr(0, 12), "Demo Company") << "page " << page + 1 << "\n" << report;
    EXPECT_EQ(head.substr(124), "Page " + std::string(3 - std::to_string(page + 1).size(), ' ') +
                                    std::to_string(page + 1));
  }
}

TEST(ReportPageBreak, AgedPayablesPagesAreExactlyThePageLength) {
  ReportScenario run("page-qage");
  BuildManyVendors(run.DataDir(), 12);
  run.toScreen = false;
  run.pageLength = 22;
  // One division: question 3 takes no input. The ready prompt takes the space bar.
  ASSERT_EQ(run.Run("QAGE", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y "), 0);
  std::string report = run.PrinterFile();
  // 10 head lines and 4 vendors a page: a line count above pageLength - 9 after a vendor
  // line starts a new page, so the dashes, totals and percent line open a fourth page.
  ExpectWholePages(report, 22, 4);
  EXPECT_EQ(report, Golden("QAGE-pages.prn", report));
  EXPECT_EQ(run.Transfers(), "QAGE MENU QAGE\n");
}

TEST(ReportPageBreak, VendorListingNeverSplitsAnEntry) {
  ReportScenario run("page-qlst");
  BuildManyVendors(run.DataDir(), 7);
  run.toScreen = false;
  run.pageLength = 24;
  ASSERT_EQ(run.Run("QLST", "{Enter}{Enter}Y "), 0);
  std::string report = run.PrinterFile();
  // 8 head lines and two 4-line entries a page: a third entry's 3 lines and 6 more would
  // pass the page length.
  ExpectWholePages(report, 24, 4);
  std::vector<std::string> lines = Lines(report);
  for (int page = 0; page < 4; ++page)
    EXPECT_EQ(lines[static_cast<std::size_t>(page * 24 + 8)].substr(0, 3), "V" + std::to_string(10 + 2 * page))
        << report;
}

TEST(ReportCancel, EscAtTheFirstLookPrintsTheCancelLineAndEndsInTheReportViewer) {
  ReportScenario run("cancel-qage");
  testcompanies::BuildAgingCompany(run.DataDir());
  ASSERT_EQ(run.Run("QAGE", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{poll}{Esc}"), 0);
  EXPECT_EQ(run.ScreenReport(), std::string(51, ' ') + "- Report Printing Cancelled -\r\n");
  EXPECT_EQ(run.Transfers(), "QAGE REPO QAGE\n");

  ReportScenario listing("cancel-qlst");
  testcompanies::BuildVendorCompany(listing.DataDir());
  ASSERT_EQ(listing.Run("QLST", "{Enter}{Enter}Y{poll}{Esc}"), 0);
  std::vector<std::string> lines = Lines(listing.ScreenReport());
  ASSERT_EQ(lines.size(), 9u) << listing.ScreenReport();
  EXPECT_EQ(lines[8], std::string(51, ' ') + "- Report Printing Cancelled -");
  EXPECT_EQ(listing.Transfers(), "QLST REPO QLST\n");
}

// Esc after the first vendor line: the cancel line, then the end part for what was printed.
TEST(ReportCancel, EscAfterAVendorLineStillPrintsTheTotalsOfWhatWasPrinted) {
  ReportScenario run("cancel-qage-mid");
  testcompanies::BuildAgingCompany(run.DataDir());
  // The first two looks (before the step to ACME and before its line) see other keys.
  ASSERT_EQ(run.Run("QAGE", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                            "Y{poll}x{poll}x{poll}{Esc}"),
            0);
  std::vector<std::string> lines = Lines(run.ScreenReport());
  ASSERT_EQ(lines.size(), 15u) << run.ScreenReport();
  EXPECT_EQ(lines[10].substr(0, 4), "ACME");
  EXPECT_EQ(lines[11], std::string(51, ' ') + "- Report Printing Cancelled -");
  EXPECT_EQ(lines[12], std::string(132, '-'));
  EXPECT_EQ(lines[13].substr(0, 13), "       Totals");
  EXPECT_EQ(lines[13].substr(117), "    1,534.56");
  EXPECT_EQ(lines[14].substr(0, 21), "       Percent Totals");
  EXPECT_EQ(run.Transfers(), "QAGE REPO QAGE\n");
}

// Regression: the end lines of the projected cash requirement were counted as five lines
// where three line ends are printed before "Discount Applied:" (the page end ends that
// line), so its last page came out two lines short and the next report on the form started
// out of place.
TEST(ReportPageBreak, CashRequirementPagesAreExactlyThePageLength) {
  ReportScenario run("page-qdsc-cash");
  run.accountingDate = "911015";
  run.toScreen = false;
  run.pageLength = 20;
  testcompanies::BuildDiscountCompany(run.DataDir(), 12);
  ASSERT_EQ(run.Run("QDSC", "{Enter}{Enter}{Enter}{Enter}YY "), 0);
  std::string report = run.PrinterFile();
  // 9 head lines and 6 vendors a page: 19 vendors fill three pages and open a fourth.
  ExpectWholePages(report, 20, 4);
  std::vector<std::string> lines = Lines(report);
  EXPECT_EQ(lines[3 * 20 + 13].substr(0, 17), "Discount Applied:") << report;
  EXPECT_EQ(run.Transfers(), "QDSC MENU QDSC\n");
}

}  // namespace
