// QPAY's pieces without the screens: the items built from a vendor's chain and their
// automatic application, and the hand-over to QMAN.
#include <gtest/gtest.h>

#include "lib/frame/shared_state.h"
#include "lib/frame/common_functions.h"
#include "payments/QPAY/entry_rows.h"
#include "payments/QPAY/payment_lines.h"
#include "payments/common/payment_handover.h"

using records::ChainedEntry;
using records::LedgerEntry;

namespace {

// Calls QPAY's payment functions directly, with ledger entries made in memory. BuildEntryRows
// turns a vendor's chain into rows, and ApplyAutomatically spreads debit notes and cash over those
// rows, so the tests follow the same order and first reset the shared state. Invoices are entered
// as negative amounts and debit notes as positive ones. The remaining tests pass a hand-over
// through its encoded form and check that the general ledger lines of a foreign payment balance.
ChainedEntry Entry(std::int16_t type, const std::string& invoice, const std::string& date,
                   double amount, const std::string& reference = "      ") {
  LedgerEntry e;
  e.entryType = type;
  e.invoiceNumber = invoice;
  e.referenceNumber = reference;
  e.entryDate = date;
  e.entryAmount = amount;
  return {2, e};
}

TEST(QpayRows, PayAllAppliesTheDebitNoteBeforeCash) {
  Shared() = SharedState{};
  // A debit note of 50 and an invoice of 80: the note comes after the invoice.
  std::vector<ChainedEntry> chain = {Entry(3, " DEBIT", "910601", 50, "    12"),
                                     Entry(1, "   100", "910602", -80)};
  qpay::VendorItems items = qpay::BuildEntryRows(chain, 'P', "910615");
  ASSERT_EQ(items.rows.size(), 2u);
  EXPECT_EQ(items.rows[0].invoiceNumber, "   100");
  EXPECT_EQ(items.rows[1].termsText, "DN #    12  ");
  EXPECT_EQ(items.rows[1].NoteNumber(), "    12");
  // The ledger holds 50 - 80 = -30, and the total has the opposite sign: 30 is what is still owed.
  // The note is a row of its own but does not count as an open invoice.
  EXPECT_EQ(items.ledgerTotal, 30.0);
  EXPECT_EQ(items.openInvoices, 1);

  qpay::AppliedRows a = qpay::ApplyAutomatically(items.rows, 'P', "910615");
  // The note's 50 goes against the invoice of 80 first, so cash covers only the remaining 30. That
  // uses up the note, and both balances and the debit pool end at 0.
  EXPECT_EQ(a.rows[0].debitToApply, 50.0);
  EXPECT_EQ(a.rows[0].amountToApply, 30.0);
  EXPECT_EQ(a.rows[0].newBalance, 0.0);
  EXPECT_EQ(a.rows[1].debitToApply, 50.0);
  EXPECT_EQ(a.rows[1].newBalance, 0.0);
  EXPECT_EQ(a.paymentAmount, 30.0);
  EXPECT_EQ(a.debitPool, 0.0);
  // The row's bytes: 84, the kind at 83.
  std::string bytes = a.rows[0].Encode();
  ASSERT_EQ(bytes.size(), 84u);
  EXPECT_EQ(records::PaymentEntryRow::Decode(bytes).amountToApply, 30.0);
}

TEST(QpayRows, DueInvoicesAreThoseDueBeforeTheTransactionDate) {
  Shared() = SharedState{};
  auto invoice = [](const std::string& number, std::int16_t netDays) {
    ChainedEntry c = Entry(1, number, "910601", -100);
    c.entry.netDays = netDays;
    return c;
  };
  // Due 910614 (the day before), 910615 (that day), and without terms.
  std::vector<ChainedEntry> chain = {invoice("     1", 13), invoice("     2", 14),
                                     invoice("     3", 0)};
  // Counted from 910601, 13 days give 910614, which is before the transaction date and is paid. 14
  // days give 910615 itself, which is not. Without terms the invoice is due on its own date, so
  // two invoices of 100 make 200.
  qpay::AppliedRows a =
      qpay::ApplyAutomatically(qpay::BuildEntryRows(chain, 'P', "910615").rows, 'D', "910615");
  EXPECT_EQ(a.rows[0].amountToApply, 100.0);
  EXPECT_EQ(a.rows[1].amountToApply, 0.0);
  EXPECT_EQ(a.rows[2].amountToApply, 100.0);
  EXPECT_EQ(a.paymentAmount, 200.0);
}

TEST(QpayRows, DiscountIsTheOneOfTheTransactionDate) {
  Shared() = SharedState{};
  ChainedEntry c = Entry(1, "   100", "910601", -200);
  // The rounding shows in the result: 2% of 200 is 4.00, while 1.999% would give 3.998.
  c.entry.discountPercent = 1.999f;  // applied as 2
  c.entry.discountDays = 10;         // the discount's last day: 910626
  // The two dates lie on either side of the limit: 910625 still gives the discount and 910626 is
  // the first day without it.
  for (auto [date, discount] : {std::pair<const char*, double>{"910625", 4.0}, {"910626", 0.0}}) {
    qpay::VendorItems items = qpay::BuildEntryRows({c}, 'P', date);
    EXPECT_EQ(items.rows[0].discountAvailable, discount) << date;
  }
}

TEST(PaymentHandover, FieldsSurviveTheTransferAndAShortExtensionIsNone) {
  PaymentHandover h;
  h.vendorCode = "CASH  ";
  h.vendorName = "Corner store";
  h.vendorRecord = 2;
  h.bankCount = 2;
  // Banks are counted from 1, so element 0 stays unused. Bank 2 has slot 3, which makes a mix-up
  // of bank number and slot visible.
  h.bankAccounts[1] = "1000   Cash in bank";
  h.bankAccounts[2] = "1010   US funds";
  h.bankSlots = {0, 1, 3, 0};
  h.transactionType = "P";
  h.applyMethod = "M";
  h.checkNumber = "NEXT #";
  h.paymentAmount = 125.5;
  h.periodNumber = 30;
  h.periodSuffix = "30";
  h.purchaseYearField = PurchaseYearField(30);
  h.exchangeRate = 1.25f;
  PaymentHandover back;
  ASSERT_TRUE(PaymentHandover::Decode(h.Encode(), back));
  // Comparing the encoded forms covers every encoded field at once, without a check for each.
  EXPECT_EQ(back.Encode(), h.Encode());
  EXPECT_EQ(back.purchaseYearField, 19);
  EXPECT_EQ(back.bankAccounts[2], "1010   US funds");
  EXPECT_EQ(back.bankSlots[2], 3);
  EXPECT_EQ(PurchaseYearField(12), 17);
  std::string cut = h.Encode();
  cut.pop_back();
  // One missing byte is enough for Decode to fail. back still held the values of the good decode,
  // so the empty vendor code shows that a failure also clears the target.
  EXPECT_FALSE(PaymentHandover::Decode(cut, back));
  EXPECT_EQ(back.vendorCode, "");
}

}  // namespace

namespace {

// A foreign payment of 100 at the rate the user's converted amount gave, and at the shared
// rate when the question is not asked: the exchange line balances the converted lines.
TEST(PaymentLines, TheExchangeLineBalancesAForeignPayment) {
  for (double rate : {1.3745, 1.25}) {
    qpay::PaymentLineInput in;
    in.kind = 'P';
    in.vendorCode = "F001  ";
    in.vendorName = "Foreign";
    in.payment = 100;
    in.apAccount = "2000";
    in.bankAccount = "1000";
    in.discountAccount = "4900";
    in.exchangeAccount = "4950";
    in.exchangeRate = in.secondRate = rate;
    qpay::EntryRow row;
    row.invoiceNumber = "   100";
    row.itemDate = "06.01.91";
    row.openBalance = row.amountToApply = 100;
    in.rows = {row};
    std::vector<records::PaymentGlRecord> lines = qpay::PaymentGlLines(in);
    // The lines are accounts payable, exchange and bank. The row has no discount, so the discount
    // account gets no line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].line.lineAccount, "4950  ");
    double sum = 0;
    // At 1.3745 the bank line posts -137.45, so the other two must come to 137.45 together. The
    // sum is compared with a small tolerance because the amounts are doubles.
    for (const auto& l : lines) sum += qpay::PostedAmount(in, l);
    EXPECT_NEAR(sum, 0, 1e-9) << rate;
    EXPECT_DOUBLE_EQ(qpay::PostedAmount(in, lines[2]), -RoundAmount(100 * rate, 2));
    EXPECT_EQ(lines[2].lineReference, "060191");
  }
}

}  // namespace
