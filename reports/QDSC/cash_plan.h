// The projected cash requirement of one vendor: its open items on the report date spread
// over Current (due in the report month or before), the four months after it and Future.
// An item whose early-payment discount is still open counts at the discounted amount, and
// the discount so assumed is totalled apart.
//
//   CashMonthPlan plan = CashMonthPlan::From("911015");  // Oct 91; Nov, Dec 91, Jan, Feb 92
//   CashTotals run;
//   CashDiscounts assumed{};
//   CashTotals vendor = CashLineOf(plan, records::ChainEntries(head), "911015", run, assumed);
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/ledger_chain.h"
#include "reports/aging/aging_types.h"

// The report month and the four months after it, each with its two-digit year (counted on
// past 99 at a year's wrap).
struct CashMonthPlan {
  std::array<int, 5> months{}, years{};  // [0] the report month, [1]-[4] months 1 to 4

  static CashMonthPlan From(const std::string& reportDate);
};

enum CashColumn { kCashCurrent = 0, kCashFuture = 5 };  // months 1 to 4 are columns 1 to 4

struct CashTotals {
  double balance = 0;
  std::array<double, 6> columns{};  // Current, months 1 to 4, Future
};
using CashDiscounts = std::array<double, 6>;

// The vendor's items, each with its amount as stored (invoices negative) and its first
// entry: an invoice, a debit note (" DEBIT" of a new reference) or an N.S.F.
// check of a new number opens an item; the entries with its number (or reference) that
// follow are added to it. Entries dated after the report date are left out.
std::vector<OpenItem> CollectCashItems(const std::vector<records::ChainedEntry>& chain,
                                       const std::string& reportDate);

struct CashPlacement {
  int column = kCashCurrent;
  bool discountOpen = false;
  double percent = 0;  // the discount assumed, 0 when none
};

// Where an item falls: by its discount deadline (entry date + discount days, open when on
// or after the report date: the item is due at its entry date), else by its due date (entry
// date + net days, or the month after the entry's for a due day of the month, or the entry
// date itself). Items without terms (an N.S.F. check, a " DEBIT" of another type) are
// Current, without discount.
CashPlacement PlaceCashItem(const CashMonthPlan& plan, const records::LedgerEntry& lead,
                            const std::string& reportDate);

// The vendor's columns and balance; each placed item is added to run and its discount to
// assumed.
CashTotals CashLineOf(const CashMonthPlan& plan, const std::vector<records::ChainedEntry>& chain,
                      const std::string& reportDate, CashTotals& run, CashDiscounts& assumed);
