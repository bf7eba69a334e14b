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
#include <string>
#include <vector>

#include "records/ledger_chain.h"
#include "records/payment_work_files.h"

namespace payments {

struct SelectionLimits {
  std::string dueLimit;   // yymmdd
  std::string checkDate;  // yymmdd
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
SelectionTotals TotalsOf(const std::vector<records::PaymentSelectionRow>& rows);

}  // namespace payments
