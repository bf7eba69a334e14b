// A company's vendor ledger as a plain-text journal of double-entry transactions, for the
// benchmark that sets a report against a general-purpose ledger program over the same
// entries. Each live entry of APBKET becomes one transaction: its amount to the vendor's
// payables account, the other side to the bank (payments) or to purchases.
//
//   1991/03/12 V00012 invoice 12
//       Payables:V00012    -123.45
//       Purchases
//
//   company::WriteLedgerJournal("/tmp/big", "/tmp/big.journal");
#pragma once

#include <string>

namespace company {

// false when the ledger cannot be read or the journal written.
bool WriteLedgerJournal(const std::string& dataDir, const std::string& journalPath);

}  // namespace company
