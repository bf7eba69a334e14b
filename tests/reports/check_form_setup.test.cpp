// QFRM, the check-form set-up, run headless (it shares the report programs' harness): the
// layout grid, the standard layout's records 90 to 97 of SYSPARAM, the custom set-up over
// them and its refusal of a form shorter than its summary line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "checks/QFRM/layout_grid.h"
#include "records/company/company_builder.h"
#include "records/record_bytes.h"
#include "tests/reports/report_scenario.h"

namespace {

TEST(CheckLayoutGrid, NumbersEveryColumnAndEveryFifthLine) {
  const std::vector<std::string> expected = {
      "123456789112", "2   :    0  ", "3   :    :  ", "4   :    :  ",
      "5...:....:..", "6   :    :  ", "7...:....:..",
  };
  EXPECT_EQ(LayoutGridLines(12, 7), expected);
  // From column 100 the third digit stands on line 3 in every column; line 100 its digits.
  std::vector<std::string> wide = LayoutGridLines(105, 100);
  EXPECT_EQ(wide[0].substr(95), "6789112341");
  EXPECT_EQ(wide[1].substr(95), "    0    0");
  EXPECT_EQ(wide[2].substr(95), "    012345");
  EXPECT_EQ(wide[14].substr(0, 6), "15..:.");
  EXPECT_EQ(wide[99].substr(0, 6), "100.:.");
  EXPECT_EQ(IntegerToText(38), "38");
  EXPECT_EQ(IntegerToText(0), "0");
}

std::string Record(const std::string& dataDir, int record) {
  std::ifstream in(std::filesystem::path(dataDir) / "SYSPARAM.RND", std::ios::binary);
  std::string bytes(73, '\0');
  in.seekg((record - 1) * 73);
  in.read(bytes.data(), 73);
  return in.gcount() == 73 ? bytes : std::string();
}

std::string Int16s(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) {
    std::string two(2, '\0');
    records::PutInt16(two, 1, static_cast<std::int16_t>(v));
    bytes += two;
  }
  return bytes;
}

std::string Padded(std::string bytes) {
  bytes.resize(73, ' ');
  return bytes;
}

// Menu choice 2: set up, blank stubs, 12 characters per inch, sure; then leave.
const std::string kStandard12Blank = "2YY{BS}{BS}12{Enter}Y";

TEST(CheckFormSetup, TheStandardTwelvePitchBlankStubLayoutWritesRecords90To97) {
  ReportScenario run("qfrm-standard");
  company::CompanyBuilder(run.DataDir()).FiscalYearsAround("910331").Build();
  // Record 93 belongs to the form; the set-up leaves it as it is.
  {
    std::fstream io(std::filesystem::path(run.DataDir()) / "SYSPARAM.RND",
                    std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(92 * 73);
    io.write(std::string(73, 'x').data(), 73);
  }
  ASSERT_EQ(run.Run("QFRM", kStandard12Blank + "4"), 0);
  EXPECT_EQ(Record(run.DataDir(), 90),
            Padded(Int16s({0, 7, 8, 9, 10, 11, 0, 0, 0, 0, 0, 1, 1, 1, 3}) +
                   Int16s({0, 13, 13, 13, 13, 13, 0, 0, 0, 0, 0, 68, 54, 80, 1})));
  EXPECT_EQ(Record(run.DataDir(), 91), Padded(Int16s({0, 0, 4, 54, 17, 0, 68, 0, 84, 19, 12, 3})));
  EXPECT_EQ(Record(run.DataDir(), 92), Padded(""));
  EXPECT_EQ(Record(run.DataDir(), 93), std::string(73, 'x'));
  EXPECT_EQ(Record(run.DataDir(), 94),
            Padded("Check Date  Check No.   Total Inv.  Total App.  Total Disc. Total Debit "));
  EXPECT_EQ(Record(run.DataDir(), 95),
            Padded(Int16s({33, 34, 4, 28, 49, 0, 66, 0, 82, 42}) + "Y" + Int16s({12}) +
                   "Total Check "));
  EXPECT_EQ(Record(run.DataDir(), 96), Padded(std::string(60, ' ') + "@"));
  EXPECT_EQ(Record(run.DataDir(), 97), Padded(std::string(60, ' ') + Int16s({0, 0})));
  EXPECT_EQ(run.Transfers(), "QFRM MENU QFRM\n");
}

// A later layout on preprinted stubs writes records 90-92, 94 and 95 only: the blank-stock
// lines stored before stay as they were.
TEST(CheckFormSetup, APreprintedStubLayoutLeavesTheBlankStockLinesAlone) {
  ReportScenario run("qfrm-preprinted");
  company::CompanyBuilder(run.DataDir()).FiscalYearsAround("910331").Build();
  ASSERT_EQ(run.Run("QFRM", kStandard12Blank + "4"), 0);
  const std::string stockA = Padded("Bank of the Company" + std::string(41, ' ') + "@");
  const std::string stockB = Padded("Main Street" + std::string(49, ' ') + Int16s({2, 40}));
  {
    std::fstream io(std::filesystem::path(run.DataDir()) / "SYSPARAM.RND",
                    std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(95 * 73);
    io.write((stockA + stockB).data(), 2 * 73);
  }
  ASSERT_EQ(run.Run("QFRM", "2YN{Enter}Y4"), 0);
  EXPECT_EQ(Record(run.DataDir(), 90),
            Padded(Int16s({0, 11, 12, 13, 14, 15, 0, 0, 0, 0, 0, 5, 5, 5, 8}) +
                   Int16s({0, 11, 11, 11, 11, 11, 0, 0, 0, 0, 0, 58, 46, 68, 1})));
  EXPECT_EQ(Record(run.DataDir(), 95),
            Padded(Int16s({0, 38, 3, 23, 41, 0, 54, 0, 69, 42}) + "N" + Int16s({10}) +
                   "Total Check "));
  EXPECT_EQ(Record(run.DataDir(), 96), stockA);
  EXPECT_EQ(Record(run.DataDir(), 97), stockB);
}

// The custom set-up reads the standard layout back (separation "nothing.", the item names as
// labels); a form of 30 lines is refused while the summary line is on line 34, and the
// value typed next is written.
TEST(CheckFormSetup, TheCustomSetUpAfterAStandardOneRefusesAFormShorterThanItsSummaryLine) {
  ReportScenario run("qfrm-custom");
  company::CompanyBuilder(run.DataDir()).FiscalYearsAround("910331").Build();
  ASSERT_EQ(run.Run("QFRM", kStandard12Blank + "3{snap check}{PgDn}{snap detail}{PgDn}{snap summary}" +
                                std::string(16, '\r') + "{BS}{BS}30{Enter}{snap refused} {BS}{BS}40{Enter}{End}{PgDn}4"),
            0);
  EXPECT_NE(run.Snap("detail").find("Check detail to be separated by 3 nothing."), std::string::npos)
      << run.Snap("detail");
  for (const char* screen : {"check", "detail", "summary"}) {
    const std::string shown = run.Snap(screen);
    EXPECT_EQ(shown, Golden(std::string("QFRM-") + screen + ".txt", shown)) << screen;
  }
  EXPECT_NE(run.Snap("refused").find("Check line in use."), std::string::npos)
      << run.Snap("refused");
  std::string summary = Record(run.DataDir(), 95);
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(records::GetInt16(summary, 19), 40);
  EXPECT_EQ(records::GetInt16(summary, 3), 34);
  EXPECT_EQ(run.Transfers(), "QFRM MENU QFRM\n");
}

// The grid goes through the report channel to the reports form's printer; Esc stops it.
// Regression: the menu's exits transfer without closing the files, and the grid printed
// last before leaving never reached the port.
TEST(CheckFormSetup, TheLayoutGridPrintsAndEscStopsIt) {
  ReportScenario run("qfrm-grid");
  run.toScreen = false;
  company::CompanyBuilder(run.DataDir()).FiscalYearsAround("910331").Build();
  // Continue, 12 columns, 7 lines, 10 cpi, correct, the printer ready; then again, cancelled.
  ASSERT_EQ(run.Run("QFRM", "1Y{BS}{BS}12{Enter}{BS}{BS}7{Enter}{Enter}Y 1Y{Enter}{Enter}{Enter}Y {poll}{Esc}4"),
            0);
  std::string printed = run.PrinterFile();
  std::string grid;
  for (const std::string& line : LayoutGridLines(12, 7)) grid += line + "\r\n";
  ASSERT_EQ(printed.substr(0, grid.size()), grid) << printed;
  EXPECT_NE(printed.find("                            - printing cancelled -\r\n", grid.size()),
            std::string::npos)
      << printed;
  EXPECT_EQ(run.Transfers(), "QFRM MENU QFRM\n");
}

}  // namespace
