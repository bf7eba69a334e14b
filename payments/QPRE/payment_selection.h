// The selection of a cash disbursement preparation (QPRE): the open items of the vendors in
// a code range and a currency, as QPREIV holds them, and the amounts proposed for them.
//
// Items: along each vendor's chain (removed entries passed over, amounts with their sign
// turned) an invoice, a debit note of a new reference or a returned check of a new invoice
// starts an item, every other entry adds to it. An item dated after the due-date limit is
// left out with its entries. An invoice's discount is its percentage (4 places) of the
// amount when the entry's date plus its discount days plus 15 days falls after the check
// date. Items with nothing open are dropped; the rest are sorted by vendor and invoice with
// each vendor's debit notes after its invoices.
//
// Proposal (auto-apply): an invoice with a discount, or due by the limit (its net days, else
// its due day of the following month, else always), is paid: the discount taken, the rest in
// cash less what the vendor's debit notes cover; the notes then show what was used. Rows
// neither discounted, due nor used are dropped.
//
//   std::vector<SelectionItem> items = VendorItems(vendor, chain, limits);
//   SelectionTotals t = AutoApply(items, limits.dueLimit);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/ledger_chain.h"
#include "records/payment_work_files.h"

namespace payments {

struct SelectionLimits {
  std::string dueLimit;   // yymmdd
  std::string checkDate;  // yymmdd
};

// The run's vendors: a code range and a currency letter ("A" all).
struct VendorRange {
  std::string startCode, endCode, currency = "A";
};

// A row with the terms of its invoice entry, which the proposal needs.
struct SelectionItem {
  records::PaymentSelectionRow row;
  std::string entryDate;  // yymmdd of the item's first entry
  std::int16_t netDays = 0, dueDayOfMonth = 0;
};

std::vector<SelectionItem> VendorItems(const records::VendorRecord& vendor,
                                       const std::vector<records::ChainedEntry>& chain,
                                       const SelectionLimits& limits);

// Drops the items with nothing open and sorts the rest (debit notes after the invoices).
void SortSelection(std::vector<SelectionItem>& items);

struct SelectionTotals {
  double cashRequired = 0;   // cash over the invoice rows
  double unappliedDebit = 0; // notes' used amounts less the debit applied to invoices
};
SelectionTotals AutoApply(std::vector<SelectionItem>& items, const std::string& dueLimit);

// The whole build over APINDEX (2) in key order, APINDEX, APVEND and APBKET locked whole for
// it: the cash vendor, deleted entries, codes outside the range and vendors of another
// currency are passed over; each vendor's chain read once. working is told each vendor and
// invoice ("Working on vendor [      ] invoice [      ]"). Sorted, not yet proposed.
std::vector<SelectionItem> BuildSelection(
    const VendorRange& range, const SelectionLimits& limits,
    const std::function<void(const std::string&, const std::string&)>& working = {});

// The bank's balance at the check date: over the bank account's budget slots of the division
// and profit centre, the period before P (the opening balance for P = 1; nothing carried in
// periods 1, 13 and 25 for an account not of the balance sheet), and every entry of period
// P's batch chain dated on or before the check date. GLINDEX, GLACCTS and GLBUDGET open.
double BankBalance(const std::string& bankAccount, const std::string& division,
                   const std::string& profitCenter, int period, const std::string& checkDate);
SelectionTotals TotalsOf(const std::vector<records::PaymentSelectionRow>& rows);

}  // namespace payments
