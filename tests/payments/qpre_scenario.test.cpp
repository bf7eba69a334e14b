// QPRE run whole through quorun: the level check, the selection of the due invoices with a
// debit note applied, the preparation report, and the posting of one check per vendor.
#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "lib/print/form_printer_table.h"
#include "records/company/company_check.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "tests/posting/posting_fixture.h"
#include "tests/payments/qpre_run.h"

using namespace records;

namespace {

std::string PaymentsGolden(const std::string& name, const std::string& actual) {
  return testsupport::Golden(
      std::filesystem::path(QUORVANE_SOURCE_DIR) / "tests" / "payments" / "golden" / name, actual);
}

void AddPaymentCompany(company::CompanyBuilder& c) {
  c.FiscalYearsAround("910615")
      .Division("01", "Main", "01", "Main")
      .Account("1000", "Bank", "B", {{"01", "01"}})
      .Account("2000", "Accounts payable", "B", {{"01", "01"}})
      .Account("4900", "Discounts", "I", {{"01", "01"}})
      .SpecialAccount(2, "1000")
      .SpecialAccount(5, "2000")
      .SpecialAccount(6, "4900")
      .Vendor({.code = "ACME", .name = "Acme", .netDays = 30})
      .Vendor({.code = "BOLT", .name = "Bolt", .discountPercent = 2, .discountDays = 10,
               .netDays = 30})
      .Invoice("ACME", "100", "910501", 100)
      .Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "DN1", .date = "910502", .amount = 30})
      .Invoice("BOLT", "7", "910510", 40)     // due 9 June, past its discount
      .Invoice("BOLT", "9", "910601", 250)    // due in July, 2% until 26 June
      .Invoice("BOLT", "8", "910620", 50);    // after the due-date limit: not selected
}

// From the starting vendor to the option window: the whole vendor file, the home currency,
// the dates of the accounting date, the next check number, confirmed; the grid left as
// proposed.
const char* kToOptions = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{snap grid}{F10}Y";

TEST(QpreScenario, ALevelBelowFiveIsRefused) {
  QpstScenario run("qpre-level", QpreProgram());
  AddPaymentCompany(run.company);
  run.Build("4");
  ASSERT_EQ(run.Run("{snap start}", "QPRE"), 0);
  EXPECT_TRUE(Shows(run.Transfers(), "QPRE")) << run.Transfers();
  EXPECT_TRUE(Shows(run.Transfers(), "QUORVANE")) << run.Transfers();
}

TEST(QpreScenario, TheDueInvoicesArePaidWithTheDebitNoteOneCheckPerVendor) {
  QpstScenario run("qpre-post", QpreProgram());
  AddPaymentCompany(run.company);
  run.Build("5");
  ASSERT_EQ(run.Run(std::string(kToOptions) + "{snap options}3YY{snap done}", "QPRE"), 0)
      << run.Snap("done");
  std::string grid = run.Snap("grid");
  EXPECT_TRUE(Shows(grid, "Prepare Cash Disbursements")) << grid;
  // The note's 30 applied to the invoice of 100; invoice 8, due in July, not selected.
  // (the cursor's field is being edited: its value shows padded with "*")
  EXPECT_TRUE(Shows(grid, "ACME  │   100│05.01.91│NET 30│   100.00│70*******│    0.00│   30.00")) << grid;
  EXPECT_TRUE(Shows(grid, "ACME  │ DEBIT│05.02.91│   DN1│    30.00│     0.00│    0.00│   30.00│     0.00")) << grid;
  EXPECT_TRUE(Shows(grid, "Cash required:     355.00")) << grid;
  EXPECT_FALSE(Shows(grid, "│     8│")) << grid;
  EXPECT_TRUE(Shows(run.Transfers(), "MENU")) << run.Transfers();

  for (const std::string& f : company::PostingInvariantFailures(run.DataDir().string()))
    ADD_FAILURE() << f;
  auto vendor = [&](const std::string& code) {
    return VendorRecord::Decode(RecordOfFile(run.DataFile("APVEND.RND"), kVendorRecordLength,
                                             run.company.VendorRecordOf(code)));
  };
  EXPECT_EQ(vendor("ACME").vendorBalance, 0);   // 100 - 30 note, 70 paid
  EXPECT_EQ(vendor("BOLT").vendorBalance, -50);  // invoice 8 left open
  VendorControlRecord control = VendorControlRecord::Decode(
      RecordOfFile(run.DataFile("APVEND.RND"), kVendorRecordLength, 1));
  EXPECT_EQ(control.lastCheckNumbers[0], 2);  // two checks
  GlBatchHeaderRecord h = GlBatchHeaderRecord::Decode(
      RecordOfFile(run.DataFile("GLBKET18.RND"), kGlBatchRecordLength, 1));
  EXPECT_EQ(h.cashDisbursementCounter, 2);
  EXPECT_FALSE(std::filesystem::exists(run.DataFile("QPREIV" + run.state.runTag + ".NEW")));
}

// The report of the run on the printer (LPT1), whole against its golden file where there is
// one: the "NEXT #" run on pages of 66 lines; the typed number with a page length of 16,
// which puts the second vendor on page 2; Esc before the second vendor. Nothing is posted by
// a report.
TEST(QpreScenario, TheReportPrintsTheRunAndLeavesTheFiles) {
  struct Case {
    const char* name;
    std::string keys;
    std::int16_t pageLength;
    const char* golden;
    std::vector<std::string> shown, notShown;
  } cases[] = {
      {"next", std::string(kToOptions) + "1{Enter}{snap printed}4Y", 66, "QPRE-next-number.prn",
       {}, {"  1001"}},
      {"typed", "{Enter}{Enter}{Enter}{Enter}{Enter}1001{Enter}Y{F10}Y1{Enter} {snap printed}4Y",
       16, "QPRE-typed-number.prn", {}, {}},
      {"cancelled", std::string(kToOptions) + "1{Enter}{poll}{Esc}{snap printed}4Y", 66, nullptr,
       {"- Report Printing Cancelled -", "Bank 1000   balance for div 01 pc 01 is"},
       {"BOLT    Bolt"}},
  };
  for (const Case& c : cases) {
    QpstScenario run(std::string("qpre-report-") + c.name, QpreProgram());
    AddPaymentCompany(run.company);
    run.Build("5", [&](SharedState& s) {
      s.reportToScreen = 0;
      s.wideReportsCondensed = 0;
      s.pageLength = c.pageLength;
      WriteFormSlot(s.formPrinterTable, 1, {0, 1});
    });
    auto before = DataFiles(run.DataDir().string());
    ASSERT_EQ(run.Run(c.keys, "QPRE"), 0) << c.name << run.Snap("printed");
    auto after = DataFiles(run.DataDir().string());
    // Nothing posted: the ledger and the vendors (the check slot with them) as they were.
    EXPECT_EQ(after["APBKET.RND"], before["APBKET.RND"]) << c.name;
    EXPECT_EQ(after["APVEND.RND"], before["APVEND.RND"]) << c.name;
    EXPECT_EQ(after["GLBKET18.RND"], before["GLBKET18.RND"]) << c.name;
    std::string report = after["LPT1.PRN"];
    if (c.golden) {
      EXPECT_EQ(report, PaymentsGolden(c.golden, report)) << c.name;
    }
    for (const std::string& text : c.shown) EXPECT_TRUE(Shows(report, text)) << c.name << ": " << text << "\n" << report;
    for (const std::string& text : c.notShown) EXPECT_FALSE(Shows(report, text)) << c.name << ": " << text;
  }
}

}  // namespace
