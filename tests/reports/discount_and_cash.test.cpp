// QDSC's computations: which invoices the discount availability report lists and with what
// balance, discount and days left; and the projected cash requirement's month plan, its
// open items, where each item falls and the discount it assumes.
#include <gtest/gtest.h>

#include <numeric>

#include "reports/QDSC/cash_plan.h"
#include "reports/QDSC/discount_lines.h"

namespace {

using records::ChainedEntry;
using records::LedgerEntry;
namespace type = records::entry_type;

// Members stand in the order the case rows write them, percent, discount days, net days, due day,
// and what a row leaves out stays zero. So {0, 0, 30} is net 30 without a discount, and {0, 0, 0,
// 10} has only a due day.
struct Terms {
  float percent = 0;
  std::int16_t discountDays = 0, netDays = 0, dueDay = 0;
};

// Dates are yymmdd text and amounts carry the ledger's sign: an invoice is negative and a payment
// on it positive, while a debit note is positive and its payment negative. Debit notes share the
// invoice text " DEBIT", so the reference tells them apart.
LedgerEntry Entry(std::int16_t entryType, const std::string& invoice, const std::string& date,
                  double amount, Terms terms = {}, const std::string& reference = "") {
  LedgerEntry e;
  e.entryType = entryType;
  e.invoiceNumber = invoice;
  e.referenceNumber = reference;
  e.entryDate = date;
  e.entryAmount = amount;
  e.division = "01";
  e.discountPercent = terms.percent;
  e.discountDays = terms.discountDays;
  e.netDays = terms.netDays;
  e.dueDayOfMonth = terms.dueDay;
  return e;
}

// Records are numbered from 2 in the order given, so the entry at index i becomes record i + 2.
// The open items test relies on this when it expects leadRecord 2 for the first entry.
std::vector<ChainedEntry> Chain(const std::vector<LedgerEntry>& entries) {
  std::vector<ChainedEntry> chain;
  std::int16_t record = 2;
  for (const LedgerEntry& e : entries) chain.push_back({record++, e});
  return chain;
}

const Terms k2Net10{2, 10, 30, 0};

// The members after listed are compared only when listed is true, so unlisted rows leave them out.
// The balance is expected positive although the invoice is entered as a negative amount.
struct DiscountCase {
  const char* what;
  std::vector<LedgerEntry> chain;
  bool listed;
  double balance = 0;
  double discount = 0;
  int daysLeft = 0;
  const char* terms = "";
};

TEST(DiscountAvailability, WhichInvoicesAreListedAndWithWhat) {
  const std::string reportDate = "910315";
  // Days left are the invoice date plus the discount days, less this date. With 10 days, 910310
  // leaves 5, 910305 leaves 0 and is still listed, and 910304 is one day too late. Entries after
  // this date don't count: the payment of 910320 leaves the full 500 open, while the 200 paid on
  // 910312 leaves 300 and a discount of 6.
  const DiscountCase cases[] = {
      {"open, 5 days in", {Entry(type::kInvoice, "   100", "910310", -500, k2Net10)}, true, 500,
       10, 5, "2/10"},
      {"dated after the report date", {Entry(type::kInvoice, "   100", "910316", -500, k2Net10)},
       false},
      {"no discount percentage", {Entry(type::kInvoice, "   100", "910310", -500, {0, 10, 30})},
       false},
      {"fully paid",
       {Entry(type::kInvoice, "   100", "910310", -500, k2Net10),
        Entry(type::kPayment, "   100", "910312", 500)},
       false},
      {"partly paid",
       {Entry(type::kInvoice, "   100", "910310", -500, k2Net10),
        Entry(type::kPayment, "   100", "910312", 200)},
       true, 300, 6, 5, "2/10"},
      {"paid after the report date",
       {Entry(type::kInvoice, "   100", "910310", -500, k2Net10),
        Entry(type::kPayment, "   100", "910320", 500)},
       true, 500, 10, 5, "2/10"},
      {"last discount day", {Entry(type::kInvoice, "   100", "910305", -500, k2Net10)}, true, 500,
       10, 0, "2/10"},
      {"the day after", {Entry(type::kInvoice, "   100", "910304", -500, k2Net10)}, false},
      {"cash terms on the report date",
       {Entry(type::kInvoice, "   100", "910315", -200, {1.5f, 0, 30})}, true, 200, 3, 0,
       "1.5/Cash"},
      {"cash terms the day before", {Entry(type::kInvoice, "   100", "910314", -200, {1.5f, 0, 30})},
       false},
      {"a debit note is no invoice",
       {Entry(type::kDebitAdjustment, " DEBIT", "910310", -500, k2Net10, "    D1")}, false},
  };
  for (const DiscountCase& c : cases) {
    std::vector<DiscountLine> lines = DiscountLinesOf(Chain(c.chain), reportDate);
    // Must be an ASSERT, because lines[0] is read below; a wrong count ends the test here, and the
    // remaining cases don't run.
    ASSERT_EQ(lines.size(), c.listed ? 1u : 0u) << c.what;
    if (!c.listed) continue;
    EXPECT_DOUBLE_EQ(lines[0].balance, c.balance) << c.what;
    EXPECT_DOUBLE_EQ(lines[0].discount, c.discount) << c.what;
    EXPECT_DOUBLE_EQ(lines[0].total, c.balance - c.discount) << c.what;
    EXPECT_EQ(lines[0].daysLeft, c.daysLeft) << c.what;
    EXPECT_EQ(lines[0].terms, c.terms) << c.what;
  }
}

// Two invoices posted under one number: each is owed once, the payment after the second
// reducing the second only (counting every later entry of the number into the first listed
// the second invoice's amount twice).
TEST(DiscountAvailability, TwoInvoicesOfOneNumberAreEachOwedOnce) {
  std::vector<DiscountLine> lines =
      DiscountLinesOf(Chain({Entry(type::kInvoice, "   100", "910310", -100, k2Net10),
                             Entry(type::kInvoice, "   100", "910311", -50, k2Net10),
                             Entry(type::kPayment, "   100", "910312", 30)}),
                      "910315");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0].balance, 100);
  // 50 less the payment of 30, while the first invoice keeps its 100, so the two lines add up to
  // the 120 really owed.
  EXPECT_DOUBLE_EQ(lines[1].balance, 20);
}

TEST(CashRequirement, TheMonthPlanRunsIntoTheNextYear) {
  // The plan starts with the report month and runs four months on. The two-digit year has to move
  // with the month after December: 911130 gives November and December of 91, then January to March
  // of 92.
  const struct {
    const char* reportDate;
    std::array<int, 5> months, years;
  } plans[] = {
      {"910315", {3, 4, 5, 6, 7}, {91, 91, 91, 91, 91}},
      {"911015", {10, 11, 12, 1, 2}, {91, 91, 91, 92, 92}},
      {"911130", {11, 12, 1, 2, 3}, {91, 91, 92, 92, 92}},
      {"911231", {12, 1, 2, 3, 4}, {91, 92, 92, 92, 92}},
  };
  for (const auto& p : plans) {
    CashMonthPlan plan = CashMonthPlan::From(p.reportDate);
    EXPECT_EQ(plan.months, p.months) << p.reportDate;
    EXPECT_EQ(plan.years, p.years) << p.reportDate;
  }
}

// Column 0 is Current, 1 to 4 are the months after the report month, and 5 is Future. A percent
// left at 0 expects that no discount is assumed.
struct PlaceCase {
  const char* what;
  const char* reportDate;
  LedgerEntry lead;
  int column;
  double percent = 0;
};

TEST(CashRequirement, WhereAnItemFalls) {
  // The date that counts is the due date, worked out before the column is chosen: 910401 plus 30
  // days is 1 May, column 2 of a March report, and 911231 plus 45 days is 14 February 1992, column
  // 4 of an October report. The year must be compared as well as the month, or 900701 would match
  // July 1991 in column 4. An open discount overrides the net days: 910305 plus 10 days just
  // reaches 910315, so that invoice is Current at 2 percent.
  const PlaceCase cases[] = {
      {"net 30 into month 1", "910315", Entry(type::kInvoice, "   1", "910310", -1, {0, 0, 30}), 1},
      {"net 30 from late March into May", "910315",
       Entry(type::kInvoice, "   1", "910401", -1, {0, 0, 30}), 2},
      {"due day: the month after the invoice", "910315",
       Entry(type::kInvoice, "   1", "910320", -1, {0, 0, 0, 10}), 1},
      {"no terms: the invoice month", "910315", Entry(type::kInvoice, "   1", "910601", -1), 3},
      {"an earlier year is Current", "910315", Entry(type::kInvoice, "   1", "900701", -1), 0},
      {"beyond month 4 is Future", "910315", Entry(type::kInvoice, "   1", "910801", -1), 5},
      {"December report: January is month 1", "911215",
       Entry(type::kInvoice, "   1", "911220", -1, {0, 0, 30}), 1},
      {"October report: February is month 4", "911015",
       Entry(type::kInvoice, "   1", "911231", -1, {0, 0, 45}), 4},
      {"October report: last October is Current", "911015",
       Entry(type::kInvoice, "   1", "901031", -1), 0},
      {"discount open: due at the invoice date", "910315",
       Entry(type::kInvoice, "   1", "910310", -1, {2, 10, 30}), 0, 2},
      {"discount open to the report date", "910315",
       Entry(type::kInvoice, "   1", "910305", -1, {2, 10, 30}), 0, 2},
      {"discount run out: by net days", "910315",
       Entry(type::kInvoice, "   1", "910304", -1, {2, 10, 30}), 1},
      {"debit adjustment note has terms", "910315",
       Entry(type::kDebitAdjustment, " DEBIT", "910401", 1, {0, 0, 30}, "D1"), 2},
      {"N.S.F. check: Current, no discount", "910315",
       Entry(type::kNsfCheck, "   999", "910601", -1, {2, 10, 30}), 0},
      {"credit adjustment note: Current, no discount", "910315",
       Entry(type::kCreditAdjustment, " DEBIT", "910601", -1, {2, 10, 30}, "D2"), 0},
  };
  for (const PlaceCase& c : cases) {
    CashPlacement placed = PlaceCashItem(CashMonthPlan::From(c.reportDate), c.lead, c.reportDate);
    EXPECT_EQ(placed.column, c.column) << c.what;
    EXPECT_DOUBLE_EQ(placed.percent, c.percent) << c.what;
  }
}

TEST(CashRequirement, OpenItemsOnTheReportDate) {
  std::vector<OpenItem> items = CollectCashItems(
      Chain({Entry(type::kInvoice, "   100", "910301", -500),
             Entry(type::kPayment, "   100", "910310", 200),
             Entry(type::kPayment, "   100", "910320", 300),  // after the report date
             Entry(type::kDebitAdjustment, " DEBIT", "910302", 80, {}, "    D1"),
             Entry(type::kPayment, " DEBIT", "910303", -30, {}, "    D1"),
             Entry(type::kNsfCheck, "   777", "910304", -60),
             Entry(type::kPayment, "   777", "910305", 60)}),
      "910315");
  ASSERT_EQ(items.size(), 3u);
  // -500 plus the 200 paid by the report date; the 300 of 910320 is left out. Amounts here keep
  // the ledger's sign, unlike the balances of the discount lines.
  EXPECT_DOUBLE_EQ(items[0].amount, -300);
  EXPECT_EQ(items[0].leadRecord, 2);
  // The debit note's 80 less the -30 posted under the same reference, D1.
  EXPECT_DOUBLE_EQ(items[1].amount, 50);
  EXPECT_EQ(items[1].lead.entryType, type::kDebitAdjustment);
  // The returned check and its payment cancel out, yet the item stays in the list with amount 0,
  // which is why three items are expected.
  EXPECT_DOUBLE_EQ(items[2].amount, 0);
}

// Every vendor balance is spent in a column or assumed as discount: the sum of the vendors'
// balances is the Totals balance plus the discount applied.
TEST(CashRequirement, VendorBalancesAreTheTotalsPlusTheDiscountApplied) {
  const std::string reportDate = "911115";
  CashMonthPlan plan = CashMonthPlan::From(reportDate);
  const std::vector<std::vector<LedgerEntry>> vendors = {
      {Entry(type::kInvoice, "   100", "911110", -1234.57, {2, 10, 30}),
       Entry(type::kInvoice, "   101", "911001", -99.99, {1.5f, 10, 30}),
       Entry(type::kPayment, "   101", "911020", 33.33)},
      {Entry(type::kInvoice, "   200", "911114", -333.33, {3, 15, 0, 10}),
       Entry(type::kDebitAdjustment, " DEBIT", "911101", 45.45, {}, "    D1"),
       Entry(type::kNsfCheck, "   900", "911102", -12.34)},
      {Entry(type::kInvoice, "   300", "920301", -10)},  // after the report date: no items
  };
  // Both run and assumed are handed to CashLineOf for vendor after vendor and gather the sums of
  // the whole report, so they must be declared outside the loop. The returned totals belong to one
  // vendor.
  CashTotals run;
  CashDiscounts assumed{};
  double balances = 0;
  for (const auto& entries : vendors) {
    CashTotals vendor = CashLineOf(plan, Chain(entries), reportDate, run, assumed);
    balances += vendor.balance;
  }
  // The start value must be 0.0: with a plain 0 the sum would be held in an int and lose its cents
  // at every step.
  double discount = std::accumulate(assumed.begin(), assumed.end(), 0.0);
  // Only invoices 100 and 200 are still within their discount days on 911115; the discount on 101
  // ended on 911011. The sum is -(2469.14 + 999.99) / 100 = -34.6913, negative like the invoices,
  // and the tight tolerance requires that it isn't rounded to cents.
  EXPECT_NEAR(discount, -(2 * 1234.57 + 3 * 333.33) / 100, 1e-9);
  // The discount has fractions of a cent, so this tolerance leaves room for about one cent of
  // rounding between the two sides.
  EXPECT_NEAR(balances, run.balance + discount, 0.011);
  EXPECT_NEAR(run.balance, std::accumulate(run.columns.begin(), run.columns.end(), 0.0), 0.005);
}

}  // namespace
