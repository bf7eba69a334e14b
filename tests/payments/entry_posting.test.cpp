// The posting of one payment entry transaction (a payment with its discount and debit notes,
// a check reversal, a deposit) and the two payment modules the other programs share.
#include "payments/posting/entry_posting.h"

#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "payments/posting/payment_modules.h"
#include "records/company/company_check.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "tests/payments/payment_fixture.h"

using namespace records;
using payments::PaymentTransaction;

namespace {

// Builds the rows and ledger lines that a payment entry hands to the posting, and reads back what
// was posted. Each test sets up the company's records first and opens the files after that.
class EntryPosting : public PaymentTest {
 protected:
  // The posting needs both work files open besides those of Open(); the special accounts test
  // calls Open() alone.
  void OpenEntryFiles() {
    Open();
    OpenPaymentWorkFile();
    OpenPaymentGlWorkFile();
  }
  // An item with nothing paid on it yet: original amount and open balance are equal. The number is
  // right-justified to six, so "100" becomes "   100".
  static PaymentEntryRow Item(const std::string& invoice, double open, double cash,
                              double discount = 0, double debit = 0) {
    PaymentEntryRow r;
    r.invoiceNumber = RightJustify(invoice, 6);
    r.itemDate = "01.06.91";
    r.originalAmount = r.openBalance = open;
    r.amountToApply = cash;
    r.discountToTake = discount;
    r.debitToApply = debit;
    return r;
  }
  // A debit note is a row whose invoice number is " DEBIT". The note's own number travels in the
  // terms text, "DN1" as "DN #   DN1  ", and the amount used stands in the debit column with no
  // cash or discount.
  static PaymentEntryRow Note(const std::string& note, double used) {
    PaymentEntryRow r = Item(" DEBIT", used, 0, 0, used);
    r.termsText = "DN #" + RightJustify(note, 6) + "  ";
    return r;
  }
  static PaymentGlRecord GlLine(const std::string& account, double stored, const char* side) {
    PaymentGlRecord g;
    g.line = {LeftJustify(account, 6), LeftJustify("ACME   inv    100", 30), "01", "01", stored,
              side};
    return g;
  }
  // One string per entry, in chain order, as invoice/type/amount/reference, so a comparison checks
  // the order of the entries too. Positive amounts keep a leading blank where the minus sign would
  // stand.
  std::vector<std::string> Shape(const std::string& vendor) {
    std::vector<std::string> shape;
    for (const auto& c : ChainEntries(Vendor(vendor).ledgerHead))
      shape.push_back(Trim(c.entry.invoiceNumber) + "/" + std::to_string(c.entry.entryType) +
                      "/" + NumberText(c.entry.entryAmount) + "/" + Trim(c.entry.referenceNumber));
    return shape;
  }
};

TEST_F(EntryPosting, APaymentTakesItsDebitFromTheNotesInTheirOrder) {
  AddCompany();
  company.Invoice("ACME", "100", "910601", 100)
      .Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "DN1", .date = "910602", .amount = 10})
      .Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "DN2", .date = "910603", .amount = 20});
  OpenEntryFiles();
  PaymentTransaction t;
  t.vendorRecord = company.VendorRecordOf("ACME");
  t.checkEntry = "555";
  t.amount = 68;
  t.discountTotal = 2;
  // 68 cash, 2 discount and 30 of debit notes settle the invoice of 100.
  std::vector<PaymentEntryRow> rows = {Item("100", 100, 68, 2, 30), Note("DN1", 10),
                                       Note("DN2", 20)};
  std::vector<PaymentGlRecord> lines = {GlLine("1000", -68, "D"), GlLine("4900", -2, "D"),
                                        GlLine("2000", -70, "C"), GlLine("5000", 0, "D")};
  auto result = payments::PostPaymentEntry(t, Run(), rows, lines);
  EXPECT_EQ(result.checkNumber, "   555");
  // The debit of 30 uses up DN1 (10) and then DN2 (20). Each note gives a type 3 entry on the
  // invoice and a type 4 entry that cancels the note itself. Invoice 100 ends at -100 + 68 + 2 +
  // 10 + 20 = 0, and each note at 0.
  EXPECT_EQ(Shape("ACME"), (std::vector<std::string>{
                               "100/1/-100/", "100/2/ 68/555", "100/3/ 2/555", "100/3/ 10/DN1",
                               "100/3/ 20/DN2", "DEBIT/3/ 10/DN1", "DEBIT/4/-10/DN1",
                               "DEBIT/3/ 20/DN2", "DEBIT/4/-20/DN2"}));
  // The notes were in the balance before the payment, so applying them does not move it; only cash
  // and discount do, 68 + 2 = 70. The result is 0.
  EXPECT_EQ(Vendor("ACME").vendorBalance, -100 + 10 + 20 + 70);
  OpenPeriodBatch("18");
  GlBatchHeaderRecord h = BatchHeader();
  EXPECT_EQ(h.entryCount, 3);  // the line of 0.00 is not written
  EXPECT_EQ(h.postingCounter, 1);
  // Record 2 holds the first line passed in, so record 4 holds the third. With the signs applied
  // the batch balances: -68 - 2 + 70 = 0.
  EXPECT_EQ(Written(2).lineAmount, -68);   // "D": as stored
  EXPECT_EQ(Written(4).lineAmount, 70);    // "C": negated
  EXPECT_EQ(Written(4).checkNumber, "   555");
  for (const std::string& f : company::PostingInvariantFailures(dir.path())) ADD_FAILURE() << f;
}

TEST_F(EntryPosting, ACheckReversalAndADeposit) {
  AddCompany();
  company.Invoice("ACME", "100", "910601", 100).Payment("ACME", "100", "555", "910605", 100);
  OpenEntryFiles();
  PaymentTransaction reversal;
  reversal.kind = PaymentTransaction::kCheckReversal;
  reversal.vendorRecord = company.VendorRecordOf("ACME");
  reversal.checkEntry = "555";
  reversal.amount = 100;
  reversal.ledgerOnly = true;
  // The invoice is fully paid, hence an open balance of 0; the 100 to apply is what the reversal
  // puts back. The vendor goes from 0 to -100. No ledger lines are passed, as ledgerOnly is set.
  payments::PostPaymentEntry(reversal, Run(), {Item("100", 0, 100)}, {});
  EXPECT_EQ(Vendor("ACME").vendorBalance, -100);
  EXPECT_EQ(Shape("ACME").back(), "100/5/-100/555");

  PaymentTransaction deposit;
  deposit.kind = PaymentTransaction::kDeposit;
  deposit.vendorRecord = company.VendorRecordOf("ACME");
  deposit.checkEntry = "NEXT #";
  deposit.amount = 40;
  deposit.ledgerOnly = true;
  auto r = payments::PostPaymentEntry(deposit, Run(), {}, {});
  // "NEXT #" is replaced by the next check number, right-justified to six like a typed one.
  EXPECT_EQ(r.checkNumber, "     1");
  // A deposit counts in the vendor's favour: -100 + 40 = -60. It is filed under DEBIT as type 7
  // with a DP number, not under an invoice.
  EXPECT_EQ(Vendor("ACME").vendorBalance, -60);
  EXPECT_EQ(Shape("ACME").back(), "DEBIT/7/ 40/DP1001");
  // No rows were passed in, so the posting itself wrote this deposit row to the work file.
  PaymentEntryRow row = PaymentEntryRow::Decode(Record(kFirstWorkFile, 1));
  EXPECT_EQ(row.rowKind, kRowKindDeposit);
  EXPECT_EQ(row.amountToApply, 40);
  // The next deposit continues the vendor's numbers.
  payments::PostPaymentEntry(deposit, Run(), {}, {});
  EXPECT_EQ(Shape("ACME").back(), "DEBIT/7/ 40/DP1002");
}

TEST(PaymentModules, DaysAddedToADateCarryIntoTheFollowingMonthsIn1900s) {
  // The day passed in already includes the added days, and the call carries the excess over. For
  // 910115 + 45 it is 60: less January's 31 leaves 29, less February's 28 leaves 1, so 1 March.
  // Year 00 is 1900, which has no 29 February, while 04 has one; after 99 the year wraps to 00.
  struct Case {
    const char* date;
    std::int16_t days, day, month, year;
    const char* result;
  } cases[] = {
      {"040228", 1, 29, 2, 4, "040229"}, {"000228", 1, 29, 2, 0, "000301"},
      {"991231", 1, 32, 12, 99, "000101"}, {"910115", 45, 60, 1, 91, "910301"},
      {"910115", 0, 15, 1, 91, "910115"},
  };
  for (const Case& c : cases) {
    std::string result;
    std::int16_t day = c.day, month = c.month, year = c.year;
    payments::SPQPAY03(c.date, result, c.days, day, month, year);
    EXPECT_EQ(result, c.result) << c.date << " + " << c.days;
  }
}

TEST_F(EntryPosting, TheSpecialAccountsOfAPaymentRun) {
  AddCompany();
  company.Account("1010", "Second bank", "B", {{"01", "01"}})
      .SpecialAccount(3, "9999")  // not in the account index: not offered
      .SpecialAccount(4, "1010")
      .SpecialAccount(16, "4950");
  Open();
  OpenDataFile(2, "GLSPACCT", 17);
  // a11 starts with a value of its own, so that an output left alone can be told from one that was
  // set.
  std::string account, ap, apCopy, a6, a11 = "keep", a16, a17, a19;
  std::int16_t banks = 0;
  // The lists count from 1, so the first bank is at index 1.
  std::array<std::string, 4> bankAccounts;
  std::array<std::int16_t, 4> bankSlots{};
  payments::SPQPAY04(account, 4, banks, bankAccounts, bankSlots, ap, apCopy, a6, a11, a16, a17,
                     a19);
  // Records 2 and 4 are offered; record 3 drops out because account 9999 does not exist.
  EXPECT_EQ(banks, 2);
  EXPECT_EQ(bankAccounts[1], "1000   Bank");
  EXPECT_EQ(bankAccounts[2], "1010   Second bank");
  // The bank of record 4 keeps its own slot, 3, though it is second in the list.
  EXPECT_EQ(bankSlots[1], 1);
  // A slot is the record number less one: record 2 gives 1 and record 4 gives 3, whatever was
  // skipped between them.
  EXPECT_EQ(bankSlots[2], 3);
  EXPECT_EQ(TrimRight(ap) + "/" + TrimRight(apCopy) + "/" + TrimRight(a6), "2000/2000/4900");
  EXPECT_EQ(a11, "keep");  // country "U": the GST account is not read
  EXPECT_EQ(TrimRight(a16), "4950");
  EXPECT_EQ(a19, ap);  // no deposits account: deposits post to accounts payable
}

}  // namespace
