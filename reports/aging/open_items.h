// CollectOpenItems: one vendor's open items from its ledger chain in APBKET (file 5). The
// chain is ordered by invoice number (debit notes by reference), so an invoice is followed
// by the payments, adjustments and discounts that bear its number, and a debit note,
// overpayment or deposit (" DEBIT") by the entries that apply it. Each opening entry (an
// invoice, a new " DEBIT" reference, an N.S.F. check of another number) closes the item
// being built and starts the next; an item within 0.009 of zero is dropped. Entries after
// the report date, removed entries (type 9) and entries of another vendor are skipped;
// itemKinds and divisionChoice choose the items. Amounts in a currency other than
// countryCode are converted at closingRate.
//
//   std::vector<OpenItem> items = CollectOpenItems(options, "U", vendor);
#pragma once

#include <string>
#include <vector>

#include "records/vendor_records.h"
#include "reports/aging/aging_types.h"

std::vector<OpenItem> CollectOpenItems(const AgingOptions& options, const std::string& countryCode,
                                       const records::VendorRecord& vendor);
