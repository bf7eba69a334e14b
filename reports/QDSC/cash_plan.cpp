// The projected cash requirement of one vendor.
#include "reports/QDSC/cash_plan.h"

#include "lib/frame/common_functions.h"
#include "reports/aging/item_aging.h"

namespace {

namespace type = records::entry_type;
using records::kDebitNoteInvoice;

// Turns a vendor's ledger chain into amounts by due month. CashLineOf lets CollectCashItems join
// the entries into open items, asks PlaceCashItem for the column and discount of each, and adds
// the outcome to the vendor's line and the caller's totals. The plan and the report date passed
// along must belong together, because columns come from the one and discount deadlines from the
// other. Dates are compared year first, as text or as a number such as 911015.
double DateNumber(const CalendarDay& d) { return d.year * 10000.0 + d.month * 100.0 + d.day; }

void AddRounded(double& sum, double amount) { sum = RoundAmount(sum + amount, 2); }

}  // namespace

CashMonthPlan CashMonthPlan::From(const std::string& reportDate) {
  CalendarDay month = CalendarDay::Of(reportDate);
  CashMonthPlan plan;
  // NextMonth carries the year along: a report date of 911115 gives months 11, 12, 1, 2, 3 and
  // years 91, 91, 92, 92, 92.
  for (std::size_t k = 0; k < 5; ++k) {
    plan.months[k] = month.month;
    plan.years[k] = month.year;
    month.NextMonth();
  }
  return plan;
}

std::vector<OpenItem> CollectCashItems(const std::vector<records::ChainedEntry>& chain,
                                       const std::string& reportDate) {
  std::vector<OpenItem> items;
  std::string previousInvoice, previousReference;
  for (const records::ChainedEntry& chained : chain) {
    const records::LedgerEntry& e = chained.entry;
    // Skipped before the previous keys are touched, so a later-dated entry does not cut an item in
    // two.
    if (e.entryDate > reportDate) continue;
    const bool debitNote = e.invoiceNumber == kDebitNoteInvoice;
    const bool opens = e.entryType == type::kInvoice ||
                       (debitNote && e.referenceNumber != previousReference) ||
                       (e.invoiceNumber != previousInvoice && e.entryType == type::kNsfCheck);
    if (opens) {
      items.push_back({e.entryAmount, chained.record, e});
    } else if (!items.empty() && (e.invoiceNumber == previousInvoice ||
                                  (debitNote && e.referenceNumber == previousReference))) {
      // Only the entry just before is remembered, so an item's entries must stand together in the
      // chain. One that neither opens an item nor matches that key is dropped.
      items.back().amount += e.entryAmount;
    }
    // Debit notes share one invoice number; clearing it here leaves the reference to tell them
    // apart.
    previousInvoice = debitNote ? "" : e.invoiceNumber;
    previousReference = debitNote ? e.referenceNumber : "";
  }
  return items;
}

CashPlacement PlaceCashItem(const CashMonthPlan& plan, const records::LedgerEntry& lead,
                            const std::string& reportDate) {
  CashPlacement placed;
  if (!ItemHasTerms(lead)) return placed;
  const int discountDays = lead.discountDays;
  CalendarDay due = CalendarDay::Of(lead.entryDate);
  if (discountDays > 0) {
    CalendarDay deadline = due;
    deadline.AdvanceDays(discountDays);
    // The deadline day itself still counts: an entry of 911010 with 10 discount days is open up to
    // 911020. The item then keeps its entry date as due date.
    placed.discountOpen = DateNumber(deadline) >= Val(reportDate);
  }
  if (!placed.discountOpen) {
    // Net days win over a due day of the month. On report date 911015, an entry of 910920 with net
    // 30 is due 911020 and Current; with net 60 it is due 911119 and falls in column 1.
    if (lead.netDays > 0)
      due.AdvanceDays(lead.netDays);
    else if (lead.dueDayOfMonth != 0)
      due.NextMonth();
  }
  const int y0 = plan.years[0], m0 = plan.months[0];
  if (due.year < y0 || (due.year == y0 && due.month <= m0)) {
    placed.column = kCashCurrent;
  } else {
    // Future stands unless one of the four months matches both year and month.
    placed.column = kCashFuture;
    for (int k = 1; k <= 4; ++k)
      if (due.year == plan.years[k] && due.month == plan.months[k]) placed.column = k;
  }
  if (placed.discountOpen && discountDays > 0 && lead.discountPercent > 0)
    placed.percent = lead.discountPercent;
  return placed;
}

CashTotals CashLineOf(const CashMonthPlan& plan, const std::vector<records::ChainedEntry>& chain,
                      const std::string& reportDate, CashTotals& run, CashDiscounts& assumed) {
  CashTotals vendor;
  for (const OpenItem& item : CollectCashItems(chain, reportDate)) {
    double x = RoundAmount(item.amount, 2);
    vendor.balance += x;
    // A settled item, such as an invoice of -100.00 with a payment of 100.00, has nothing to
    // place.
    if (RoundAmount(x, 2) == 0) continue;
    CashPlacement placed = PlaceCashItem(plan, item.lead, reportDate);
    const auto column = static_cast<std::size_t>(placed.column);
    if (placed.percent > 0) {
      // Must come before x is reduced: -200.00 at 2 percent puts -4.00 in assumed and leaves
      // -196.00 for the column.
      assumed[column] += placed.percent * x / 100;
      x = (100 - placed.percent) * x / 100;
    }
    AddRounded(vendor.columns[column], x);
    AddRounded(run.columns[column], x);
    AddRounded(run.balance, x);
  }
  return vendor;
}
