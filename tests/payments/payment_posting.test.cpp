// The payment posting of a cash disbursement preparation: check numbers from the bank's
// slot, the general-ledger work lines, the ledger entries and balances, the "CD" batch, and
// the re-check that keeps an invoice from being paid twice.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "lib/frame/common_functions.h"
#include "payments/posting/check_numbers.h"
#include "payments/posting/preparation_posting.h"
#include "records/company/company_check.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "tests/payments/payment_fixture.h"
#include "tests/support/test_files.h"

using namespace records;
using payments::PostPayments;

namespace {

// The tests hand selection rows to the posting and then compare ledger chain, vendor balance,
// check slot and period batch. The posting closes the batch, so a test calls OpenPeriodBatch
// before reading it.
class PreparationPosting : public PaymentTest {
 protected:
  // Reports each broken rule as a failure of its own and goes on, so one run shows them all.
  void ExpectInvariants() {
    for (const std::string& f : company::PostingInvariantFailures(dir.path())) ADD_FAILURE() << f;
  }
};

// A new number is taken when the vendor changes, so the two ACME rows share one check. The slot
// ends at the last number used, except in a report run.
TEST_F(PreparationPosting, ChecksAreNumberedPerVendorFromTheEntryOrTheSlot) {
  AddCompany();
  company.Vendor({.code = "CRANE", .name = "Crane"});
  Open();
  // AssignCheckNumbers writes the numbers into the rows, so each case needs a fresh set.
  auto rows = [] {
    return std::vector<PaymentSelectionRow>{Row("ACME", "1", 10, 10), Row("ACME", "2", 5, 5),
                                            Row("BOLT", "3", 7, 7), Row("CRANE", "4", 1, 1)};
  };
  // An entry of "NEXT #" or "0" continues from the slot: 50 gives 51, 52 and 53. A typed "1001" or
  // "1" starts at that number whatever the slot holds, and leaves the slot at the last one used,
  // 1003 or 3. A blank slot and one of 999998 both start again at 1.
  struct Case {
    const char* entry;
    bool blankSlot;
    float slot;
    bool reportRun;
    std::vector<std::string> checks;
    float slotAfter;
  } cases[] = {
      {"NEXT #", true, 0, false, {"     1", "     1", "     2", "     3"}, 3},
      {"NEXT #", false, 999998, false, {"     1", "     1", "     2", "     3"}, 3},
      {"1001", false, 50, false, {"  1001", "  1001", "  1002", "  1003"}, 1003},
      {"1", false, 50, false, {"     1", "     1", "     2", "     3"}, 3},
      {"0", false, 50, false, {"    51", "    51", "    52", "    53"}, 53},
      {"1001", false, 50, true, {"  1001", "  1001", "  1002", "  1003"}, 50},
  };
  for (const Case& c : cases) {
    std::string control = Record(kVendorFile, 1);
    // SetSlot can store only a number, so the blank slot is made by writing four blanks over the
    // bytes of the first slot in the control record.
    if (c.blankSlot) control.replace(4, 4, "    ");
    // The control record must be written back before SetSlot, which reads it from the file again
    // and changes one slot in it.
    platform::PutRecord(kVendorFile, 1, control);
    if (!c.blankSlot) SetSlot(1, c.slot);
    std::vector<PaymentSelectionRow> r = rows();
    std::vector<int> shown;
    payments::AssignCheckNumbers(r, c.entry, 1, c.reportRun, [&](int n) { shown.push_back(n); });
    std::vector<std::string> checks;
    for (const auto& row : r) checks.push_back(row.checkNumber);
    EXPECT_EQ(checks, c.checks) << c.entry << " " << c.slot;
    EXPECT_EQ(Slot(1), c.slotAfter) << c.entry << " " << c.slot;
    // The callback is told each number once per check, not once per row: three vendors give three
    // calls, and a report run gives none.
    EXPECT_EQ(shown.size(), c.reportRun ? 0u : 3u);
  }
  // QPAY: "NEXT #" takes the number after the slot and keeps it; a typed number is used as
  // typed and leaves the slot; a transaction of 0 takes no number.
  SetSlot(2, 41);
  EXPECT_EQ(payments::PaymentCheckNumber("NEXT #", 10, 2), "    42");
  EXPECT_EQ(Slot(2), 42);
  EXPECT_EQ(payments::PaymentCheckNumber("777", 10, 2), "   777");
  // With nothing to pay, the entry comes back as it was typed and the slot stays at 42, so no
  // number is lost.
  EXPECT_EQ(payments::PaymentCheckNumber("NEXT #", 0, 2), "NEXT #");
  EXPECT_EQ(Slot(2), 42);
}

// Follows one payment through all the files it touches. The 100 owed is settled by 98 in cash and
// 2 of discount, and each of the two gets its own ledger entry.
TEST_F(PreparationPosting, InvoiceOf100PaidWith98AndADiscountOf2) {
  AddCompany();
  company.Invoice("ACME", "100", "910601", 100);
  Open();
  SetSlot(1, 1000);
  // The locks are waited for 30 seconds during the posting, and as set up after it.
  std::vector<int> waits;
  payments::PostingProgress progress;
  // The callback runs in the middle of the posting, which makes it the place to see the wait time
  // in force there. One check gives one call, hence a single 30.
  progress.checkNumber = [&](int) { waits.push_back(Shared().fileWaitSeconds); };
  auto result = PostPayments({Row("ACME", "100", 100, 98, 2)}, Run(), false, progress);
  ASSERT_TRUE(result.dropped.empty());
  EXPECT_EQ(waits, std::vector<int>{30});
  EXPECT_EQ(Shared().fileWaitSeconds, 0);
  OpenPeriodBatch("18");  // the posting closed it

  // Entries: the payment with its discount taken, then the discount, after the invoice.
  std::vector<std::int16_t> chain = ChainRecords(Vendor("ACME").ledgerHead);
  ASSERT_EQ(chain.size(), 3u);
  LedgerEntry paid = Entry(chain[1]), discount = Entry(chain[2]);
  EXPECT_EQ(paid.entryType, entry_type::kPayment);
  EXPECT_EQ(paid.entryAmount, 98);
  // The payment only notes the discount. The balance is moved by the separate entry of 2, whose
  // own discountTaken stays 0.
  EXPECT_EQ(paid.discountTaken, 2);
  EXPECT_EQ(paid.referenceNumber, "  1001");
  EXPECT_EQ(paid.entryDate, "910620");
  EXPECT_EQ(paid.vendorCode + paid.division + paid.profitCenter, "ACME  01  ");
  EXPECT_EQ(discount.entryType, entry_type::kDebitAdjustment);
  EXPECT_EQ(discount.entryAmount, 2);
  EXPECT_EQ(discount.discountTaken, 0);
  EXPECT_EQ(discount.entryDescription, LeftJustify("DISCOUNT TAKEN $ 2", 30));
  EXPECT_EQ(Vendor("ACME").vendorBalance, 0);  // -100 + 98 + 2
  EXPECT_EQ(Slot(1), 1001);

  // The work lines and the batch: bank -98, discount -2, A/P +100, one CD posting.
  ASSERT_EQ(result.glLines.size(), 3u);
  EXPECT_EQ(result.glLines[2].lineDescription, LeftJustify("ACME   batch processing.", 30));
  GlBatchHeaderRecord h = BatchHeader();
  EXPECT_EQ(h.entryCount, 3);
  EXPECT_EQ(h.postingCounter, 1);
  EXPECT_EQ(h.cashDisbursementCounter, 1);
  // The three amounts sum to 0: -98 - 2 + 100. Only the bank line carries the discount, the
  // original amount and the invoice's date, turned from 01.06.91 into 010691. The accounts-payable
  // line stands for the whole check, so its invoice number is blank.
  struct Expected {
    const char* key;
    double amount, discount, debit, original;
    const char* invoice;
    const char* reference;
  } expected[] = {{"1000  0101", -98, -2, 0, 100, "   100", "010691"},
                  {"4900  0101", -2, 0, 0, 0, "   100", "000000"},
                  {"2000  0101", 100, 0, 0, 0, "      ", "000000"}};
  // Record 1 is the batch header, so line i is found at record i + 2.
  for (int i = 0; i < 3; ++i) {
    GlBatchRecord b = Written(i + 2);
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(b.batchKey, expected[i].key);
    EXPECT_EQ(b.lineAmount, expected[i].amount);
    EXPECT_EQ(b.discountAmount, expected[i].discount);
    EXPECT_EQ(b.debitApplied, expected[i].debit);
    EXPECT_EQ(b.originalAmount, expected[i].original);
    EXPECT_EQ(b.invoiceNumber, expected[i].invoice);
    EXPECT_EQ(b.lineReference, expected[i].reference);
    EXPECT_EQ(b.checkNumber, "  1001");
    EXPECT_EQ(b.journalCode, "CD");
    EXPECT_EQ(b.sourceModule, "AP");
    EXPECT_EQ(b.entryDate, "910620");
    EXPECT_EQ(b.apEntryType, entry_type::kPayment);
    EXPECT_EQ(b.vendorMarks.substr(0, 7), "ACME  N");
    EXPECT_EQ(b.postingNumber, 1);
    EXPECT_EQ(b.journalNumber, 1);
    EXPECT_EQ(b.currencyCode, "U ");
  }
  // Rolled forward from period 18 in the balance-sheet bank account, to the year's end in the
  // income-statement discount account.
  EXPECT_EQ(Budget("1000").periods[18].periodAmount, -98);
  EXPECT_EQ(Budget("1000").periods[36].periodAmount, -98);
  // Periods 13 to 24 are one fiscal year. The discount account starts the next year at 0, so its
  // amount stops at period 24, while the bank's runs on to period 36.
  EXPECT_EQ(Budget("4900").periods[24].periodAmount, -2);
  EXPECT_EQ(Budget("4900").periods[25].periodAmount, 0);
  ExpectInvariants();
}

// The invoice of -50 and the note of 50 already cancel out before the run. The posting adds 50 on
// the invoice and -50 on the note, which marks both as used and leaves the sum unchanged.
TEST_F(PreparationPosting, AnInvoiceSettledByADebitNoteLeavesTheBalance) {
  AddCompany();
  company.Invoice("ACME", "100", "910601", 50)
      .Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "DN7", .date = "910602", .amount = 50});
  Open();
  double before = Vendor("ACME").vendorBalance;
  // The use of a note takes two rows that must agree: the invoice row with the debit applied to
  // it, and the note's row with the same 50 as used.
  auto result = PostPayments(
      {Row("ACME", "100", 50, 0, 0, 50), NoteRow("ACME", "DN7", 50, 50)}, Run(), false);
  ASSERT_TRUE(result.dropped.empty());
  EXPECT_EQ(Vendor("ACME").vendorBalance, before);
  std::vector<ChainedEntry> chain = ChainEntries(Vendor("ACME").ledgerHead);
  std::vector<std::string> shape;
  for (const auto& c : chain)
    shape.push_back(c.entry.invoiceNumber + "/" + std::to_string(c.entry.entryType) + "/" +
                    NumberText(c.entry.entryAmount));
  // The debit applied after the invoice; the note's use right after the note.
  EXPECT_EQ(shape, (std::vector<std::string>{"   100/1/-50", "   100/3/ 50", " DEBIT/3/ 50",
                                             " DEBIT/4/-50"}));
  // A check number is taken even though no cash moves. It is 1 because this test sets neither the
  // slot nor a typed number.
  EXPECT_EQ(chain[1].entry.entryDescription, LeftJustify("DEBIT APPLIED WITH CK#      1", 30));
  // A bank line of 0.00 carrying the debit, no accounts-payable line; the line of 0.00 is
  // not written to the batch, which gets no posting at all.
  ASSERT_EQ(result.glLines.size(), 1u);
  EXPECT_EQ(result.glLines[0].lineAmount, 0);
  EXPECT_EQ(result.glLines[0].lineDebit, 50);
  OpenPeriodBatch("18");
  // Opening the period leaves an empty file: not even a header has been written.
  EXPECT_EQ(platform::FileLength(kPeriodBatchFile), 0);
  ExpectInvariants();
}

// Fixes the layout of the three work files' records, so that a moved or resized field shows up
// here. Encoding a decoded record must give the same bytes again.
TEST_F(PreparationPosting, TheWorkFilesHoldTheirRecordsByteForByte) {
  PaymentSelectionRow row = Row("ACME", "100", 100, 98, 2);
  row.checkNumber = "  1001";
  row.ledgerRecord = 2;
  std::string bytes = row.Encode();
  ASSERT_EQ(bytes.size(), 90u);
  // Vendor 6, invoice 6, date 8 and terms 6 characters make up the first 26 bytes.
  EXPECT_EQ(bytes.substr(0, 26), "ACME     10001.06.912%10  ");
  // GetDouble counts positions from 1 and substr from 0. Position 43 therefore follows the 26
  // bytes of text and two amounts of 8 bytes.
  EXPECT_EQ(GetDouble(bytes, 43), 98);
  // The ledger record number is stored low byte first. The length of 8 is given because the string
  // would otherwise end before the zero byte.
  EXPECT_EQ(bytes.substr(82, 8), std::string("  1001\x02\x00", 8));
  EXPECT_EQ(PaymentSelectionRow::Decode(bytes).Encode(), bytes);

  payments::PaymentRun run = Run();
  // The lines come in the order bank, discount, accounts payable, so index 2 is the payables side.
  auto lines = payments::SelectionGlLines({row}, run);
  ASSERT_EQ(lines.size(), 3u);
  std::string ap = lines[2].Encode();  // the accounts-payable side: the empty tail
  ASSERT_EQ(ap.size(), 85u);
  EXPECT_EQ(ap.substr(0, 40), "2000  ACME   batch processing.      0101");
  EXPECT_EQ(GetDouble(ap, 41), 100);
  EXPECT_EQ(ap.substr(48, 7), "  1001C");
  EXPECT_EQ(ap.substr(55, 30), std::string(16, '\0') + "000000" + std::string(8, '\0'));

  PaymentEntryRow entry;
  entry.invoiceNumber = "   100";
  entry.itemDate = "01.06.91";
  entry.termsText = "2% 10 days";
  entry.amountToApply = 98;
  entry.rowKind = kRowKindBeingBuilt;
  std::string e = entry.Encode();
  ASSERT_EQ(e.size(), 84u);
  // The terms field is 12 characters wide here, against 6 in the selection row, so "2% 10 days"
  // gets two blanks.
  EXPECT_EQ(e.substr(0, 26), "   10001.06.912% 10 days  ");
  EXPECT_EQ(e.substr(82, 2), "  ");  // blank while the file is being built
  EXPECT_EQ(PaymentEntryRow::Decode(e).Encode(), e);

  PaymentGlRecord gl;
  gl.line = {"2000", "ACME   inv    100", "01", "01", -100, "C"};
  std::string g = gl.Encode();
  ASSERT_EQ(g.size(), 79u);
  EXPECT_EQ(g.substr(0, 40), "2000  ACME   inv    100             0101");
  EXPECT_EQ(GetDouble(g, 41), -100);
  // This record has no check number, so the "C" follows the amount directly and the record is 79
  // bytes long, 6 shorter than the 85 above.
  EXPECT_EQ(g.substr(48, 31), "C" + std::string(16, '\0') + "000000" + std::string(8, '\0'));
  EXPECT_EQ(PaymentGlRecord::Decode(g).Encode(), g);
}

TEST_F(PreparationPosting, TwoRunsPayingOneInvoiceAtOncePayItOnceAndTellTheOther) {
  AddCompany();
  company.Invoice("ACME", "100", "910601", 100).Invoice("BOLT", "7", "910601", 30);
  Open();
  // Each run opens the files for itself inside pay, so none may still be open when the second
  // process starts.
  platform::CloseAllFiles();
  // Both runs selected the invoice before either posted.
  auto pay = [&](const std::string& tag) {
    Shared().runTag = tag;
    OpenFiles();
    auto r = PostPayments({Row("ACME", "100", 100, 100), Row("BOLT", "7", 30, 30)}, Run(), false);
    platform::CloseAllFiles();
    return r;
  };
  // The child can hand back only an exit code, so it reports 1 if it had to drop anything and 0 if
  // it paid.
  testsupport::ChildProcess other([&] { return pay("21").dropped.empty() ? 0 : 1; });
  auto mine = pay("22");
  // The child must have finished before the files are read. Its exit code stands for two dropped
  // invoices, so the total is 2 whichever run came first. It would be 0 if both had paid and 4 if
  // neither had.
  int otherDropped = other.Wait();
  // One of the two found both invoices paid and posted nothing of them.
  EXPECT_EQ(mine.dropped.size() + (otherDropped ? 2 : 0), 2u);
  OpenFiles();
  EXPECT_EQ(Vendor("ACME").vendorBalance, 0);
  EXPECT_EQ(Vendor("BOLT").vendorBalance, 0);
  // The invoice and one payment. A second payment would make the chain 3 long.
  EXPECT_EQ(ChainRecords(Vendor("ACME").ledgerHead).size(), 2u);
  OpenPeriodBatch("18");
  EXPECT_EQ(BatchHeader().postingCounter, 2);  // one check per vendor, once
  ExpectInvariants();
}

TEST_F(PreparationPosting, RandomRunsKeepEveryBatchSummingToZeroAndEveryBalanceItsChain) {
  AddCompany();
  const char* vendors[] = {"ACME", "BOLT"};
  // Even numbers go to ACME and odd ones to BOLT, with amounts from 10 to 120.
  for (int i = 1; i <= 12; ++i) company.Invoice(vendors[i % 2], std::to_string(i), "910601", 10 * i);
  Open();
  // The fixed seed gives the same sequence of draws on every run, so a failure can be repeated.
  std::mt19937 rng(5);
  // Keeps the open amount of each invoice next to the ledger, so that the rows of a later run
  // start from what the earlier runs left.
  std::map<std::string, double> open;
  for (int i = 1; i <= 12; ++i) open[std::to_string(i)] = 10 * i;
  for (int run = 0; run < 6; ++run) {
    std::vector<PaymentSelectionRow> rows;
    // Going through the vendors on the outside keeps each vendor's rows together, as the numbering
    // per vendor expects.
    for (const char* v : vendors)
      for (int i = 1; i <= 12; ++i) {
        std::string n = std::to_string(i);
        // Leaves out the other vendor's invoices and those already settled, and by chance about
        // half of the rest.
        if (vendors[i % 2] != v || open[n] < 0.01 || rng() % 2) continue;
        // Cash is 0 to 99 percent of the open amount, and the discount 0, 10 or 20 percent of what
        // remains, so a row cannot overpay. With 100 open, draws of 75 and 2 give 75 cash, 5
        // discount and 20 left open.
        double cash = RoundAmount(open[n] * (rng() % 100) / 100.0, 2);
        double disc = RoundAmount((open[n] - cash) * (rng() % 3) / 10.0, 2);
        rows.push_back(Row(v, n, open[n], cash, disc));
        open[n] = RoundAmount(open[n] - cash - disc, 2);
      }
    // Nothing may be dropped, because each row states the balance that the runs before it left on
    // the invoice.
    ASSERT_TRUE(PostPayments(rows, Run(), false).dropped.empty());
  }
  ExpectInvariants();
}

}  // namespace
