// QREG, the check register: which bank lines it takes and the mark of a check; and the
// program run headless (it shares the report programs' harness) in its payables and its
// payroll mode, detail and summary, and halted with Esc while it reads.
#include <gtest/gtest.h>

#include "checks/QREG/register_lines.h"
#include "lib/frame/common_functions.h"
#include "records/company/company_builder.h"
#include "tests/reports/report_companies.h"
#include "tests/reports/report_scenario.h"

namespace {

records::GlBatchRecord Line(const std::string& journal, const std::string& code,
                            const std::string& marks, const std::string& check,
                            const std::string& date, const std::string& key = "1000  0101",
                            const std::string& currency = "U ") {
  records::GlBatchRecord line;
  line.batchKey = key;
  line.journalCode = journal;
  line.vendorMarks = LeftJustify(code, 6) + marks + "    ";
  line.checkNumber = RightJustify(check, 6);
  line.entryDate = date;
  line.currencyCode = currency;
  return line;
}

CheckRegisterOptions Options() {
  CheckRegisterOptions o;
  o.registerBank = "1000  ";
  o.startDate = "910301";
  o.endDate = "910331";
  return o;
}

TEST(CheckRegisterLines, WhichLinesAreTaken) {
  const records::GlBatchRecord cd = Line("CD", "ACME", "NY", "1001", "910315");
  const struct {
    const char* what;
    CheckRegisterOptions options;
    records::GlBatchRecord line;
    bool taken;
  } cases[] = {
      {"a vendor check of the bank", Options(), cd, true},
      {"the first day", Options(), Line("CD", "ACME", "NY", "1", "910301"), true},
      {"the day before", Options(), Line("CD", "ACME", "NY", "1", "910228"), false},
      {"the day after", Options(), Line("CD", "ACME", "NY", "1", "910401"), false},
      {"another bank", Options(), Line("CD", "ACME", "NY", "1", "910315", "1010  0101"), false},
      {"a purchase line", Options(), Line("PJ", "ACME", "NY", "1", "910315"), false},
      {"a payroll check, vendor checks only",
       [] { auto o = Options(); o.checkKinds = "V"; return o; }(), Line("PR", "E001", "NY", "1", "910315"),
       false},
      {"a payroll check, all checks", Options(), Line("PR", "E001", "NY", "1", "910315"), true},
      {"payroll mode takes payroll checks",
       [] { auto o = Options(); o.payrollMode = true; o.checkKinds = "E"; return o; }(),
       Line("PR", "E001", "NY", "1", "910315"), true},
      {"payroll mode leaves vendor checks",
       [] { auto o = Options(); o.payrollMode = true; o.checkKinds = "E"; return o; }(), cd, false},
      {"a manual check left out", [] { auto o = Options(); o.printManual = "N"; return o; }(),
       Line("CD", "ACME", "Y ", "1", "910315"), false},
      {"a manual payroll check stays", [] { auto o = Options(); o.printManual = "N"; return o; }(),
       Line("PR", "E001", "Y ", "1", "910315"), true},
      {"below the check range", [] { auto o = Options(); o.startCheck = "  1002"; return o; }(), cd,
       false},
      {"above the check range", [] { auto o = Options(); o.endCheck = "  1000"; return o; }(), cd,
       false},
      {"inside the vendor range",
       [] { auto o = Options(); o.wholeRange = false; o.startCode = "ACME  "; o.stopCode = "ACME  "; return o; }(),
       cd, true},
      {"outside the vendor range",
       [] { auto o = Options(); o.wholeRange = false; o.startCode = "BETA  "; o.stopCode = "ZED   "; return o; }(),
       cd, false},
      {"another division", [] { auto o = Options(); o.divisionChoice = "02"; return o; }(), cd, false},
      {"another profit centre", [] { auto o = Options(); o.profitCenterChoice = "02"; return o; }(), cd,
       false},
  };
  for (const auto& c : cases) EXPECT_EQ(SelectRegisterLine(c.options, c.line), c.taken) << c.what;
}

TEST(CheckRegisterLines, TheMarkOfACheck) {
  const CheckMarkTexts texts{"* CLEARED BANK", "* MANUAL", "* PRINTED", "* NOT PRINTED"};
  const struct {
    const char* marks;
    const char* currency;
    const char* mark;
  } cases[] = {
      {"YY", "UP", "* CLEARED BANK *"}, {"YY", "U ", "* MANUAL *"},
      {"NY", "U ", "* PRINTED *"},      {"N ", "U ", "* NOT PRINTED *"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckMark(Line("CD", "ACME", c.marks, "1", "910315", "1000  0101", c.currency), false, texts),
              c.mark)
        << c.marks << c.currency;
  EXPECT_EQ(CheckMark(Line("CD", "ACME", "NY", "1", "910315"), true, texts),
            "* PRINTED " + FormatDisplayDate("910315") + " *");
}

TEST(CheckRegisterLines, SortKeys) {
  CheckRegisterOptions o = Options();
  records::GlBatchRecord line = Line("CD", "ACME", "NY", "1001", "910315");
  const struct {
    const char* order;
    const char* key;
  } orders[] = {{"C", "  1001ACME  "}, {"D", "910315  1001ACME  "}, {"V", "ACME    1001"}};
  for (const auto& k : orders) {
    o.sortOrder = k.order;
    std::string entry = RegisterSortEntry(o, line, 15, 7);
    const auto n = static_cast<std::size_t>(RegisterSortKeyLength(k.order));
    EXPECT_EQ(entry.substr(0, n), k.key);
    EXPECT_EQ(entry.size(), n + 6);
  }
}

// Bank window: Enter takes the first bank; division and profit centre have one choice each;
// the other answers as they start.
const std::string kPayablesDefaults =
    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

TEST(CheckRegisterReport, DetailRegisterOfTheFirstBank) {
  ReportScenario run("qreg-detail");
  run.accountingDate = "910315";
  testcompanies::BuildRegisterCompany(run.DataDir());
  ASSERT_EQ(run.Run("QREG", kPayablesDefaults + "{Enter}{snap confirm}Y"), 0);
  EXPECT_NE(run.Snap("confirm").find("Accounts Payable Check Register"), std::string::npos)
      << run.Snap("confirm");
  std::string report = run.ScreenReport();
  EXPECT_EQ(report, Golden("QREG-detail.rep", report));
  EXPECT_EQ(run.Transfers(), "QREG REPO QREG\n");
}

TEST(CheckRegisterReport, SummaryRegisterByCheckDate) {
  ReportScenario run("qreg-summary");
  run.accountingDate = "910315";
  testcompanies::BuildRegisterCompany(run.DataDir());
  ASSERT_EQ(run.Run("QREG", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}SD{Enter}Y"), 0);
  std::string report = run.ScreenReport();
  EXPECT_EQ(report, Golden("QREG-summary.rep", report));
}

// Started by the payroll check program: employee questions, the payroll bank's employee
// checks, and back to the payroll menu.
TEST(CheckRegisterReport, PayrollModeFromThePayrollCheckProgram) {
  ReportScenario run("qreg-payroll");
  run.accountingDate = "910315";
  run.editState = [](SharedState& s) { s.callerProgram = "QPYC" + s.programSuffix; };
  testcompanies::BuildRegisterCompany(run.DataDir());
  // The second bank (the payroll bank) in the window; employee E001 to E002 fixes the kinds.
  ASSERT_EQ(run.Run("QREG", "{Down}{Enter}{Enter}{Enter}{snap employee}E001{Enter}{BS}{BS}{BS}{BS}E002{Enter}"
                            "{Enter}{Enter}{Enter}{Enter}{Enter}{snap confirm}Y"),
            0);
  EXPECT_NE(run.Snap("employee").find("Specify starting employee code?"), std::string::npos)
      << run.Snap("employee");
  EXPECT_NE(run.Snap("confirm").find("Payroll Check Register"), std::string::npos) << run.Snap("confirm");
  EXPECT_NE(run.Snap("confirm").find("Print employee checks only."), std::string::npos)
      << run.Snap("confirm");
  std::string report = run.ScreenReport();
  EXPECT_EQ(report, Golden("QREG-payroll.rep", report));
  EXPECT_EQ(run.Transfers(), "QREG REPO QREG\n");

  ReportScenario leave("qreg-payroll-leave");
  leave.editState = run.editState;
  testcompanies::BuildRegisterCompany(leave.DataDir());
  ASSERT_EQ(leave.Run("QREG", "{Esc}"), 0);
  EXPECT_EQ(leave.Transfers(), "QREG QPYM QREG\n");
}

// The payroll check program's stand-in hands the register its payroll mode.
TEST(CheckRegisterReport, ThePayrollCheckProgramStartsThePayrollRegister) {
  ReportScenario run("qreg-from-qpyc");
  testcompanies::BuildRegisterCompany(run.DataDir());
  ASSERT_EQ(run.Run("QPYC", "R{snap register}{Esc}"), 0);
  EXPECT_NE(run.Snap("register").find("Payroll Check Register"), std::string::npos)
      << run.Snap("register");
  EXPECT_EQ(run.Transfers(), "QPYC QREG QPYC\nQREG QPYM QREG\n");
}

// With one bank, one division and one profit centre the first three questions answer
// themselves; Up and Home from the start date pass over them back to it (regression: Home
// led to the bank question, which passed Home on, for ever). More division records than the
// shared table holds are read as many as it holds.
TEST(CheckRegisterReport, QuestionsAnsweredWithoutInputPassUpAndHomeOn) {
  ReportScenario run("qreg-one-bank");
  run.accountingDate = "910315";
  company::CompanyBuilder(run.DataDir())
      .FiscalYearsAround("910315")
      .Division("01", "East", "01", "Sales")
      .DivisionCount(40)
      .Account("1000", "First National Bank", "B", {{"01", "01"}})
      .SpecialAccount(2, "1000")
      .Vendor({.code = "ACME", .name = "Acme Supplies"})
      .Build();
  ASSERT_EQ(run.Run("QREG", "{Up}{Home}{snap start}{Esc}"), 0);
  const std::string screen = run.Snap("start");
  EXPECT_NE(screen.find("Print check register for bank First National Bank"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Specify report start date"), std::string::npos) << screen;
  EXPECT_EQ(run.Transfers(), "QREG MENU QREG\n");
}

// Without a bank account set up (or with an empty vendor index) there is nothing to
// register: the program says so and returns to the menu.
TEST(CheckRegisterReport, NoBankSaysSoAndReturnsToTheMenu) {
  ReportScenario run("qreg-no-bank");
  company::CompanyBuilder(run.DataDir())
      .FiscalYearsAround("910315")
      .Vendor({.code = "ACME", .name = "Acme Supplies"})
      .Build();
  ASSERT_EQ(run.Run("QREG", "{snap refused} "), 0);
  EXPECT_NE(run.Snap("refused").find("No bank account is set up for the check register."),
            std::string::npos)
      << run.Snap("refused");
  EXPECT_EQ(run.Transfers(), "QREG MENU QREG\n");
}

// Regression: the register held at most 1000 lines and left the others out.
TEST(CheckRegisterReport, MoreThanAThousandChecksAreAllListed) {
  ReportScenario run("qreg-many");
  run.accountingDate = "910315";
  company::CompanyBuilder builder(run.DataDir());
  builder.FiscalYearsAround("910315")
      .Division("01", "East", "01", "Sales")
      .Account("1000", "First National Bank", "B", {{"01", "01"}})
      .SpecialAccount(2, "1000")
      .Vendor({.code = "ACME", .name = "Acme Supplies"});
  for (int check = 1; check <= 1001; ++check) {
    records::GlBatchRecord line = Line("CD", "ACME", "NY", std::to_string(check), "910315");
    line.lineAmount = -1;
    builder.BatchLine(15, line);
  }
  builder.Build();
  ASSERT_EQ(run.Run("QREG", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}S{Enter}{Enter}Y"), 0);
  const std::string report = run.ScreenReport();
  std::size_t checks = 0;
  for (std::size_t at = report.find("* PRINTED"); at != std::string::npos;
       at = report.find("* PRINTED", at + 1))
    ++checks;
  EXPECT_EQ(checks, 1001u);
  EXPECT_NE(report.find("1,001.00"), std::string::npos);
}

// Esc while the lines are read prints the cancel line and nothing else.
TEST(CheckRegisterReport, EscWhileReadingCancelsTheReport) {
  ReportScenario run("qreg-esc");
  run.accountingDate = "910315";
  testcompanies::BuildRegisterCompany(run.DataDir());
  ASSERT_EQ(run.Run("QREG", kPayablesDefaults + "{Enter}Y{poll}{Esc}"), 0);
  EXPECT_EQ(run.ScreenReport(), std::string(51, ' ') + "-Report Printing Cancelled-\r\n");
  EXPECT_EQ(run.Transfers(), "QREG REPO QREG\n");
}

}  // namespace
