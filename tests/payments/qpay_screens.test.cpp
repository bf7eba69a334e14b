// QPAY through its screens, headless: the transaction types by level, the cash vendor's
// hand-over to QMAN, the check number of a check reversal, and a payment applied in the grid.
#include <gtest/gtest.h>

#include "payments/QPAY/entry_rows.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/vendor_records.h"
#include "tests/posting/posting_fixture.h"
#include "tests/posting/qpst_scenario.h"
#include "tests/payments/payment_company.h"

namespace {

std::vector<std::pair<std::string, std::filesystem::path>> PaymentPrograms() {
  const std::filesystem::path bin = QUORVANE_PROGRAM_DIR;
  // The manual purchase program stands in as the payables menu: the transfer is what counts.
  return {{"QPAY.EXE", bin / "QPAY.EXE"}, {"QMAN.EXE", bin / "MENU.EXE"}};
}

TEST(QpayScreens, LedgerOnlyIsOfferedAboveLevelEight) {
  for (const char* level : {"9", "8"}) {
    QpstScenario run(std::string("qpay-level-") + level, PaymentPrograms());
    AddPaymentCompany(run.company);
    run.Build(level);
    ASSERT_EQ(run.Run("V001{Enter}{snap types}", "QPAY"), 0);
    std::string types = run.Snap("types");
    EXPECT_TRUE(Shows(types, "Transaction Type")) << types;
    EXPECT_TRUE(Shows(types, "Deposit")) << types;
    EXPECT_EQ(Shows(types, "A/P ledger only"), std::string(level) == "9") << types;
  }
}

TEST(QpayScreens, TheCashVendorGoesToQmanWithCallerProgramUnchanged) {
  QpstScenario run("qpay-cash", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.Build();
  ASSERT_EQ(run.Run("CASH{Enter}Corner store{Enter}{snap types}{Enter}123{Enter}{Enter}"
                    "42.50{Enter}{snap after}",
                    "QPAY"),
            0);
  std::string types = run.Snap("types");
  EXPECT_TRUE(Shows(types, "Check reversal")) << types;
  EXPECT_FALSE(Shows(types, "Deposit")) << types;
  EXPECT_EQ(run.Transfers(), "QPAY QMAN MENU\n") << run.Snap("after");
}

TEST(QpayScreens, ACheckReversalNeedsItsNumber) {
  QpstScenario run("qpay-reversal", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Down}{Enter}{Enter}{Enter}{snap number}", "QPAY"), 0);
  EXPECT_TRUE(Shows(run.Row("number", 24), "You must put in a number.")) << run.Snap("number");
}

TEST(QpayScreens, PayAllInvoicesAppliesTheDebitNoteAndSavesTheRows) {
  QpstScenario run("qpay-pay-all", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.Build();
  // Payment, "Pay all invoices" (one invoice open), next number, the accounting date; the
  // grid as applied, F10; no overdue interest; printed by computer.
  ASSERT_EQ(run.Run("V001{Enter}{Enter}{Enter}{Enter}{Enter}{snap grid}{F10}{snap interest}"
                    "{Enter}{snap printed}Y{snap division}{Enter}{Enter}{Enter}{Enter}{snap confirm}Y"
                    "{snap after}",
                    "QPAY"),
            0);
  std::string grid = run.Snap("grid");
  EXPECT_TRUE(Shows(run.Row("grid", 4), "Payment")) << grid;
  EXPECT_TRUE(Shows(run.Row("grid", 4), "All invoices")) << grid;
  EXPECT_TRUE(Shows(run.Row("grid", 4), "30.00")) << grid;
  EXPECT_TRUE(Shows(run.Row("grid", 8), "Open Bal")) << grid;
  // The invoice: open 80.00, cash 30.00, debit 50.00, nothing left; the note's debit 50.00.
  EXPECT_TRUE(Shows(run.Row("grid", 10), "│    80.00│    30.00│        │    50.00│         ║"))
      << grid;
  EXPECT_TRUE(Shows(run.Row("grid", 11), "DN #    12  │    50.00│         │        │    50.00│"))
      << grid;
  EXPECT_TRUE(Shows(run.Row("interest", 24), "Enter overdue interest?")) << run.Snap("interest");
  EXPECT_TRUE(Shows(run.Row("printed", 24), "Will check be printed by computer?"))
      << run.Snap("printed");
  EXPECT_TRUE(Shows(run.Row("division", 24), "Post to A/P in division")) << run.Snap("division");
  EXPECT_TRUE(Shows(run.Row("confirm", 24), "Post this entry (y/n)?")) << run.Snap("confirm");
  // Posted: the cash and the debit applied to the invoice, the note's use; the batch's
  // accounts payable +30.00 and bank -30.00; the vendor's balance at 0.
  records::VendorRecord v = records::VendorRecord::Decode(RecordOfFile(
      run.DataFile("APVEND.RND"), records::kVendorRecordLength, run.company.VendorRecordOf("V001")));
  EXPECT_EQ(v.vendorBalance, 0.0) << run.Snap("after");
  auto batch = [&](int record) {
    return records::GlBatchRecord::Decode(
        RecordOfFile(run.DataFile("GLBKET18.RND"), records::kGlBatchRecordLength, record));
  };
  EXPECT_EQ(batch(2).batchKey + batch(2).journalCode, "2000  0101CD");
  EXPECT_EQ(batch(2).lineAmount, 30.0);
  EXPECT_EQ(batch(3).batchKey, "1000  0101");
  EXPECT_EQ(batch(3).lineAmount, -30.0);
  EXPECT_EQ(batch(3).vendorMarks.substr(0, 7), "V001  N");
}

TEST(QpayScreens, ADepositOf250GoesToDepositsAndTheBank) {
  QpstScenario run("qpay-deposit", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Down}{Down}{Enter}{Enter}{Enter}250{Enter}{Enter}"
                    "{Enter}{Enter}{Enter}{Enter}Y{snap after}",
                    "QPAY"),
            0);
  records::VendorRecord v = records::VendorRecord::Decode(RecordOfFile(
      run.DataFile("APVEND.RND"), records::kVendorRecordLength, run.company.VendorRecordOf("V001")));
  EXPECT_EQ(v.vendorBalance, -30.0 + 250.0) << run.Snap("after");
  records::LedgerEntry e = records::LedgerEntry::Decode(
      RecordOfFile(run.DataFile("APBKET.RND"), records::kLedgerRecordLength, 4));
  EXPECT_EQ(e.entryType, records::entry_type::kDeposit);
  EXPECT_EQ(e.referenceNumber, "DP1001");
  EXPECT_EQ(e.entryAmount, 250.0);
  auto batch = [&](int record) {
    return records::GlBatchRecord::Decode(
        RecordOfFile(run.DataFile("GLBKET18.RND"), records::kGlBatchRecordLength, record));
  };
  EXPECT_EQ(batch(2).batchKey, "2050  0101");
  EXPECT_EQ(batch(2).lineAmount, 250.0);
  EXPECT_EQ(batch(3).batchKey, "1000  0101");
  EXPECT_EQ(batch(3).lineAmount, -250.0);
}

TEST(QpayScreens, ALedgerOnlyPaymentChangesTheLedgerAndTheVendorAlone) {
  QpstScenario run("qpay-ledger-only", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.Build();
  auto before = DataFiles(run.DataDir().string());
  // "A/P ledger only", then Payment, "Pay all invoices", number 77, the date.
  ASSERT_EQ(run.Run("V001{Enter}{Down}{Down}{Down}{Enter}{Enter}{Enter}77{Enter}{Enter}"
                    "{F10}{Enter}Y{Enter}{Enter}{Enter}{Enter}Y{snap after}",
                    "QPAY"),
            0);
  auto after = DataFiles(run.DataDir().string());
  EXPECT_NE(after["APBKET.RND"], before["APBKET.RND"]) << run.Snap("after");
  for (const auto& [name, bytes] : after)
    if (name != "APBKET.RND" && name != "APVEND.RND" && name != "APINTENT.RND" &&
        name.find(".NEW") == std::string::npos) {
      EXPECT_EQ(bytes, before[name]) << name;
    }
  EXPECT_FALSE(after.count("GLBKET00.RND"));
}

TEST(QpayScreens, AForeignPaymentConvertedByTheUserBalancesItsBatch) {
  // A Canadian company paying a US vendor 100.00 from a bank that is not a US bank: the
  // check converted is 137.45, so the rate is 1.3745 and the exchange line takes 37.45.
  QpstScenario run("qpay-foreign", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.company.Country("C").ExchangeRate(1.25f);
  run.company.Vendor({.code = "F001", .name = "US Supplier", .currency = "U"})
      .Invoice("F001", "500", "910601", 100);
  run.Build("9", [](SharedState& s) { s.countryCode = "C"; });
  ASSERT_EQ(run.Run("F001{Enter}{Enter}{Enter}{Enter}{Enter}{F10}{Enter}Y"
                    "{Enter}{Enter}{Enter}{Enter}{snap bank}N137.45{Enter}Y{snap after}",
                    "QPAY"),
            0);
  EXPECT_TRUE(Shows(run.Row("bank", 24), "Is 'Cash in bank' a US bank")) << run.Snap("bank");
  double sum = 0;
  std::vector<std::string> keys;
  for (int r = 2;; ++r) {
    std::string bytes = RecordOfFile(run.DataFile("GLBKET18.RND"), records::kGlBatchRecordLength, r);
    if (bytes.empty()) break;
    records::GlBatchRecord b = records::GlBatchRecord::Decode(bytes);
    sum += b.lineAmount;
    keys.push_back(b.batchKey.substr(0, 4) + " " + std::to_string(b.lineAmount));
  }
  ASSERT_EQ(keys.size(), 3u) << run.Snap("after");
  EXPECT_NEAR(sum, 0, 1e-9);
  EXPECT_EQ(keys[0], "2000 100.000000");
  EXPECT_EQ(keys[1], "4950 37.450000");
  EXPECT_EQ(keys[2], "1000 -137.450000");
}

}  // namespace
