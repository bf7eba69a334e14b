// VisitOpenItems: one vendor's open items from its ledger chain in APBKET (file 5). The
// chain is ordered by invoice number (debit notes by reference), so an invoice is followed
// by the payments, adjustments and discounts that bear its number, and a debit note,
// overpayment or deposit (" DEBIT") by the entries that apply it. Each opening entry (an
// invoice, a new " DEBIT" reference, an N.S.F. check of another number) closes the item
// being built and starts the next; an item within 0.009 of zero is dropped. Entries after
// the report date, removed entries (type 9) and entries of another vendor are skipped;
// itemKinds and divisionChoice choose the items. Amounts in a currency other than
// countryCode are converted at closingRate.
//
// Each item goes to the visitor as it is closed (valid for the call), so that the walk
// decodes every entry once and keeps none.
//
//   VisitOpenItems(options, "U", vendor, [&](const OpenItem& item) {
//     amounts.push_back(item.amount);
//   });
#pragma once

#include <functional>
#include <string>

#include "records/vendor_records.h"
#include "reports/aging/aging_types.h"

using OpenItemVisitor = std::function<void(const OpenItem& item)>;

void VisitOpenItems(const AgingOptions& options, const std::string& countryCode,
                    const records::VendorRecord& vendor, const OpenItemVisitor& visit);
