// The lines of the vendor inquiry's ledger display for a date range. The vendor's chain,
// ordered by invoice number, falls into groups: the run of entries of one invoice, or of one
// credit (invoice number "CREDIT", grouped by its reference number). A group is listed when
// it has an entry in the range or was still open when the range began: its entries up to
// the end date, then its balance. Removed entries (type 9) neither show nor split a group.
//
//   LedgerListing l = ListLedgerGroups(records::ChainEntries(head), "920301", "920331");
#pragma once

#include <string>
#include <vector>

#include "records/ledger_chain.h"

namespace qvew {

struct LedgerLine {
  bool groupBalance = false;  // the group's balance line, else one entry
  records::LedgerEntry entry;
  double amount = 0;  // the entry's amount or the group's balance, rounded to 2 decimals
};

struct LedgerListing {
  std::vector<LedgerLine> lines;
  double total = 0;  // every entry up to the end date
};

LedgerListing ListLedgerGroups(const std::vector<records::ChainedEntry>& chain,
                               const std::string& start, const std::string& end);

}  // namespace qvew
