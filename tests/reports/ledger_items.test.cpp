// QLED's item list of one vendor: which items are listed with which balance and last
// payment, the removal of settled debit notes, the kind filters, the division choice, the
// foreign amount, and the days past due.
#include "reports/QLED/ledger_items.h"

#include <gtest/gtest.h>

#include "lib/frame/shared_state.h"
#include "tests/support/test_keys.h"

namespace {

using namespace qled;
namespace t = records::entry_type;

records::ChainedEntry Entry(std::int16_t record, std::int16_t type, const std::string& invoice,
                            const std::string& reference, const std::string& date, double amount,
                            const std::string& division = "01") {
  records::ChainedEntry c;
  c.record = record;
  c.entry.entryType = type;
  c.entry.invoiceNumber = invoice;
  c.entry.referenceNumber = reference;
  c.entry.entryDate = date;
  c.entry.entryAmount = amount;
  c.entry.division = division;
  c.entry.currencyCode = "U  ";
  return c;
}

struct Listed {
  std::string invoice;
  double balance;
  std::string lastPayment;
};

std::vector<Listed> ListItems(const LedgerOptions& options,
                              const std::vector<records::ChainedEntry>& chain) {
  VendorLedger ledger(options, chain, "U", "  (none)");
  ledger.BuildLedgerItems();
  ledger.MarkActiveItems();
  ledger.KeepDepositItems();
  ledger.KeepPayableItems();
  std::vector<Listed> listed;
  for (const auto& item : ledger.Items()) {
    listed.push_back({item.invoiceNumber, item.Balance(), item.lastPaymentText});
  }
  return listed;
}

class LedgerItems : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    options.startDate = "910201";
    options.endDate = "910228";
  }
  LedgerOptions options;
};

TEST_F(LedgerItems, OpenAndActiveItemsWithTheirBalancesAndLastPayments) {
  const std::vector<records::ChainedEntry> chain = {
      // Paid in full before the period: not listed.
      Entry(2, t::kInvoice, "   100", "      ", "910105", -50),
      Entry(3, t::kPayment, "   100", "   501", "910120", 50),
      // Paid in full inside the period: listed with balance 0; the later payment of the
      // two is the last, whatever their order in the chain.
      Entry(4, t::kInvoice, "   200", "      ", "910110", -300),
      Entry(5, t::kPayment, "   200", "   503", "910212", 200),
      Entry(6, t::kPayment, "   200", "   502", "910105", 100),
      // Open at the end date, dated long before the period.
      Entry(7, t::kInvoice, "   300", "      ", "900601", -75),
      // Its payment after the end date is not applied.
      Entry(8, t::kInvoice, "   400", "      ", "910215", -120),
      Entry(9, t::kPayment, "   400", "   504", "910305", 120),
      // A removed entry counts for nothing.
      Entry(10, t::kRemoved, "   400", "      ", "910216", -999),
  };
  const std::vector<Listed> listed = ListItems(options, chain);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].invoice, "   200");
  EXPECT_DOUBLE_EQ(listed[0].balance, 0);
  EXPECT_EQ(listed[0].lastPayment, "02.12.91");
  EXPECT_EQ(listed[1].invoice, "   300");
  EXPECT_DOUBLE_EQ(listed[1].balance, 75);
  EXPECT_EQ(listed[1].lastPayment, "  (none)");
  EXPECT_EQ(listed[2].invoice, "   400");
  EXPECT_DOUBLE_EQ(listed[2].balance, 120);
}

TEST_F(LedgerItems, LastPaymentAcrossYearsComparesTheDatesNotTheirText) {
  // In month-day-year order 01.05.91 reads below 12.20.90; the dates say otherwise.
  Shared().dateOrder = "2";
  const std::vector<records::ChainedEntry> chain = {
      Entry(2, t::kInvoice, "   100", "      ", "901201", -100),
      Entry(3, t::kPayment, "   100", "   501", "910205", 40),
      Entry(4, t::kPayment, "   100", "   502", "901220", 40),
  };
  const std::vector<Listed> listed = ListItems(options, chain);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].lastPayment, "02.05.91");
  EXPECT_DOUBLE_EQ(listed[0].balance, 20);
}

TEST_F(LedgerItems, SettledDebitNotesWithoutActivityAreLeftOut) {
  std::vector<records::ChainedEntry> chain = {
      Entry(2, t::kDebitAdjustment, " DEBIT", "    12", "901105", 40),
      Entry(3, t::kPayment, " DEBIT", "    12", "901110", -40),
      Entry(4, t::kInvoice, "   100", "      ", "910210", -10),
  };
  EXPECT_EQ(ListItems(options, chain).size(), 1u);
  // An open debit note stays.
  chain[1].entry.entryAmount = -30;
  const std::vector<Listed> listed = ListItems(options, chain);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].invoice, " DEBIT");
  EXPECT_DOUBLE_EQ(listed[0].balance, -10);
}

TEST_F(LedgerItems, KindFiltersKeepDepositsOrPayables) {
  const std::vector<records::ChainedEntry> chain = {
      Entry(2, t::kDeposit, " DEBIT", "    D1", "910203", 500),
      Entry(3, t::kDebitAdjustment, " DEBIT", "    D2", "910204", 25),
      Entry(4, t::kInvoice, "   100", "      ", "910210", -10),
  };
  options.itemKinds = "D";
  std::vector<Listed> listed = ListItems(options, chain);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_DOUBLE_EQ(listed[0].balance, -500);
  options.itemKinds = "P";
  listed = ListItems(options, chain);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].invoice, " DEBIT");
  EXPECT_EQ(listed[1].invoice, "   100");
}

TEST_F(LedgerItems, UnderADivisionChoiceAPaymentNeverLandsOnAnotherInvoice) {
  const std::vector<records::ChainedEntry> chain = {
      Entry(2, t::kInvoice, "   100", "      ", "910205", -100, "01"),
      // Invoice 101 belongs to division 02; its payment was entered for division 01.
      Entry(3, t::kInvoice, "   101", "      ", "910206", -60, "02"),
      Entry(4, t::kPayment, "   101", "   501", "910210", 60, "01"),
  };
  options.divisionChoice = "01";
  const std::vector<Listed> listed = ListItems(options, chain);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].invoice, "   100");
  EXPECT_DOUBLE_EQ(listed[0].balance, 100);
  EXPECT_EQ(listed[0].lastPayment, "  (none)");

  // Nor does it count in the conversion of a foreign vendor's balance.
  std::vector<records::ChainedEntry> foreign = chain;
  for (auto& c : foreign) c.entry.currencyCode = "C  ";
  VendorLedger ledger(options, foreign, "U", "  (none)");
  ledger.BuildLedgerItems();
  EXPECT_DOUBLE_EQ(ledger.ForeignAmount(), 100);
}

TEST_F(LedgerItems, ForeignAmountAndTheActiveMarkerInTheWorkRecord) {
  std::vector<records::ChainedEntry> chain = {
      Entry(2, t::kInvoice, "   100", "      ", "910205", -100.004),
      Entry(3, t::kPayment, "   100", "   501", "910210", 100),
  };
  for (auto& c : chain) c.entry.currencyCode = "C  ";
  VendorLedger ledger(options, chain, "U", "  (none)");
  ledger.BuildLedgerItems();
  EXPECT_DOUBLE_EQ(ledger.ForeignAmount(), 0);
  ledger.MarkActiveItems();
  ASSERT_EQ(ledger.Items().size(), 1u);
  // Kept as active, with a balance of 0.0 from here on.
  EXPECT_FALSE(ledger.Items()[0].IsActive());
  EXPECT_DOUBLE_EQ(ledger.Items()[0].Balance(), 0);
  const std::string bytes = ledger.Items()[0].Encode();
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(bytes.substr(0, 18), "   100      910205");
  EXPECT_EQ(bytes.substr(26, 8), "02.10.91");
  EXPECT_EQ(bytes.substr(34, 2), std::string("\x02\x00", 2));

  LedgerWorkRecord marked;
  marked.balanceBytes = std::string(kActiveMarker);
  EXPECT_TRUE(LedgerWorkRecord::Decode(marked.Encode()).IsActive());

  chain.pop_back();
  VendorLedger open(options, chain, "U", "  (none)");
  open.BuildLedgerItems();
  EXPECT_DOUBLE_EQ(open.ForeignAmount(), 100);
}

TEST(DaysPastDue, ByNetDaysDueDayOrDate) {
  records::LedgerEntry e;
  e.entryType = t::kInvoice;
  e.entryDate = "911210";
  e.netDays = 30;
  EXPECT_EQ(DaysPastDue(e, "920131"), 52 - 30);
  e.netDays = 0;
  e.dueDayOfMonth = 15;  // due 15 January 1992
  EXPECT_EQ(DaysPastDue(e, "920131"), 16);
  e.dueDayOfMonth = 0;
  EXPECT_EQ(DaysPastDue(e, "920131"), 52);
  e.entryType = t::kPayment;
  EXPECT_EQ(DaysPastDue(e, "920131"), 0);
  e.entryType = t::kDeposit;
  e.invoiceNumber = " DEBIT";
  EXPECT_EQ(DaysPastDue(e, "920131"), 52);
}

}  // namespace
