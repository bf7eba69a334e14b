// Grouping the ledger chain for the display.
#include "vendor/QVEW/ledger_groups.h"

#include "lib/frame/common_functions.h"

namespace qvew {
namespace {

// The result refers to a field of the entry, so it is valid only as long as the entry is.
const std::string& GroupKey(const records::LedgerEntry& e) {
  return e.invoiceNumber == "CREDIT" ? e.referenceNumber : e.invoiceNumber;
}

double Amount(const records::LedgerEntry& e) { return RoundAmount(e.entryAmount, 2); }

}  // namespace

LedgerListing ListLedgerGroups(const std::vector<records::ChainedEntry>& chain,
                               const std::string& start, const std::string& end) {
  LedgerListing listing;
  // These are pointers into the caller's chain, which must outlive the call; the listing itself
  // gets copies.
  std::vector<const records::LedgerEntry*> live;
  for (const records::ChainedEntry& c : chain) {
    if (!c.entry.IsRemoved()) live.push_back(&c.entry);
  }
  for (std::size_t first = 0; first < live.size();) {
    std::size_t after = first;
    while (after < live.size() && GroupKey(*live[after]) == GroupKey(*live[first])) ++after;

    // For 920301 to 920331, take an entry of -500 on 920215 and one of 200 on 920405. None is in
    // range, but before is -500, so the group is listed with the first entry and a balance of
    // -500.
    double balance = 0, before = 0;
    bool shown = false;
    for (std::size_t i = first; i < after; ++i) {
      const records::LedgerEntry& e = *live[i];
      const double amount = Amount(e);
      if (start <= e.entryDate && e.entryDate <= end) shown = true;
      if (e.entryDate <= end) {
        balance = RoundAmount(balance + amount, 2);
        // Groups that are not listed are added too, but theirs come to zero, so the total agrees
        // with the balances shown.
        listing.total = RoundAmount(listing.total + amount, 2);
      }
      if (e.entryDate < start) before = RoundAmount(before + amount, 2);
    }
    if (shown || before != 0) {
      for (std::size_t i = first; i < after; ++i) {
        if (live[i]->entryDate <= end) listing.lines.push_back({false, *live[i], Amount(*live[i])});
      }
      listing.lines.push_back({true, {}, balance});
    }
    // The first entry always matches its own key, so each round moves on by at least one entry and
    // the loop ends.
    first = after;
  }
  return listing;
}

}  // namespace qvew
