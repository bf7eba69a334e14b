// QANN run headless: the five-line vendor blocks and the totals of a fiscal year that starts
// in July, the vendors left out, the year question's refusals, and its figures against the
// purchase analysis and the next year's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "lib/frame/common_functions.h"
#include "records/company/company_builder.h"
#include "records/ledger_records.h"
#include "records/vendor_records.h"
#include "tests/reports/report_scenario.h"

namespace {

namespace fs = std::filesystem;

// Fiscal years from July: 89/90 (code 90), 90/91 (91), 91/92 (92); period 13 is July 1990.
void BuildAnnualCompany(const std::string& dataDir) {
  company::CompanyBuilder(dataDir)
      .FiscalYearsAround("910331", 7)
      .Vendor({.code = "ACME", .name = "Acme Supplies"})
      .Purchase("ACME", 2, 400)
      .Purchase("ACME", 13, 100)
      .Purchase("ACME", 18, 250.25)
      .Purchase("ACME", 24, 1000)
      .Purchase("ACME", 25, 5)
      .Vendor({.code = "BETA", .name = "Beta Tools"})
      .Purchase("BETA", 20, 75.5)
      .Purchase("BETA", 30, 7)
      .Vendor({.code = "LAST", .name = "Only Last Year"})  // a carried total, no periods
      .Purchase("LAST", 5, 900)
      .Vendor({.code = "MOVD", .name = "Record Of Another"})
      .Purchase("MOVD", 14, 60)
      .Vendor({.code = "NONE", .name = "No Purchases"})
      .CashVendor()
      .Purchase("CASH", 15, 999)
      .Build();
  // MOVD's record of this year's file names another vendor: it is not MOVD's.
  fs::path file = fs::path(dataDir) / "APPURC91.RND";
  std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
  std::string record(records::kPurchaseHistoryRecordLength, '\0');
  for (std::streamoff at = records::kPurchaseHistoryRecordLength;
       io.seekg(at).read(record.data(), static_cast<std::streamsize>(record.size())); at += 116) {
    if (record.substr(0, 6) != "MOVD  ") continue;
    io.seekp(at).write("ZZZZ  ", 6);
    break;
  }
}

const std::string kThisYear = "{Enter}{Enter}T{snap confirm}Y";

TEST(AnnualFigures, VendorBlocksAndTotalsOfAYearFromJuly) {
  ReportScenario run("qann-july");
  BuildAnnualCompany(run.DataDir());
  ASSERT_EQ(run.Run("QANN", "{Enter}{Enter}{snap year}T{snap confirm}Y"), 0);
  EXPECT_NE(run.Snap("year").find("Last year is 1990. Current year is 1991. Next year is 1992."),
            std::string::npos)
      << run.Snap("year");
  EXPECT_NE(run.Snap("confirm").find("Print report with this year's figures."), std::string::npos)
      << run.Snap("confirm");
  std::string report = run.ScreenReport();
  EXPECT_EQ(report, Golden("QANN-july.rep", report));
  EXPECT_EQ(run.Transfers(), "QANN REPO QANN\n");
}

// Regression: a year never set up has no year code, and the program opened "APPURC.RND"
// (making it) and went on as if it held that year's purchases.
TEST(AnnualFigures, TheYearQuestionRefusesAYearWithoutPurchasesAndLeavesForAYearNotSetUp) {
  ReportScenario run("qann-refusals");
  company::CompanyBuilder(run.DataDir())
      .FiscalYearsAround("910331")
      .WithoutFiscalYear(3)
      .Vendor({.code = "ACME", .name = "Acme Supplies"})
      .Purchase("ACME", 14, 10)
      .Build();
  fs::resize_file(fs::path(run.DataDir()) / "APPURC90.RND", 0);
  ASSERT_EQ(run.Run("QANN", "{Enter}{Enter}L{snap empty} N{snap unset} "), 0);
  EXPECT_NE(run.Snap("empty").find("There is no posting to 1990."), std::string::npos)
      << run.Snap("empty");
  EXPECT_NE(run.Snap("unset").find("That fiscal year is not set up."), std::string::npos)
      << run.Snap("unset");
  EXPECT_FALSE(fs::exists(fs::path(run.DataDir()) / "APPURC.RND"));
  EXPECT_EQ(run.ScreenReport(), "");
  EXPECT_EQ(run.Transfers(), "QANN MENU QANN\n");
}

// A vendor's purchase pointer past the end of the year's file is a damaged file: the report
// says which file and prints nothing of the record it does not hold.
TEST(AnnualFigures, APurchasePointerPastTheFileIsADamagedFile) {
  ReportScenario run("qann-damaged");
  BuildAnnualCompany(run.DataDir());
  {
    std::fstream io(fs::path(run.DataDir()) / "APVEND.RND",
                    std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(records::kVendorRecordLength + 238 - 1);  // ACME's purchaseRecordThisYear
    const char pointer[2] = {'\x10', '\x27'};         // 10000
    io.write(pointer, 2);
  }
  run.Run("QANN", kThisYear);
  const std::string screen = run.Snap("screen");
  EXPECT_NE(screen.find("APPURC91.RND is damaged"), std::string::npos) << screen;
  EXPECT_EQ(run.ScreenReport().find("Vendor : ACME"), std::string::npos) << run.ScreenReport();
}

// The vendors' figures of a report, by code: the number that ends the line at `end`
// within the five-line block (annual figures) or on the vendor's line (purchase analysis).
std::map<std::string, double> Figures(const std::string& report, int linesBelow, int from,
                                      int to) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < report.size();) {
    std::size_t end = report.find("\r\n", at);
    if (end == std::string::npos) end = report.size();
    lines.push_back(report.substr(at, end - at));
    at = end + 2;
  }
  std::map<std::string, double> figures;
  for (std::size_t i = 0; i + static_cast<std::size_t>(linesBelow) < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::string code;
    if (line.rfind("Vendor : ", 0) == 0) code = line.substr(9, 6);
    else if (linesBelow == 0 && line.size() > 9 && line[0] != ' ' && line[0] != '-') code = line.substr(0, 6);
    if (code.empty() || code.find_first_not_of(' ') == std::string::npos) continue;
    const std::string& figureLine = lines[i + static_cast<std::size_t>(linesBelow)];
    if (figureLine.size() < static_cast<std::size_t>(to)) continue;
    std::string text = figureLine.substr(static_cast<std::size_t>(from - 1),
                                         static_cast<std::size_t>(to - from + 1));
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    figures[code.substr(0, code.find(' '))] = Val(text);
  }
  return figures;
}

// The year total of the annual figures is the year-to-date at the year's last period of the
// purchase analysis, and the previous-year total of the next year's figures.
TEST(AnnualFigures, TheYearTotalAgreesWithThePurchaseAnalysisAndTheNextYear) {
  ReportScenario annual("qann-cross-this");
  BuildAnnualCompany(annual.DataDir());
  ASSERT_EQ(annual.Run("QANN", kThisYear), 0);
  std::map<std::string, double> yearTotals = Figures(annual.ScreenReport(), 3, 121, 132);

  ReportScenario next("qann-cross-next");
  BuildAnnualCompany(next.DataDir());
  ASSERT_EQ(next.Run("QANN", "{Enter}{Enter}NY"), 0);
  std::map<std::string, double> carried = Figures(next.ScreenReport(), 1, 121, 132);

  ReportScenario analysis("qpan-cross");
  analysis.accountingDate = "910615";  // the month of period 12 of this fiscal year
  BuildAnnualCompany(analysis.DataDir());
  ASSERT_EQ(analysis.Run("QPAN", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y"), 0);
  std::map<std::string, double> yearToDate = Figures(analysis.ScreenReport(), 0, 97, 109);

  ASSERT_EQ(yearTotals.size(), 2u) << annual.ScreenReport();
  for (const auto& [code, total] : yearTotals) {
    EXPECT_DOUBLE_EQ(yearToDate[code], total) << code << "\n" << analysis.ScreenReport();
    EXPECT_DOUBLE_EQ(carried[code], total) << code << "\n" << next.ScreenReport();
  }
  EXPECT_DOUBLE_EQ(yearTotals["ACME"], 1350.25);
}

}  // namespace
