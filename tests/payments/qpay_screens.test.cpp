// QPAY through its screens, headless: the transaction types by level, the cash vendor's
// hand-over to QMAN, the check number of a check reversal, and a payment applied in the grid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "payments/QPAY/entry_rows.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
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

TEST(QpayScreens, ADepositAfterDp1001IsDp1002) {
  QpstScenario run("qpay-deposit-next", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.company.Entry({.vendor = "V001", .type = records::entry_type::kDeposit, .invoice = " DEBIT",
                     .reference = "DP1001", .date = "910603", .amount = 20});
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Down}{Down}{Enter}{Enter}{Enter}250{Enter}{Enter}"
                    "{Enter}{Enter}{Enter}{Enter}Y{snap after}",
                    "QPAY"),
            0);
  records::LedgerEntry e = records::LedgerEntry::Decode(
      RecordOfFile(run.DataFile("APBKET.RND"), records::kLedgerRecordLength, 5));
  EXPECT_EQ(e.entryType, records::entry_type::kDeposit) << run.Snap("after");
  EXPECT_EQ(e.referenceNumber, "DP1002");
}

// The records of a file of record length that differ between two copies of it (a record
// past the end of one copy counts as differing).
std::vector<int> ChangedRecords(const std::string& before, const std::string& after, int length) {
  std::vector<int> changed;
  std::size_t records = (std::max(before.size(), after.size()) + length - 1) / length;
  for (std::size_t r = 0; r < records; ++r) {
    std::string b = r * length < before.size() ? before.substr(r * length, length) : "";
    std::string a = r * length < after.size() ? after.substr(r * length, length) : "";
    if (a != b) changed.push_back(static_cast<int>(r + 1));
  }
  return changed;
}

TEST(QpayScreens, AWholePaymentRunWritesItsRecordsAndNoOthers) {
  QpstScenario run("qpay-whole-run", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.Build();
  auto before = DataFiles(run.DataDir().string());
  // The payment of the pay-all test, then the vendor question again and F10 to the menu.
  ASSERT_EQ(run.Run("V001{Enter}{Enter}{Enter}{Enter}{Enter}{F10}{Enter}Y{Enter}{Enter}{Enter}"
                    "{Enter}Y{snap after}{F10}",
                    "QPAY"),
            0);
  EXPECT_EQ(run.Transfers(), "QPAY MENU QPAY\n") << run.Snap("after");
  auto after = DataFiles(run.DataDir().string());
  const std::int16_t vendor = run.company.VendorRecordOf("V001");
  struct Expected {
    const char* file;
    int length;
    std::vector<int> records;
  } expected[] = {
      // The check number's slot and the vendor; the count and the three new entries (cash 30,
      // debit applied 50, the note's use), the invoice's entry relinked.
      {"APVEND.RND", records::kVendorRecordLength, {1, vendor}},
      {"APBKET.RND", records::kLedgerRecordLength, {1, 2, 3, 4, 5, 6}},
      // The header and the two lines; the budget records of the bank and the payables.
      {"GLBKET18.RND", records::kGlBatchRecordLength, {1, 2, 3}},
      {"GLBUDGET.RND", 800,
       {std::min(run.company.BudgetRecordOf("1000", "01", "01"),
                 run.company.BudgetRecordOf("2000", "01", "01")),
        std::max(run.company.BudgetRecordOf("1000", "01", "01"),
                 run.company.BudgetRecordOf("2000", "01", "01"))}},
  };
  for (const Expected& e : expected) {
    ASSERT_TRUE(after.count(e.file)) << e.file;
    EXPECT_EQ(ChangedRecords(before[e.file], after[e.file], e.length), e.records) << e.file;
  }
  // Every other file byte for byte as it was, the work files gone.
  for (const auto& [name, bytes] : after) {
    EXPECT_EQ(name.find(".NEW"), std::string::npos) << name;
    bool listed = name == "APINTENT.RND";
    for (const Expected& e : expected) listed = listed || name == e.file;
    if (!listed) {
      EXPECT_EQ(bytes, before[name]) << name;
    }
  }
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

TEST(QpayScreens, ASecondDepositIsNumberedAfterTheFirst) {
  QpstScenario run("qpay-second-deposit", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.company.Entry({.vendor = "V001", .type = records::entry_type::kDeposit,
                     .invoice = " DEBIT", .reference = "DP1001", .date = "910603", .amount = 100});
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Down}{Down}{Enter}{Enter}{Enter}250{Enter}{Enter}"
                    "{Enter}{Enter}{Enter}{Enter}Y{snap after}",
                    "QPAY"),
            0);
  records::LedgerEntry e = records::LedgerEntry::Decode(
      RecordOfFile(run.DataFile("APBKET.RND"), records::kLedgerRecordLength, 5));
  EXPECT_EQ(e.entryType, records::entry_type::kDeposit) << run.Snap("after");
  EXPECT_EQ(e.referenceNumber, "DP1002");
  EXPECT_EQ(e.entryAmount, 250.0);
}

// A payment of an invoice of 100.00 with its 2% discount, the whole run through quorun: the
// new ledger entries, the vendor record, the check-number slot and the CD lines as bytes.
TEST(QpayScreens, APaymentWithItsDiscountWritesTheseRecords) {
  QpstScenario run("qpay-bytes", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.company.Vendor({.code = "D001", .name = "Discount Supply", .discountPercent = 2,
                      .discountDays = 10})
      .Invoice("D001", "200", "910610", 100);
  run.Build();
  const std::string vendorFile = run.DataFile("APVEND.RND");
  const int vendorRecord = run.company.VendorRecordOf("D001");
  const std::string vendorBefore = RecordOfFile(vendorFile, records::kVendorRecordLength, vendorRecord);
  const std::string controlBefore = RecordOfFile(vendorFile, records::kVendorRecordLength, 1);
  const std::string invoiceBefore =
      RecordOfFile(run.DataFile("APBKET.RND"), records::kLedgerRecordLength, 4);
  ASSERT_EQ(run.Run("D001{Enter}{Enter}{Enter}{Enter}{Enter}{snap grid}{F10}{Enter}Y"
                    "{Enter}{Enter}{Enter}{Enter}Y{snap after}",
                    "QPAY"),
            0);
  const std::string after = run.Snap("after");
  EXPECT_TRUE(Shows(run.Row("grid", 4), "98.00")) << run.Snap("grid");

  // The ledger: two entries after the invoice (record 4), chained 4 -> 5 -> 6.
  const std::string ledger = run.DataFile("APBKET.RND");
  EXPECT_EQ(records::GetInt16(RecordOfFile(ledger, records::kLedgerRecordLength, 1), 1), 5);
  std::string invoice = invoiceBefore;
  records::PutInt16(invoice, 104, 5);
  EXPECT_EQ(RecordOfFile(ledger, records::kLedgerRecordLength, 4), invoice);
  auto entry = [](std::int16_t type, double amount, const std::string& description,
                  double discount, std::int16_t next) {
    std::string e(records::kLedgerRecordLength, ' ');
    records::PutText(e, 1, 25, "D001  D001  01  U  910615");
    records::PutInt16(e, 26, type);
    records::PutText(e, 28, 19, "   200" + std::string(7, ' ') + "     1");
    records::PutDouble(e, 47, amount);
    records::PutDouble(e, 55, 0);
    records::PutText(e, 63, 30, description);
    records::PutDouble(e, 96, discount);
    records::PutInt16(e, 104, next);
    records::PutSingle(e, 106, 2);
    records::PutInt16(e, 110, 10);
    records::PutInt16(e, 112, 30);
    records::PutInt16(e, 114, 0);
    return e;
  };
  EXPECT_EQ(RecordOfFile(ledger, records::kLedgerRecordLength, 5), entry(2, 98, "", 2, 6)) << after;
  EXPECT_EQ(RecordOfFile(ledger, records::kLedgerRecordLength, 6),
            entry(3, 2, "DISCOUNT TAKEN $ 2", 0, 0));

  // The vendor record changes in its balance alone (-100 + 100); the bank's slot holds 1.
  std::string vendor = vendorBefore;
  records::PutDouble(vendor, 226, 0);
  EXPECT_EQ(RecordOfFile(vendorFile, records::kVendorRecordLength, vendorRecord), vendor);
  std::string control = controlBefore;
  records::PutSingle(control, 5, 1);
  EXPECT_EQ(RecordOfFile(vendorFile, records::kVendorRecordLength, 1), control);

  // The CD lines: accounts payable +100.00, bank -98.00 with the discount, discount -2.00.
  const std::string batch = run.DataFile("GLBKET18.RND");
  std::string header = RecordOfFile(batch, records::kGlBatchRecordLength, 1);
  EXPECT_EQ(records::GetInt32(header, 1), 3);
  EXPECT_EQ(records::GetSingle(header, 5), 1.0f);
  EXPECT_EQ(records::GetSingle(header, 25), 1.0f);
  // A line without an item carries the empty tail: no discount, "000000", no original.
  auto line = [](const std::string& key, double amount, const std::string& description,
                 const std::string& invoiceNumber, double discount = 0,
                 const std::string& reference = "000000", double original = 0) {
    std::string b(records::kGlBatchRecordLength, ' ');
    records::PutText(b, 1, 20, key + "U AP910615");
    records::PutSingle(b, 21, 1);
    records::PutDouble(b, 25, amount);
    records::PutText(b, 33, 44, description + "D001  N     CD");
    records::PutSingle(b, 77, 1);
    records::PutText(b, 81, 12, invoiceNumber + "     1");
    records::PutInt16(b, 93, 2);
    records::PutDouble(b, 95, discount == 0 ? 0.0 : -discount);  // no discount: a plain zero
    records::PutText(b, 103, 6, reference);
    records::PutDouble(b, 109, original);
    for (int at : {117, 125, 133}) records::PutDouble(b, at, 0);
    records::PutInt32(b, 151, 0);
    return b;
  };
  EXPECT_EQ(RecordOfFile(batch, records::kGlBatchRecordLength, 2),
            line("2000  0101", 100, LeftJustify("Discount Supply", 30), "      "))
      << after;
  const std::string description = LeftJustify("D001   inv    200", 30);
  EXPECT_EQ(RecordOfFile(batch, records::kGlBatchRecordLength, 3),
            line("1000  0101", -98, description, "   200", 2, "061091", 100));
  EXPECT_EQ(RecordOfFile(batch, records::kGlBatchRecordLength, 4),
            line("4900  0101", -2, description, "   200"));
}

// The shared state of each start of the stand-in QMAN, from the transfer probe's log.
std::vector<SharedState> QmanStarts(const std::string& log) {
  std::vector<SharedState> starts;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("QMAN", 0) != 0) continue;
    std::string hex = line.substr(line.rfind('|') + 1), bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
      bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    SharedState s;
    if (DecodeSharedState(bytes, s)) starts.push_back(s);
  }
  return starts;
}

TEST(QpayScreens, AfterADisbursementQpayContinuesOnItsScreenWithANewRunTag) {
  QpstScenario run("qpay-continue",
                   {{"QPAY.EXE", std::filesystem::path(QUORVANE_PROGRAM_DIR) / "QPAY.EXE"},
                    {"QMAN.EXE", QUORVANE_TRANSFER_PROBE}});
  AddPaymentCompany(run.company);
  run.Build();
  const std::string log = (run.DataDir().parent_path() / "probe.log").string();
  setenv("QUORVANE_PROBE_LOG", log.c_str(), 1);
  const int status = run.Run("CASH{Enter}Corner store{Enter}{Enter}123{Enter}{Enter}42.50{Enter}"
                             "{snap back}CASH{Enter}Shop{Enter}{Enter}124{Enter}{Enter}10{Enter}",
                             "QPAY");
  unsetenv("QUORVANE_PROBE_LOG");
  ASSERT_EQ(status, 0);
  EXPECT_EQ(run.Transfers(), "QPAY QMAN MENU\nQMAN QPAY QMAN\nQPAY QMAN QMAN\nQMAN MENU QMAN\n");
  // What QMAN left on row 1 stays; the lower box is painted again; the vendor is asked.
  const std::string back = run.Snap("back");
  EXPECT_TRUE(Shows(run.Row("back", 1), "QMAN was here")) << back;
  EXPECT_TRUE(Shows(run.Row("back", 18), " Inv  ")) << back;
  EXPECT_TRUE(Shows(run.Row("back", 24), "Enter vendor code")) << back;
  // QPAY hands callerProgram over as it got it, and took a run tag of its own again.
  std::vector<SharedState> starts = QmanStarts(testsupport::ReadText(log));
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].callerProgram, "MENU" + run.state.programSuffix);
  EXPECT_EQ(starts[1].callerProgram, "QMAN" + run.state.programSuffix);
  for (const SharedState& s : starts) {
    EXPECT_EQ(s.runTag.size(), 2u) << s.runTag;
    EXPECT_NE(s.runTag, "QM");
  }
  std::filesystem::remove(log);
}

}  // namespace
