// The selection of a cash disbursement preparation: the items of a vendor's chain, the
// discount date rule, the due-date limit, the sort, and the proposed cash, discount and
// debit-note amounts.
#include "payments/QPRE/payment_selection.h"

#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "records/batch_posting.h"
#include "records/record_bytes.h"
#include "tests/payments/payment_fixture.h"

using namespace records;
using payments::SelectionItem;

namespace {

// Builds a chain entry in memory, so the selection rules can be tested without files. Amounts keep
// the ledger's signs, an invoice negative and a payment positive, and each entry has terms of 2
// percent in 10 days, net 30.
ChainedEntry Entry(std::int16_t record, const std::string& invoice, std::int16_t type,
                   const std::string& date, double amount, const std::string& reference = "") {
  ChainedEntry c;
  c.record = record;
  c.entry.vendorCode = "ACME  ";
  c.entry.invoiceNumber = RightJustify(invoice, 6);
  c.entry.entryType = type;
  c.entry.entryDate = date;
  c.entry.entryAmount = amount;
  c.entry.referenceNumber = RightJustify(reference, 6);
  c.entry.discountPercent = 2;
  c.entry.discountDays = 10;
  c.entry.netDays = 30;
  return c;
}

VendorRecord Acme() {
  VendorRecord v;
  v.vendorCode = "ACME  ";
  return v;
}

TEST(PaymentSelection, TheDiscountLastsTheTermsAndFifteenDaysAndTheLimitLeavesLaterItemsOut) {
  // The discount of 20 is 2 percent of 1000. The 25 days from 1 March end on 26 March: a check of
  // 25 March still gets it, one dated the 26th does not.
  struct Case {
    const char* checkDate;
    const char* dueLimit;
    std::size_t items;
    double discount;
  } cases[] = {
      {"910325", "910331", 1, 20},  // 1 March + 10 + 15 days is after 25 March
      {"910326", "910331", 1, 0},
      {"910325", "910228", 0, 0},   // dated after the limit: out, discount or not
  };
  for (const Case& c : cases) {
    auto items = payments::VendorItems(
        Acme(), {Entry(2, "100", entry_type::kInvoice, "910301", -1000)},
        {.dueLimit = c.dueLimit, .checkDate = c.checkDate});
    ASSERT_EQ(items.size(), c.items) << c.checkDate << " " << c.dueLimit;
    // With no item selected there is no items[0] to look at.
    if (c.items == 0) continue;
    EXPECT_EQ(items[0].row.discountAvailable, c.discount) << c.checkDate;
    EXPECT_EQ(items[0].row.termsText, "2% 10 ");
    EXPECT_EQ(items[0].row.itemDate, FormatDisplayDate("910301"));
    EXPECT_EQ(items[0].row.ledgerRecord, 2);
  }
}

// Entries are gathered by invoice number, and debit notes by their reference. The invoice comes to
// -1000 + 990 = -10, shown as 10 open; counting the removed entry would have left 5.
TEST(PaymentSelection, EntriesJoinTheirItemAndAPartlyPaidInvoiceKeepsADiscountWithinItsBalance) {
  auto items = payments::VendorItems(
      Acme(),
      {Entry(2, "100", entry_type::kInvoice, "910301", -1000),
       Entry(3, "100", entry_type::kPayment, "910310", 990),
       Entry(4, "100", entry_type::kRemoved, "910311", 5),
       Entry(5, " DEBIT", entry_type::kDebitAdjustment, "910312", 30, "DN1"),
       Entry(6, " DEBIT", entry_type::kCreditAdjustment, "910313", -10, "DN1")},
      {.dueLimit = "910331", .checkDate = "910320"});
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].row.openBalance, 10);
  EXPECT_EQ(items[0].row.discountToTake, 10);  // 20 of the original 1000, capped
  // The note's 30 less 10 gives 20, negative here because an item's open balance has the opposite
  // sign to the ledger. AutoApply turns a note's balance positive, as the next test shows.
  EXPECT_EQ(items[1].row.openBalance, -20);
  EXPECT_EQ(items[1].row.termsText, "   DN1");
}

// The invoice of 1 February is due on 3 March, inside the limit, and its discount ended in
// February. It is therefore proposed in full: 30 from the note and 70 in cash.
TEST(PaymentSelection, ADebitNoteOf30SettlesPartOfAnInvoiceOf100Due) {
  std::vector<SelectionItem> items = payments::VendorItems(
      Acme(),
      {Entry(5, " DEBIT", entry_type::kDebitAdjustment, "910201", 30, "DN1"),
       Entry(2, "100", entry_type::kInvoice, "910201", -100)},
      {.dueLimit = "910331", .checkDate = "910331"});
  // The chain lists the note first. Sorting moves it behind the invoice, and the checks by index
  // below rely on that order.
  payments::SortSelection(items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].row.invoiceNumber, "   100");  // notes after the invoices
  payments::SelectionTotals t = payments::AutoApply(items, "910331");
  // AutoApply can take items out of the list, so the size is checked again before the rows are
  // referred to.
  ASSERT_EQ(items.size(), 2u);
  const PaymentSelectionRow& invoice = items[0].row;
  const PaymentSelectionRow& note = items[1].row;
  EXPECT_EQ(invoice.amountToApply, 70);
  EXPECT_EQ(invoice.debitToApply, 30);
  EXPECT_EQ(invoice.newBalance, 0);
  // With the discount gone, the terms shown change from the discount to the net days.
  EXPECT_EQ(invoice.termsText, "NET 30");
  EXPECT_EQ(note.openBalance, 30);
  EXPECT_EQ(note.debitToApply, 30);
  EXPECT_EQ(note.newBalance, 0);
  EXPECT_EQ(t.cashRequired, 70);
  EXPECT_EQ(t.unappliedDebit, 0);
}

TEST(PaymentSelection, AnInvoiceNeitherDueNorDiscountedIsNotProposed) {
  // VendorItems lets this invoice in because it is dated before the limit. It is AutoApply that
  // removes it, since 19 April lies after 31 March and the discount ended on 14 April.
  std::vector<SelectionItem> items = payments::VendorItems(
      Acme(), {Entry(2, "100", entry_type::kInvoice, "910320", -100)},
      {.dueLimit = "910331", .checkDate = "910420"});
  payments::AutoApply(items, "910331");  // due 19 April, no discount left on 20 April
  EXPECT_TRUE(items.empty());
}

}  // namespace

namespace {

class SelectionBuild : public PaymentTest {};

// CASH lies between ACME and DEAD and has an open entry, so it is not the range that keeps the
// cash vendor out. ZED is outside the range. Currency "A" takes vendors of both currencies, "U"
// and "C" only their own.
TEST_F(SelectionBuild, OnlyTheRangesVendorsOfTheCurrencyAreSelected) {
  AddCompany();
  company.CashVendor()
      .Vendor({.code = "CANUK", .name = "Canadian", .currency = "C"})
      .Vendor({.code = "ZED", .name = "Out of range"})
      .DeletedVendor("DEAD")
      .Invoice("ACME", "1", "910601", 10)
      .Invoice("BOLT", "2", "910601", 20)
      .Invoice("CANUK", "3", "910601", 30)
      .Invoice("ZED", "4", "910601", 40)
      .Entry({.vendor = "CASH", .invoice = "5", .date = "910601", .amount = -50});
  Open();
  // Joins vendor code and invoice number in the order returned, so the order of the selection is
  // checked too.
  auto codes = [&](const std::string& currency) {
    std::vector<std::string> out;
    for (const SelectionItem& i : payments::BuildSelection({"ACME", "DEAD", currency},
                                                           {"910630", "910630"}))
      out.push_back(TrimRight(i.row.vendorCode) + Trim(i.row.invoiceNumber));
    return out;
  };
  EXPECT_EQ(codes("A"), (std::vector<std::string>{"ACME1", "BOLT2", "CANUK3"}));
  EXPECT_EQ(codes("U"), (std::vector<std::string>{"ACME1", "BOLT2"}));
  EXPECT_EQ(codes("C"), (std::vector<std::string>{"CANUK3"}));
}

TEST_F(SelectionBuild, TheBankBalanceCarriesThePeriodBeforeAndCountsEntriesUpToTheCheckDate) {
  AddCompany();
  company.Account("1100", "Bank of another type", "I", {{"01", "01"}});
  Open();
  // Posts the same amount to both accounts, so a difference between their balances can come only
  // from the account type.
  auto post = [&](int period, const std::string& date, double amount) {
    OpenPeriodBatch((period < 10 ? "0" : "") + std::to_string(period));
    BatchPosting p;
    p.period = period;
    p.entryDate = date;
    std::vector<BatchLine> lines;
    for (const char* account : {"1000", "1100"})
      lines.push_back({.line = {account, "Deposit", "01", "01", amount, "D"}});
    PostBatch(GeneralJournalPolicy(), p, lines);
  };
  post(12, "901231", 50);
  post(13, "910105", 30);
  post(13, "910120", 20);
  // 50 from period 12 plus 30 of 5 January. The 20 of 20 January is after the check date and joins
  // only in the check up to 31 January, which gives 100.
  EXPECT_EQ(payments::BankBalance("1000", "01", "01", 13, "910110"), 80);
  EXPECT_EQ(payments::BankBalance("1100", "01", "01", 13, "910110"), 30);  // nothing carried
  EXPECT_EQ(payments::BankBalance("1000", "01", "01", 13, "910131"), 100);
  EXPECT_EQ(payments::BankBalance("1000", "02", "01", 13, "910131"), 0);

  // A batch entry whose link loops back stopped the sum without a word: now it says which
  // file is damaged.
  OpenPeriodBatch("13");
  // Period 13 holds two postings of two lines after its header, so record 4 is the second
  // posting's line for account 1000. Pointing it back to record 2 closes a loop.
  GlBatchRecord second = Written(4);
  second.nextBatchEntry = 2;
  platform::PutRecord(kPeriodBatchFile, 4, second.Encode());
  // Forgets earlier codes, so that the count of 1 belongs to the next call alone.
  handler.codes.clear();
  payments::BankBalance("1000", "01", "01", 13, "910131");
  EXPECT_EQ(handler.Count(platform::error_code::kDamagedFile), 1);
  EXPECT_NE(platform::RunTimeErrorDetail().find("GLBKET13.RND is damaged"), std::string::npos);
}

}  // namespace
