// QCHK run headless on small companies whose payments are cash-disbursement lines written
// by the batch writer: which lines make checks, the checks printed byte for byte, the
// printed mark and nothing else written, Esc while printing, the alignment question, a
// long run sorted in the work file, the checks that cannot be printed, and the exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/print/form_printer_table.h"
#include "lib/print/printer_catalog.h"
#include "payments/posting/preparation_posting.h"
#include "platform/files/record_files.h"
#include "records/batch_posting.h"
#include "records/check_form.h"
#include "records/company/company_builder.h"
#include "records/gl_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "tests/payments/payment_fixture.h"
#include "tests/support/program_dir.h"
#include "tests/support/program_scenario.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;
using testsupport::ProgramScenario;

namespace {

const std::vector<std::string> kPrograms = {"QCHK", "MENU", "QVND", "REPO"};

std::string Golden(const std::string& name, const std::string& actual) {
  return testsupport::Golden(fs::path(QUORVANE_SOURCE_DIR) / "tests" / "checks" / "golden" / name, actual);
}

constexpr char kDate[] = "910615";

// A cash-disbursement line as a payment program writes it.
struct CdLine {
  std::string vendor, invoice, check;
  double amount = 0;  // the check's part, positive
  std::string date = kDate;
  std::string account = "1000";
  std::int16_t type = 2;
  std::string manual = "N";
  bool printed = false;
  std::string journal = "CD";
};

// A company with one bank (1000 in GLSPACCT record 2), a second bank account that is not
// set up for checks, the standard 10-cpi preprinted check form, and the CD lines posted
// after it is built; the last check number of the bank is 1003.
class CheckCompany {
 public:
  // bankRecord: the GLSPACCT record of bank 1000.
  explicit CheckCompany(const std::string& dataDir, int bankRecord = 2) : builder(dataDir) {
    builder.FiscalYearsAround(kDate)
        .Division("01", "Main", "01", "Main")
        .Account("1000", "First National Bank", "B", {{"01", "01"}})
        .Account("1010", "Savings Bank", "B", {{"01", "01"}})
        .Account("2000", "Accounts Payable", "B", {{"01", "01"}})
        .SpecialAccount(bankRecord, "1000")
        .SpecialAccount(5, "2000")
        .CheckForm(records::StandardCheckForm(10, false, records::DefaultSummaryItemNames()));
  }

  // A vendor with an invoice paid by the check, as the payment posted it to the ledger.
  CheckCompany& Paid(const std::string& vendor, const std::string& invoice, const std::string& check,
                     double amount, double discount = 0) {
    builder.Entry({.vendor = vendor, .type = 1, .invoice = invoice, .date = "910601",
                   .amount = -(amount + discount), .description = "Goods"});
    builder.Entry({.vendor = vendor, .type = 2, .invoice = invoice, .reference = check,
                   .date = kDate, .amount = amount, .discount = discount});
    return *this;
  }

  // Builds the company and posts the lines; record k of the batch file is line k - 2.
  void Build(const std::vector<CdLine>& lines) {
    builder.Build();
    SharedState saved = Shared();
    Shared() = SharedState{};
    builder.FillSharedState(Shared());
    testsupport::RecordingHandler handler;
    OpenVendorFile();
    std::string control;
    platform::GetRecord(kVendorFile, 1, control);
    records::VendorControlRecord c = records::VendorControlRecord::Decode(control);
    c.lastCheckNumbers = lastCheckNumbers;
    platform::PutRecord(kVendorFile, 1, c.Encode());
    OpenAccountIndex();
    OpenAccountFile();
    OpenAccountTotals();
    for (const CdLine& l : lines) {
      OpenPeriodBatch(PeriodCode(l.date));
      records::BatchPosting p;
      p.period = builder.PeriodOf(l.date);
      p.entryDate = l.date;
      p.vendorCode = LeftJustify(l.vendor, 6);
      p.checkNumber = l.check;
      p.apEntryType = l.type;
      p.manualCheck = l.manual;
      records::BatchLine b;
      b.line = {l.account, LeftJustify(l.vendor, 6) + " inv " + l.invoice, "01", "01", -l.amount, "C"};
      records::JournalPolicy policy = l.journal == "CD" ? records::PreparationDisbursementPolicy()
                                                        : records::PurchaseJournalPolicy();
      if (l.journal != "CD") p.invoiceNumber = l.invoice;
      records::BatchResult r = records::PostBatch(policy, p, {b});
      if (l.printed) {
        std::string bytes;
        platform::GetRecord(kPeriodBatchFile, r.records[0], bytes);
        bytes[69] = 'Y';
        platform::PutRecord(kPeriodBatchFile, r.records[0], bytes);
      }
    }
    platform::CloseAllFiles();
    Shared() = saved;
  }

  std::string PeriodCode(const std::string& date) const {
    int p = builder.PeriodOf(date);
    return (p < 10 ? "0" : "") + std::to_string(p);
  }

  company::CompanyBuilder builder;
  std::array<float, 4> lastCheckNumbers{1003, 0, 0, 0};
};

// The batch file of the check date's period.
std::string BatchFile(const ProgramScenario& run, const CheckCompany& company) {
  return testsupport::ReadText(fs::path(run.DataDir()) / ("GLBKET" + company.PeriodCode(kDate) + ".RND"));
}

// Byte 70 (checkPrinted) of batch record r.
char PrintedMark(const std::string& file, int record) {
  return file.at(static_cast<std::size_t>((record - 1) * records::kGlBatchRecordLength + 69));
}

// The check numbers in the order the checks were printed (from the line of date, number
// and amount of the standard form).
std::vector<std::string> PrintedCheckNumbers(const std::string& printed) {
  std::vector<std::string> numbers;
  std::regex body(R"(Jun 15/91 +(\d+) +\$)");
  for (auto it = std::sregex_iterator(printed.begin(), printed.end(), body); it != std::sregex_iterator(); ++it)
    numbers.push_back((*it)[1]);
  return numbers;
}

int LineEnds(const std::string& text) {
  int n = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
  return n;
}

bool WorkFilesLeft(const ProgramScenario& run) {
  for (const auto& f : fs::directory_iterator(run.DataDir()))
    if (f.path().extension() == ".NEW") return true;
  return false;
}

void PrintToLpt1(ProgramScenario& run) {
  run.accountingDate = kDate;
  run.editState = [](SharedState& s) { WriteFormSlot(s.formPrinterTable, 8, {0, 1}); };
}

// All nine questions with their defaults, confirmed, the printer made ready.
constexpr char kDefaults[] = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y ";

TEST(CheckRun, BankLinesOfOneCheckMakeOneCheckAndOnlyThePrintedMarkIsWritten) {
  ProgramScenario run("qchk-two-checks", kPrograms);
  PrintToLpt1(run);
  CheckCompany company(run.DataDir());
  company.builder.Vendor({.code = "ACME", .name = "Acme Supplies Ltd", .address1 = "12 Mill Road",
                          .postalCode = "12345"})
      .Vendor({.code = "BETA", .name = "Beta Brothers"});
  company.Paid("ACME", "100", "1001", 490.00, 10.00).Paid("ACME", "200", "1001", 245.00, 5.00);
  company.Paid("BETA", "300", "1002", 100.00);
  company.Build({{"ACME", "100", "1001", 490.00}, {"BETA", "300", "1002", 100.00},
                 {"ACME", "200", "1001", 245.00}});
  const std::string before = BatchFile(run, company);
  ASSERT_EQ(before.size(), 4u * records::kGlBatchRecordLength);

  ASSERT_EQ(run.Run("QCHK", std::string(kDefaults) + "Y"), 0);
  const std::string printed = run.PrinterFile();
  EXPECT_EQ(PrintedCheckNumbers(printed), (std::vector<std::string>{"1001", "1002"}));
  EXPECT_NE(printed.find("*** Seven Hundred And Thirty-Five ---- 00/100 Dollars ***"), std::string::npos);
  EXPECT_EQ(LineEnds(printed), 84);
  EXPECT_EQ(printed, Golden("QCHK-two-checks.prn", printed));

  const std::string after = BatchFile(run, company);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    const bool mark = i % records::kGlBatchRecordLength == 69 && i >= records::kGlBatchRecordLength;
    EXPECT_EQ(after[i], mark ? 'Y' : before[i]) << "byte " << i;
  }
  EXPECT_FALSE(WorkFilesLeft(run));
  EXPECT_EQ(run.Transfers(), "QCHK MENU QCHK\n");
}

TEST(CheckRun, WhichLinesMakeChecks) {
  struct Run {
    std::string reprint, manual;
    std::vector<int> marked;  // batch records
  };
  // Records 2 to 14.
  const std::vector<CdLine> lines = {
      {"ACME", "100", "1001", 50.00},                                              // 2 in
      {"BETA", "300", "1003", 30.00},                                              // 3 in: stop check
      {"ACME", "101", "1001", 5.00, kDate, "1000", 2, "N", false, "PJ"},            // 4 purchase journal
      {"ACME", "102", "1001", 5.00, kDate, "1000", 5},                              // 5 check reversal
      {"ACME", "103", "1001", 5.00, kDate, "1010"},                                 // 6 another bank
      {"ACME", "104", "1002", 20.00, kDate, "1000", 2, "Y"},                        // 7 manual
      {"BETA", "301", "1002", 10.00, kDate, "1000", 2, "N", true},                  // 8 printed before
      {"ACME", "105", "1000", 5.00},                                                // 9 below start
      {"ACME", "106", "1004", 5.00},                                                // 10 above stop
      {"ACME", "107", "1001", 5.00, "910614"},                                      // 11 before the date
      {"ACME", "108", "1001", 5.00, "910616"},                                      // 12 after it
      {"CARL", "400", "1001", 5.00},                                                // 13 after BETA
      {"AAAA", "500", "1001", 5.00},                                                // 14 before ACME
  };
  for (const Run& r : {Run{"N", "N", {2, 3}}, Run{"Y", "Y", {2, 3, 7, 8}}}) {
    SCOPED_TRACE(r.reprint + r.manual);
    ProgramScenario run("qchk-filter", kPrograms);
    PrintToLpt1(run);
    CheckCompany company(run.DataDir());
    for (const char* code : {"AAAA", "ACME", "BETA", "CARL"}) company.builder.Vendor({.code = code, .name = code});
    company.Paid("ACME", "100", "1001", 50.00).Paid("BETA", "300", "1003", 30.00);
    company.Paid("ACME", "104", "1002", 20.00).Paid("BETA", "301", "1002", 10.00);
    company.Build(lines);
    // Checks from 1001 to the last number used (1003), vendors ACME (the stop field starts
    // with it) to BETA; a one-letter answer ends its field.
    const std::string keys = "{Enter}{Enter}1001{Enter}{Enter}ACME{Enter}{Tab}BETA{Enter}" +
                             r.reprint + r.manual + "{snap confirm}Y " + "Y";
    ASSERT_EQ(run.Run("QCHK", keys), 0);
    EXPECT_NE(run.Snap("confirm").find("Stop with vendor 'BETA'."), std::string::npos) << run.Snap("confirm");
    const std::string after = BatchFile(run, company);
    std::vector<int> marked;
    for (int record = 2; record <= 14; ++record)
      if (PrintedMark(after, record) == 'Y' && record != 8) marked.push_back(record);
    if (PrintedMark(after, 8) == 'Y' && r.reprint == "Y") marked.push_back(8);
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, r.marked);
  }
}

TEST(CheckRun, EscWhilePrintingMarksTheChecksPrintedAndAListedCheckStaysUnmarked) {
  ProgramScenario run("qchk-esc", kPrograms);
  PrintToLpt1(run);
  CheckCompany company(run.DataDir());
  for (const char* code : {"ACME", "BETA", "CARL"}) company.builder.Vendor({.code = code, .name = code});
  company.Paid("ACME", "100", "1001", 10.00).Paid("BETA", "200", "1002", 20.00);
  company.Paid("CARL", "300", "1003", 30.00).Paid("ACME", "101", "1005", 50.00);
  company.Paid("ACME", "102", "1006", 60.00);
  // BOB is not in the vendor index; BETA's line 1007 has no ledger entry.
  company.Build({{"ACME", "100", "1001", 10.00}, {"BETA", "200", "1002", 20.00},
                 {"CARL", "300", "1003", 30.00}, {"BOB", "900", "1004", 40.00},
                 {"ACME", "101", "1005", 50.00}, {"ACME", "102", "1006", 60.00}});
  // Every check number (the stop field cleared); checks 1 and 2, "alright" Y, check 3; BOB's
  // check is listed (space); Esc at the next look at the keyboard.
  ASSERT_EQ(run.Run("QCHK", "{Enter}{Enter}{Enter}{Tab}{Enter}{Enter}{Enter}{Enter}{Enter}Y "
                            "Y{snap listed} {poll}{Esc}"),
            0);
  EXPECT_NE(run.Snap("listed").find("Vendor not on file, check not printed: BOB 1004"), std::string::npos)
      << run.Snap("listed");
  const std::string printed = run.PrinterFile();
  EXPECT_EQ(PrintedCheckNumbers(printed), (std::vector<std::string>{"1001", "1002", "1003"}));
  const std::string cancel = std::string(25, ' ') + "-Check Printing Cancelled-\r\n";
  ASSERT_GE(printed.size(), cancel.size());
  EXPECT_EQ(printed.substr(printed.size() - cancel.size()), cancel);
  const std::string after = BatchFile(run, company);
  for (int record = 2; record <= 7; ++record)
    EXPECT_EQ(PrintedMark(after, record), record <= 4 ? 'Y' : ' ') << record;
  EXPECT_FALSE(WorkFilesLeft(run));
}

TEST(CheckRun, ChecksThatAreNotAlrightAreAllPrintedAgain) {
  ProgramScenario run("qchk-alignment", kPrograms);
  PrintToLpt1(run);
  CheckCompany company(run.DataDir());
  for (const char* code : {"ACME", "BETA", "CARL"}) company.builder.Vendor({.code = code, .name = code});
  company.Paid("ACME", "100", "1001", 10.00).Paid("BETA", "200", "1002", 20.00).Paid("CARL", "300", "1003", 30.00);
  company.Build({{"ACME", "100", "1001", 10.00}, {"BETA", "200", "1002", 20.00}, {"CARL", "300", "1003", 30.00}});
  // N, the printer made ready again, then Y.
  ASSERT_EQ(run.Run("QCHK", std::string(kDefaults) + "N Y"), 0);
  EXPECT_EQ(PrintedCheckNumbers(run.PrinterFile()),
            (std::vector<std::string>{"1001", "1002", "1001", "1002", "1003"}));
  const std::string after = BatchFile(run, company);
  for (int record = 2; record <= 4; ++record) EXPECT_EQ(PrintedMark(after, record), 'Y');
}

TEST(CheckRun, ALongRunIsSortedInTheWorkFileInTheSameOrder) {
  for (int count : {12, 1001}) {
    SCOPED_TRACE(count);
    ProgramScenario run("qchk-long", kPrograms);
    PrintToLpt1(run);
    CheckCompany company(run.DataDir());
    company.builder.CashVendor();
    std::vector<CdLine> lines;
    std::vector<std::string> expected;
    for (int k = 0; k < count; ++k) {
      std::string check = std::to_string(2000 + (k * 379) % count);
      lines.push_back({"CASH", std::to_string(5000 + k), check, 1.0 + k});
      expected.push_back(check);
    }
    std::sort(expected.begin(), expected.end());
    company.Build(lines);
    ASSERT_EQ(run.Run("QCHK", "{Enter}{Enter}{Enter}9999{Enter}{Enter}{Enter}{Enter}{Enter}Y Y"), 0);
    EXPECT_EQ(PrintedCheckNumbers(run.PrinterFile()), expected);
    EXPECT_FALSE(WorkFilesLeft(run));
  }
}

TEST(CheckRun, EveryWayOutLeavesNoWorkFile) {
  struct Exit {
    const char* name;
    bool formSetUp;
    std::string keys, transfers;
    bool toScreen = false;
  };
  for (const Exit& e : {Exit{"esc-at-ready", true, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{Esc}",
                             "QCHK MENU MENU\n"},
                        Exit{"f10-question", true, "{F10}", "QCHK MENU QCHK\n"},
                        Exit{"no-form", false, " ", "QCHK MENU QCHK\n"},
                        Exit{"to-screen", true, kDefaults, "QCHK REPO QCHK\n", true}}) {
    SCOPED_TRACE(e.name);
    ProgramScenario run(std::string("qchk-") + e.name, kPrograms);
    PrintToLpt1(run);
    if (e.toScreen)
      run.editState = [](SharedState& s) { WriteFormSlot(s.formPrinterTable, 8, {kPrintToScreen, 1}); };
    company::CompanyBuilder builder(run.DataDir());
    builder.FiscalYearsAround(kDate)
        .Account("1000", "First National Bank", "B", {{"01", "01"}})
        .SpecialAccount(2, "1000")
        .Vendor({.code = "ACME", .name = "Acme"});
    if (e.formSetUp) builder.CheckForm(records::StandardCheckForm(10, false, records::DefaultSummaryItemNames()));
    builder.Build();
    ASSERT_EQ(run.Run("QCHK", e.keys), 0);
    EXPECT_EQ(run.Transfers().substr(0, e.transfers.size()), e.transfers);
    EXPECT_FALSE(WorkFilesLeft(run));
  }
}

TEST(CheckRun, EscWhileCollectingPrintsAndMarksNothing) {
  ProgramScenario run("qchk-esc-collecting", kPrograms);
  PrintToLpt1(run);
  CheckCompany company(run.DataDir());
  company.builder.Vendor({.code = "ACME", .name = "Acme"});
  company.Paid("ACME", "100", "1001", 10.00);
  company.Build({{"ACME", "100", "1001", 10.00}});
  ASSERT_EQ(run.Run("QCHK", std::string(kDefaults) + "{poll}{Esc}"), 0);
  EXPECT_EQ(run.PrinterFile(), std::string(25, ' ') + "-Check Printing Cancelled-\r\n");
  EXPECT_EQ(PrintedMark(BatchFile(run, company), 2), ' ');
  EXPECT_FALSE(WorkFilesLeft(run));
}

TEST(CheckRun, AResetPrinterGetsTwelveCharactersPerInchAgain) {
  ProgramScenario run("qchk-twelve", kPrograms);
  PrintToLpt1(run);
  run.editState = [](SharedState& s) { WriteFormSlot(s.formPrinterTable, 8, {8, 1}); };  // HP laser
  CheckCompany company(run.DataDir());
  company.builder.CheckForm(records::StandardCheckForm(12, false, records::DefaultSummaryItemNames()));
  for (const char* code : {"ACME", "BETA"}) company.builder.Vendor({.code = code, .name = code});
  company.Paid("ACME", "100", "1001", 10.00).Paid("BETA", "200", "1002", 20.00);
  company.Build({{"ACME", "100", "1001", 10.00}, {"BETA", "200", "1002", 20.00}});
  ASSERT_EQ(run.Run("QCHK", std::string(kDefaults) + "N Y"), 0);
  const std::string printed = run.PrinterFile();
  const std::string twelveOn = "\x1b(s12H";
  int sent = 0;
  for (std::size_t p = printed.find(twelveOn); p != std::string::npos; p = printed.find(twelveOn, p + 1)) ++sent;
  EXPECT_EQ(PrintedCheckNumbers(printed), (std::vector<std::string>{"1001", "1002", "1001", "1002"}));
  // At the start, after the words of each of the four checks, and when the printer was made
  // ready again.
  EXPECT_EQ(sent, 6);
  EXPECT_LT(printed.find(twelveOn), printed.find("\r\n"));
}

TEST(CheckRun, WithoutVendorsOrABankThereIsNothingToPrint) {
  struct Case {
    const char* name;
    bool vendors, bank;
    std::string transfers;
  };
  for (const Case& c : {Case{"no-vendors", false, true, "QCHK QVND QCHK\n"},
                        Case{"no-bank", true, false, "QCHK MENU QCHK\n"}}) {
    SCOPED_TRACE(c.name);
    ProgramScenario run(std::string("qchk-") + c.name, kPrograms);
    PrintToLpt1(run);
    company::CompanyBuilder builder(run.DataDir());
    builder.FiscalYearsAround(kDate)
        .Account("1000", "First National Bank", "B", {{"01", "01"}})
        .CheckForm(records::StandardCheckForm(10, false, records::DefaultSummaryItemNames()));
    if (c.bank) builder.SpecialAccount(2, "1000");
    if (c.vendors) builder.Vendor({.code = "ACME", .name = "Acme"});
    builder.Build();
    ASSERT_EQ(run.Run("QCHK", "{snap message} "), 0);
    EXPECT_NE(run.Snap("message").find(c.vendors ? "No bank account is set up for checks." : "Vendor file is empty."),
              std::string::npos)
        << run.Snap("message");
    EXPECT_EQ(run.Transfers().substr(0, c.transfers.size()), c.transfers);
    EXPECT_FALSE(WorkFilesLeft(run));
  }
}

TEST(CheckRun, ADamagedBatchCountEndsTheRunWithNothingWritten) {
  ProgramScenario run("qchk-damaged", kPrograms);
  PrintToLpt1(run);
  CheckCompany company(run.DataDir());
  company.builder.Vendor({.code = "ACME", .name = "Acme"});
  company.Paid("ACME", "100", "1001", 10.00);
  company.Build({{"ACME", "100", "1001", 10.00}});
  const fs::path batch = fs::path(run.DataDir()) / ("GLBKET" + company.PeriodCode(kDate) + ".RND");
  std::string bytes = testsupport::ReadText(batch);
  bytes[0] = 99;  // the count: 99 entries in a file of one
  { std::ofstream(batch, std::ios::binary | std::ios::trunc) << bytes; }
  // The handler names the file and ends the program.
  EXPECT_NE(run.Run("QCHK", kDefaults), 0);
  EXPECT_EQ(testsupport::ReadText(batch), bytes);
  EXPECT_EQ(run.PrinterFile().find("Jun 15/91"), std::string::npos);
  EXPECT_FALSE(WorkFilesLeft(run));
}

// The payments of a cash disbursement preparation, posted by its own posting routine on the
// payment tests' company, and their checks printed.
class PreparedChecks : public PaymentTest {};

TEST_F(PreparedChecks, ChecksOfAPreparationPostedByItsPosting) {
  AddCompany();
  company.CheckForm(records::StandardCheckForm(10, false, records::DefaultSummaryItemNames()))
      .Entry({.vendor = "ACME", .type = 1, .invoice = "100", .date = "910601", .amount = -500.00,
              .description = "Office chairs", .purchaseOrder = "PO-17"})
      .Entry({.vendor = "ACME", .type = 1, .invoice = "200", .date = "910605", .amount = -250.00})
      .Entry({.vendor = "BOLT", .type = 1, .invoice = "7", .date = "910610", .amount = -1234.56,
              .description = "Bolts"});
  Open();
  payments::PaymentRun pay = Run();
  pay.checkEntry = "1001";
  ASSERT_TRUE(payments::PostPayments({Row("ACME", "100", 500, 490, 10), Row("ACME", "200", 250, 245, 5),
                                      Row("BOLT", "7", 1234.56, 1234.56)},
                                     pay, false)
                  .dropped.empty());
  platform::CloseAllFiles();

  ProgramScenario run("qchk-prepared", kPrograms);
  PrintToLpt1(run);
  run.accountingDate = pay.checkDate;
  fs::create_directories(run.DataDir());
  for (const auto& f : fs::directory_iterator(dir.path()))
    if (f.path().extension() == ".RND") fs::copy_file(f.path(), fs::path(run.DataDir()) / f.path().filename());
  ASSERT_EQ(run.Run("QCHK", std::string(kDefaults) + "Y"), 0);
  const std::string printed = run.PrinterFile();
  EXPECT_EQ(LineEnds(printed), 84);
  EXPECT_EQ(printed, Golden("QCHK-prepared.prn", printed));
  // The bank lines are marked printed; the posting's other lines are not touched.
  const std::string batch = testsupport::ReadText(fs::path(run.DataDir()) / "GLBKET18.RND");
  int bankLines = 0;
  for (std::size_t r = 1; r < batch.size() / records::kGlBatchRecordLength; ++r) {
    auto line = records::GlBatchRecord::Decode(batch.substr(r * records::kGlBatchRecordLength,
                                                            records::kGlBatchRecordLength));
    const bool bank = line.batchKey.substr(0, 6) == "1000  ";
    bankLines += bank;
    EXPECT_EQ(line.vendorMarks[7], bank ? 'Y' : ' ') << "record " << r + 1;
  }
  EXPECT_EQ(bankLines, 3);
  EXPECT_FALSE(WorkFilesLeft(run));
}

TEST(CheckRun, TheBankOfRecordKPlusOneKeepsItsLastCheckInSlotK) {
  ProgramScenario run("qchk-banks", kPrograms);
  PrintToLpt1(run);
  // GLSPACCT record 2 holds no bank: the banks of records 3 and 4 are the first and second
  // of the list, and their last check numbers are in slots 2 and 3.
  CheckCompany company(run.DataDir(), 3);
  company.builder.SpecialAccount(4, "1010");
  company.lastCheckNumbers = {7, 1002, 2002, 0};
  for (const char* code : {"ACME", "BETA"}) company.builder.Vendor({.code = code, .name = code});
  company.Paid("ACME", "100", "1001", 10.00).Paid("BETA", "200", "1002", 20.00);
  company.Paid("ACME", "101", "1003", 30.00).Paid("ACME", "300", "2001", 40.00);
  company.Build({{"ACME", "100", "1001", 10.00}, {"BETA", "200", "1002", 20.00},
                 {"ACME", "101", "1003", 30.00}, {"ACME", "300", "2001", 40.00, kDate, "1010"}});
  // The first bank of the window; the stop check offers its slot's 1002.
  ASSERT_EQ(run.Run("QCHK", "{snap banks}{Enter}{Enter}{Enter}{snap stop}"
                            "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y Y"), 0);
  EXPECT_NE(run.Snap("banks").find("Select Bank Number"), std::string::npos) << run.Snap("banks");
  EXPECT_NE(run.Snap("stop").find("Last check number used is 1002."), std::string::npos) << run.Snap("stop");
  EXPECT_EQ(PrintedCheckNumbers(run.PrinterFile()), (std::vector<std::string>{"1001", "1002"}));
}

// The whole road: QPRE selects the due invoices, applies the debit note and posts one check
// per vendor; QCHK prints those checks.
TEST(CheckRun, TheChecksThatQpreAssigned) {
  ProgramScenario run("qchk-after-qpre", {"QPRE", "QCHK", "MENU", "QVND", "REPO", "QSAC"});
  PrintToLpt1(run);
  company::CompanyBuilder(run.DataDir())
      .FiscalYearsAround(kDate)
      .Division("01", "Main", "01", "Main")
      .Account("1000", "First National Bank", "B", {{"01", "01"}})
      .Account("2000", "Accounts payable", "B", {{"01", "01"}})
      .Account("4900", "Discounts", "I", {{"01", "01"}})
      .SpecialAccount(2, "1000")
      .SpecialAccount(5, "2000")
      .SpecialAccount(6, "4900")
      .CheckForm(records::StandardCheckForm(10, false, records::DefaultSummaryItemNames()))
      .Vendor({.code = "ACME", .name = "Acme Supplies Ltd", .netDays = 30, .address1 = "12 Mill Road",
               .postalCode = "12345"})
      .Vendor({.code = "BOLT", .name = "Bolt and Nut Co.", .netDays = 30})
      .Invoice("ACME", "100", "910501", 100)
      .Entry({.vendor = "ACME", .type = records::entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "DN1", .date = "910502", .amount = 30})
      .Invoice("BOLT", "7", "910510", 40)
      .Invoice("BOLT", "8", "910610", 50)  // due in July: not paid
      .Build();
  // QPRE: the whole vendor file, the home currency, the dates of the accounting date, checks
  // from 1001, confirmed; the grid as proposed; posted.
  run.editState = [](SharedState& s) {
    WriteFormSlot(s.formPrinterTable, 8, {0, 1});
    s.currentPeriod = 18;  // of the accounting date
  };
  ASSERT_EQ(run.Run("QPRE", "{Enter}{Enter}{Enter}{Enter}{Enter}1001{Enter}Y{F10}Y3YY"), 0);
  ASSERT_EQ(run.Run("QCHK", std::string(kDefaults) + "Y"), 0);
  const std::string printed = run.PrinterFile();
  EXPECT_EQ(PrintedCheckNumbers(printed), (std::vector<std::string>{"1001", "1002"}));
  // ACME: 100 paid with 70 and the note's 30 (the debit applied with the check).
  EXPECT_NE(printed.find("*** Seventy----- 00/100 Dollars ***"), std::string::npos);
  EXPECT_EQ(printed, Golden("QCHK-after-QPRE.prn", printed));
  // Every bank line of QPRE's batch is marked printed.
  const std::string batch = testsupport::ReadText(fs::path(run.DataDir()) / "GLBKET18.RND");
  for (std::size_t r = 1; r < batch.size() / records::kGlBatchRecordLength; ++r) {
    auto line = records::GlBatchRecord::Decode(batch.substr(r * records::kGlBatchRecordLength,
                                                            records::kGlBatchRecordLength));
    if (line.batchKey.substr(0, 6) == "1000  ") {
      EXPECT_EQ(line.vendorMarks[7], 'Y') << "record " << r + 1;
    }
  }
  EXPECT_FALSE(WorkFilesLeft(run));
}

}  // namespace
