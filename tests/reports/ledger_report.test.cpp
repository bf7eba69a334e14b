// QLED run headless: the detail report, the detail report of period postings only and the
// summary report as golden files; started by the vendor inquiry with a request (its
// defaults, the way back); a new start date as the end date's default; the work file gone
// after Esc at the printer prompt, Esc on a device error and "N" to waiting for the screen
// report; and the total outstanding of each vendor against the aged payables balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "lib/frame/common_functions.h"
#include "lib/print/form_printer_table.h"
#include "platform/ports/port_sink.h"
#include "records/company/company_builder.h"
#include "records/ledger_report_request.h"
#include "tests/reports/report_companies.h"
#include "tests/reports/report_scenario.h"

namespace {

// At 910331, closing rate 1.25: an invoice paid by two checks in March, an invoice paid in
// part in January and in March, a Canadian invoice, an invoice paid before the period.
void BuildLedgerCompany(const std::string& dir) {
  company::CompanyBuilder(dir)
      .Name("Ledger Test Company")
      .FiscalYearsAround("910331")
      .ExchangeRate(1.25f)
      .Division("01", "East", "01", "Sales")
      .Vendor({.code = "ACME", .name = "Acme Supplies", .discountPercent = 2, .discountDays = 10})
      .Invoice("ACME", "1000", "910305", 1000.00)
      .Payment("ACME", "1000", "501", "910310", 400.00)
      .Payment("ACME", "1000", "502", "910320", 600.00)
      .Vendor({.code = "BOLT", .name = "Bolt Hardware"})
      .Invoice("BOLT", "77", "910115", 500.00)
      .Payment("BOLT", "77", "411", "910120", 200.00)
      .Payment("BOLT", "77", "412", "910312", 100.00)
      .Vendor({.code = "MAPLE", .name = "Maple Lumber", .currency = "C", .netDays = 0,
               .dueDayOfMonth = 15})
      .Invoice("MAPLE", "88", "910301", 100.00)
      .Vendor({.code = "OLD", .name = "Old Account"})
      .Invoice("OLD", "5", "910110", 300.00)
      .Payment("OLD", "5", "300", "910125", 300.00)
      .Build();
}

void ExpectNoWorkFile(const std::string& dataDir) {
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    EXPECT_NE(entry.path().extension(), ".NEW") << entry.path();
  }
}

struct Variant {
  const char* golden;
  const char* keys;  // the answers up to the confirmation
};

TEST(LedgerReport, DetailPeriodPostingsAndSummaryReports) {
  const Variant variants[] = {
      {"QLED-detail.rep", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"},
      {"QLED-period.rep", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y"},
      {"QLED-summary.rep", "S{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"},
  };
  for (const Variant& v : variants) {
    ReportScenario run(std::string("qled-") + v.golden);
    BuildLedgerCompany(run.DataDir());
    ASSERT_EQ(run.Run("QLED", std::string(v.keys) + "{snap confirm}Y{snap printed}"), 0) << v.golden;
    EXPECT_NE(run.Snap("confirm").find("Are the above correct"), std::string::npos)
        << v.golden << "\n" << run.Snap("confirm");
    const std::string report = run.ScreenReport();
    EXPECT_EQ(report, Golden(v.golden, report)) << v.golden;
    EXPECT_EQ(run.Transfers(), "QLED REPO QLED\n") << v.golden;
  }
}

// The number that follows text on the report's line holding it.
double AmountAfter(const std::string& report, const std::string& text) {
  const std::size_t at = report.find(text);
  if (at == std::string::npos) return -1;
  std::string amount = report.substr(at + text.size(), report.find('\n', at) - at - text.size());
  std::erase(amount, ',');
  return Val(amount);
}

// The detail report and the summary agree on the totals, each item counted once: two debit
// notes under one reference, both past due, beside a past-due invoice; and, under the
// choice of division 01, a past-due invoice followed by the payment of an invoice of
// division 02 (the invoice is its item's last entry all the same).
TEST(LedgerReport, DetailAndSummaryCountEachItemOnceInTheTotals) {
  namespace type = records::entry_type;
  const struct {
    const char* name;
    std::vector<company::EntryFields> entries;
    bool divisionOne;
    double outstanding, pastDue;
  } cases[] = {
      {"debit-notes",
       {{.type = type::kInvoice, .invoice = "1000", .date = "910105", .amount = -500},
        {.type = type::kDebitAdjustment, .invoice = " DEBIT", .reference = "D1", .date = "910110",
         .amount = 60},
        {.type = type::kDebitAdjustment, .invoice = " DEBIT", .reference = "D1", .date = "910115",
         .amount = 40}},
       false, 400, 400},
      {"division",
       {{.type = type::kInvoice, .invoice = "100", .date = "910201", .amount = -500},
        {.type = type::kPayment, .invoice = "100", .reference = "501", .date = "910310",
         .amount = 200},
        {.type = type::kInvoice, .invoice = "101", .date = "910302", .amount = -300,
         .division = "02"},
        {.type = type::kPayment, .invoice = "101", .reference = "502", .date = "910311",
         .amount = 100},
        {.type = type::kInvoice, .invoice = "102", .date = "910303", .amount = -50}},
       true, 350, 300},
  };
  // The answers up to the confirmation: the detail report, then the summary.
  for (const auto& c : cases) {
    for (const char* keys : {"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}",
                             "S{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"}) {
      ReportScenario run(std::string("qled-totals-") + c.name + "-" + keys[0]);
      company::CompanyBuilder company(run.DataDir());
      company.FiscalYearsAround("910331").Vendor({.code = "ACME", .name = "Acme Supplies"});
      for (company::EntryFields e : c.entries) {
        e.vendor = "ACME";
        company.Entry(e);
      }
      company.Build();
      // A single division in the table is the report's division.
      if (c.divisionOne) {
        run.editState = [](SharedState& s) {
          s.divisionCount = 1;
          s.divisionTable[1] = "01East                         ";
        };
      }
      ASSERT_EQ(run.Run("QLED", std::string(keys) + "Y"), 0) << c.name << keys;
      const std::string report = run.ScreenReport();
      EXPECT_DOUBLE_EQ(AmountAfter(report, "Total Outstanding Balance:"), c.outstanding) << report;
      EXPECT_DOUBLE_EQ(AmountAfter(report, "Past Due Total:"), c.pastDue) << report;
    }
  }
}

TEST(LedgerReport, StartedFromTheInquiryTakesItsRequestAndGoesBack) {
  for (bool toScreen : {true, false}) {
    ReportScenario run(toScreen ? "qled-request-screen" : "qled-request-printer");
    BuildLedgerCompany(run.DataDir());
    run.toScreen = toScreen;
    run.realSender = "QVEW";
    run.pairTag = records::kLedgerReportRequestTag;
    run.pairBytes = records::LedgerReportRequest{"BOLT  ", "910110", "910315"}.Encode();
    run.editState = [](SharedState& s) { s.callerProgram = "QVEW"; };
    ASSERT_EQ(run.Run("QLED", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                              "{snap confirm}Y{Enter}"),
              0);
    const std::string confirm = run.Snap("confirm");
    for (const char* answer : {"Start on 01.10.91.", "Stop on 03.15.91.",
                               "Start with vendor 'BOLT'.", "Stop with vendor 'BOLT'."}) {
      EXPECT_NE(confirm.find(answer), std::string::npos) << answer << "\n" << confirm;
    }
    const std::string report = toScreen ? run.ScreenReport() : run.PrinterFile();
    EXPECT_NE(report.find("BOLT    Bolt Hardware"), std::string::npos) << report;
    EXPECT_EQ(report.find("ACME"), std::string::npos);
    EXPECT_EQ(run.Transfers(), toScreen ? "QLED REPO QLED\n" : "QLED QVEW QLED\n");
  }
}

TEST(LedgerReport, ANewStartDateBecomesTheEndDatesDefault) {
  ReportScenario run("qled-start-date");
  BuildLedgerCompany(run.DataDir());
  ASSERT_EQ(run.Run("QLED", "{Enter}{Enter}{Tab}031591{snap end}{Enter}{Enter}{Enter}{Enter}"
                            "{Enter}{snap confirm}Y"),
            0);
  EXPECT_NE(run.Snap("end").find("03.15.91"), std::string::npos) << run.Snap("end");
  const std::string confirm = run.Snap("confirm");
  EXPECT_NE(confirm.find("Start on 03.15.91."), std::string::npos) << confirm;
  EXPECT_NE(confirm.find("Stop on 03.15.91."), std::string::npos) << confirm;
  EXPECT_NE(run.ScreenReport().find("1 5 ,   1 9 9 1   t o   M a r c h   1 5 ,"), std::string::npos)
      << run.ScreenReport();
}

TEST(LedgerReport, EscAtThePrinterPromptLeavesNoWorkFile) {
  ReportScenario run("qled-esc-ready");
  BuildLedgerCompany(run.DataDir());
  run.toScreen = false;
  ASSERT_EQ(run.Run("QLED", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{Esc}"), 0);
  // The printer routine cancels the report and goes to the menu itself.
  EXPECT_EQ(run.Transfers(), "QLED MENU MENU\n");
  EXPECT_EQ(run.PrinterFile(), "");
  ExpectNoWorkFile(run.DataDir());
}

// A device error and another user's screen report leave the program by the root program;
// the work file goes with it either way.
const std::vector<std::string> kWithRoot = {"QLED", "QUORVANE", "MENU"};

TEST(LedgerReport, EscOnADeviceErrorAndNoToWaitingLeaveNoWorkFile) {
  {
    testsupport::ProgramScenario run("qled-device-error", kWithRoot);
    BuildLedgerCompany(run.DataDir());
    run.toScreen = false;
    run.editState = [](SharedState& s) { WriteFormSlot(s.formPrinterTable, 1, {5, 1}); };
    // LPT1 is not among the ports: "Port unavailable." and Esc at its question.
    const std::filesystem::path scratch = std::filesystem::path(run.DataDir()).parent_path();
    std::ofstream(scratch / "quorvane.cfg")
        << "[company LEDGER]\ndata = " << run.DataDir() << "\n[users]\n* = 9\n[ports]\nLPT2 = "
        << (scratch / "office.prn").string() << "\n";
    ASSERT_EQ(run.Run("QLED", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y "
                              "{snap question}{Esc}"),
              0);
    EXPECT_NE(run.Snap("question").find("Port unavailable."), std::string::npos)
        << run.Snap("question");
    EXPECT_TRUE(run.Transfers().starts_with("QLED QUORVANE ")) << run.Transfers();
    ExpectNoWorkFile(run.DataDir());
  }
  {
    testsupport::ProgramScenario run("qled-screen-in-use", kWithRoot);
    BuildLedgerCompany(run.DataDir());
    run.editState = [](SharedState& s) { s.fileWaitSeconds = 1; };
    const std::filesystem::path scratch = std::filesystem::path(run.DataDir()).parent_path();
    int code = 0;
    auto otherUser = platform::OpenExclusiveFileSink((scratch / "SCREEN.REP").string(), code);
    ASSERT_NE(otherUser, nullptr);
    ASSERT_EQ(run.Run("QLED", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y"
                              "{snap question}N"),
              0);
    EXPECT_NE(run.Snap("question").find("Report to screen being used. Do you wish to wait?"),
              std::string::npos)
        << run.Snap("question");
    EXPECT_TRUE(run.Transfers().starts_with("QLED QUORVANE ")) << run.Transfers();
    ExpectNoWorkFile(run.DataDir());
  }
}

// The balance a report shows for each vendor: QAGE's last column ("dr" a debit balance),
// QLED's "Vendor Balance:" line of the vendor's section.
std::map<std::string, double> AgedBalances(const std::string& report,
                                           const std::vector<std::string>& codes) {
  std::map<std::string, double> balances;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    for (const std::string& code : codes) {
      if (line.compare(0, 7, LeftJustify(code, 7)) != 0) continue;
      std::string last = line.substr(line.find_last_of(' ') + 1);
      const bool debit = last.ends_with("dr");
      std::erase(last, ',');
      balances[code] = (debit ? -1 : 1) * Val(last);
    }
  }
  return balances;
}

std::map<std::string, double> LedgerBalances(const std::string& report,
                                             const std::vector<std::string>& codes) {
  std::map<std::string, double> balances;
  std::istringstream lines(report);
  std::string vendor;
  for (std::string line; std::getline(lines, line);) {
    for (const std::string& code : codes) {
      if (line.compare(0, 7, LeftJustify(code, 7)) == 0) vendor = code;
    }
    const std::size_t at = line.find("Vendor Balance:");
    if (at == std::string::npos) continue;
    std::string amount = line.substr(at + 15, line.find(" <") - at - 15);
    std::erase(amount, ',');
    // A vendor settled in the period is listed with 0; the aged report leaves it out.
    if (Val(amount) != 0) balances[vendor] = Val(amount);
  }
  return balances;
}

TEST(LedgerReport, TotalOutstandingEqualsTheAgedBalanceVendorByVendor) {
  const std::vector<std::string> codes = {"ACME", "BRIT", "CANA", "DEPO", "PAID", "ZED"};
  ReportScenario aged("qled-cross-qage");
  testcompanies::BuildAgingCompany(aged.DataDir());
  ASSERT_EQ(aged.Run("QAGE", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                             "{Enter}{Enter}Y"),
            0);
  ReportScenario ledger("qled-cross-qled");
  testcompanies::BuildAgingCompany(ledger.DataDir());
  ledger.editState = [](SharedState& s) {
    s.divisionCount = 2;
    s.divisionTable[1] = "01East                         ";
    s.divisionTable[2] = "02West                         ";
  };
  // Every division, then a period from the start of the fiscal years to the report date.
  ASSERT_EQ(ledger.Run("QLED", "{Enter}{Enter}{Enter}{Tab}010190{Tab}033191{Enter}{Enter}"
                               "{Enter}{Enter}{snap confirm}Y"),
            0);
  const auto expected = AgedBalances(aged.ScreenReport(), codes);
  const auto actual = LedgerBalances(ledger.ScreenReport(), codes);
  EXPECT_EQ(expected.size(), 5u) << aged.ScreenReport();
  EXPECT_EQ(actual, expected) << ledger.Snap("confirm") << ledger.ScreenReport();
}

}  // namespace
