// The order of a vendor's ledger chain: the rule by which a walk from ledgerHead decides,
// entry by entry, where a new entry goes. Two rules are in use:
//
//   kInvoiceThenReference  the invoice posting (QPST): removed entries (type 9) are passed
//                          over; entries in ascending invoiceNumber, equal numbers in posting
//                          order, and debit notes (" DEBIT") among themselves in ascending
//                          referenceNumber. The new entry goes after the last live entry
//                          that does not sort after it.
//   kInvoiceOnly           the payment programs (QPRE, QPAY) and the manual purchase (QMAN):
//                          the new entry goes after the last entry, removed ones included,
//                          whose invoiceNumber is not greater than its own.
//
//   ChainStep s = NextChainStep(entry, ChainOrder::kInvoiceThenReference, "   150", "");
#pragma once

#include <string_view>

#include "lib/index/index_area.h"
#include "records/ledger_records.h"

namespace records {

enum class ChainOrder { kInvoiceThenReference, kInvoiceOnly };

enum class ChainStep {
  kPassOver,  // neither before nor after the new entry (a removed entry in the first rule)
  kAfter,     // the new entry goes after this one: it becomes the insertion point
  kStop,      // the new entry goes before this one: the walk ends
};

ChainStep NextChainStep(const LedgerEntry& entry, ChainOrder order,
                        std::string_view invoiceNumber, std::string_view referenceNumber);

}  // namespace records
