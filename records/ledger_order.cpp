// The two insertion rules of the vendor ledger chain.
#include "records/ledger_order.h"

namespace records {

ChainStep NextChainStep(const LedgerEntry& entry, ChainOrder order,
                        std::string_view invoiceNumber, std::string_view referenceNumber) {
  if (order == ChainOrder::kInvoiceOnly)
    return CompareKeys(entry.invoiceNumber, invoiceNumber) > 0 ? ChainStep::kStop
                                                                : ChainStep::kAfter;
  // This test comes before any key is compared, so a removed entry can neither end the walk nor
  // move the insertion point.
  if (entry.IsRemoved()) return ChainStep::kPassOver;
  if (invoiceNumber != kDebitNoteInvoice)
    return CompareKeys(invoiceNumber, entry.invoiceNumber) < 0 ? ChainStep::kStop
                                                               : ChainStep::kAfter;
  // With debit notes 10 and 20 on the chain, a new 15 stops at 20, while a second 20 goes behind
  // the first. An entry whose invoice number sorts above " DEBIT" stops it as well.
  int c = CompareKeys(entry.invoiceNumber, kDebitNoteInvoice);
  if (c < 0 || (c == 0 && CompareKeys(referenceNumber, entry.referenceNumber) >= 0))
    return ChainStep::kAfter;
  return ChainStep::kStop;
}

}  // namespace records
