// The vendor ledger chain: the walk, the append and link, the look-ups and the balances.
#include "records/ledger_chain.h"

#include <algorithm>
#include <optional>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/damaged_file.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"

namespace records {
namespace {

// Does no check of its own: callers have the record number passed by ChainSteps or
// CheckRecordPointer first.
LedgerEntry ReadEntry(std::int16_t record) {
  std::string bytes;
  platform::GetRecord(kVendorLedgerFile, record, bytes);
  return LedgerEntry::Decode(bytes);
}

// Visits the chain from head in order (checked by ChainSteps); visit returns false to stop.
// False when the walk stopped at a damaged pointer or a loop.
template <typename Visit>
bool ForEachInChain(std::int16_t head, std::int16_t count, Visit visit) {
  // The steps remember the records visited, so each walk needs a fresh object; a second walk with
  // the same one would look like a loop.
  ChainSteps steps(head, count);
  for (std::int16_t r = head; r != 0;) {
    if (!steps.Allows(r)) return false;
    LedgerEntry e = ReadEntry(r);
    // Taken before the visit, so the walk doesn't depend on what the visit leaves in e.
    std::int16_t next = e.nextEntry;
    if (!visit(r, e)) return true;  // a visit may take e over
    r = next;
  }
  return true;
}

// An empty chain is whole without reading the ledger's count. A damaged count comes back negative
// and ends the walk before its first entry.
template <typename Visit>
bool ForEachInChain(std::int16_t head, Visit visit) {
  if (head == 0) return true;
  std::int16_t count = ReadCount16(kVendorLedgerFile);
  return count >= 0 && ForEachInChain(head, count, visit);
}

// The same over a chain read before.
template <typename Visit>
bool ForEachInChain(const VendorChain& chain, Visit visit) {
  // As in the walk over the file, a visit that stops early yields true; only a walk to the end
  // reports whether the chain was read whole.
  for (const ChainedEntry& c : chain.entries)
    if (!visit(c.record, c.entry)) return true;
  return chain.whole;
}

// Entries read one by one before the rest of a long chain comes from a copy of the ledger.
constexpr std::size_t kEntriesReadSingly = 256;


// An ordinary number exists only through a live invoice entry. Under kDebitNoteInvoice any live
// entry will do when posting, otherwise only an invoice or a credit adjustment.
bool MakesInvoiceExist(const LedgerEntry& e, const ChainQuery& q) {
  if (e.IsRemoved() || e.invoiceNumber != q.invoiceNumber) return false;
  if (q.invoiceNumber != kDebitNoteInvoice) return e.entryType == entry_type::kInvoice;
  return q.existence == InvoiceExistence::kPosting || e.entryType == entry_type::kInvoice ||
         e.entryType == entry_type::kCreditAdjustment;
}

// Gathers everything a posting needs in one pass: whether the invoice exists, an entry to copy
// from, the deposit numbers, the debit note and the place to link. Since NextChainStep can end the
// pass, all results cover only the entries up to and including the stopping one.
template <typename Chain>
ChainPosition Walk(const Chain& chain, const ChainQuery& query) {
  ChainPosition at;
  at.whole = ForEachInChain(chain, [&](std::int16_t r, const LedgerEntry& e) {
    if (MakesInvoiceExist(e, query)) {
      // There is no stop at a match, so division and profit centre come from the last matching
      // entry visited.
      at.invoiceExists = true;
      at.division = e.division;
      at.profitCenter = e.profitCenter;
    }
    // 0 can mean "none yet" because record 1 is the ledger's header; the first live entry of the
    // invoice therefore stays the template.
    if (!e.IsRemoved() && e.invoiceNumber == query.invoiceNumber && at.templateRecord == 0) {
      at.templateRecord = r;
      at.templateEntry = e;
    }
    if (e.invoiceNumber == kDebitNoteInvoice) {
      // The number is in characters 3 to 6 of the reference: "XX0012" gives 12. Removed entries
      // count as well, so their numbers aren't taken as free.
      at.largestDepositNumber =
          std::max(at.largestDepositNumber, static_cast<int>(Val(e.referenceNumber.substr(2, 4))));
      if (!query.debitNoteUse.empty() && !e.IsRemoved() && at.debitNoteRecord == 0 &&
          e.referenceNumber == query.debitNoteUse) {
        at.debitNoteRecord = r;
        at.debitNoteEntry = e;
      }
    }
    ChainStep step = NextChainStep(e, query.order, query.invoiceNumber, query.referenceNumber);
    // Each kAfter moves the place one entry on. If none comes, insertAfter keeps its starting
    // value and the new entry goes to the head.
    if (step == ChainStep::kAfter) at.insertAfter = r;
    return step != ChainStep::kStop;
  });
  // A debit note found by its reference overrides the sorted place: the new entry is linked
  // directly behind it.
  if (at.debitNoteRecord > 0) at.insertAfter = at.debitNoteRecord;
  return at;
}

// Uses the posting rule of MakesInvoiceExist, so under kDebitNoteInvoice any live entry counts.
// The empty reference and debit note in the query play no part in that rule.
template <typename Chain>
InvoiceLookup Find(const Chain& chain, const std::string& invoiceNumber, InvoiceMatch taken) {
  const ChainQuery query{ChainOrder::kInvoiceThenReference, invoiceNumber, "",
                         InvoiceExistence::kPosting, ""};
  InvoiceLookup found;
  ForEachInChain(chain, [&](std::int16_t, const LedgerEntry& e) {
    if (MakesInvoiceExist(e, query)) {
      found = {true, e.division, e.profitCenter};
      // Without this stop, later matches overwrite found and the last one wins.
      if (taken == InvoiceMatch::kFirst) return false;
    }
    // The chain runs in ascending invoice number: no match lies beyond a greater one.
    return e.invoiceNumber <= invoiceNumber;
  });
  return found;
}

template <typename Chain>
double SumOfInvoice(const Chain& chain, const std::string& invoiceNumber) {
  double sum = 0;
  ForEachInChain(chain, [&](std::int16_t, const LedgerEntry& e) {
    // Rounding each amount before adding keeps stray fractions from building up: two entries of
    // 10.004 give 20.00, where the rounded sum would be 20.01.
    if (!e.IsRemoved() && e.invoiceNumber == invoiceNumber) sum += RoundAmount(e.entryAmount, 2);
    return true;
  });
  // The walk's result isn't passed on: if it ends at a damaged pointer, this is the sum of the
  // entries before it.
  return sum;
}

// Same rounding per entry as SumOfInvoice, so the balances of a vendor's invoices add up to this
// one.
template <typename Chain>
double SumOfChain(const Chain& chain) {
  double sum = 0;
  ForEachInChain(chain, [&](std::int16_t, const LedgerEntry& e) {
    if (!e.IsRemoved()) sum += RoundAmount(e.entryAmount, 2);
    return true;
  });
  return sum;
}

template <typename Chain>
std::vector<ChainedEntry> LiveEntries(const Chain& chain) {
  std::vector<ChainedEntry> entries;
  // An entry read from the file is moved into the list; one of a chain in hand is copied.
  ForEachInChain(chain, [&](std::int16_t r, auto&& e) {
    // From a chain in hand e arrives const, and moving a const entry falls back to a copy, which
    // leaves the chain intact. Declaring the parameter const would turn the file case into a copy
    // too.
    if (!e.IsRemoved()) entries.push_back({r, std::move(e)});
    return true;
  });
  return entries;
}
}  // namespace

// The count is read only when there is a chain to follow; head 0 needs no access to the ledger.
ChainSteps::ChainSteps(std::int16_t head)
    : ChainSteps(head, head == 0 ? std::int16_t{0} : ReadCount16(kVendorLedgerFile)) {}

ChainSteps::ChainSteps(std::int16_t head, std::int16_t count) : head_(head), count_(count) {}

// To be asked once per step, before the record is read, and in chain order. As no record passes
// twice, a walk ends after at most count_ entries even if the links form a circle.
bool ChainSteps::Allows(std::int16_t record) {
  if (count_ < 0) return false;  // the count itself was damaged (raised when read)
  // Record 1 is the header, so entries run from 2 to count + 1: with a count of 5, records 2 to 6
  // are valid.
  if (record < 2 || record > count_ + 1) {
    // Only a damaged pointer pays for the text that names it.
    std::string heldBy = previous_ == 0 ? "the vendor's ledger head"
                                        : "the next entry of record " + std::to_string(previous_);
    return CheckRecordPointer(kVendorLedgerFile, record, count_, heldBy, false);
  }
  // Sized so that the record number itself is the index: a count of 5 needs places 0 to 6, hence
  // the 2 added.
  if (visited_.empty()) visited_.resize(static_cast<std::size_t>(count_) + 2);
  if (visited_[static_cast<std::size_t>(record)]) {
    return RaiseDamagedFile(kVendorLedgerFile, "the chain from record " + std::to_string(head_) +
                                                   " loops back to record " +
                                                   std::to_string(record));
  }
  visited_[static_cast<std::size_t>(record)] = true;
  // Set only after a record has passed, so a later message names the entry that holds the bad
  // pointer.
  previous_ = record;
  return true;
}

// Reads the ledger anew on each call; the overload below works on entries already in memory and
// does no file access.
ChainPosition WalkLedgerChain(std::int16_t ledgerHead, const ChainQuery& query) {
  return Walk(ledgerHead, query);
}
ChainPosition WalkLedgerChain(const VendorChain& chain, const ChainQuery& query) {
  return Walk(chain, query);
}

VendorChain ReadVendorChain(std::int16_t vendorRecord) {
  VendorChain chain;
  chain.vendorRecord = vendorRecord;
  // The undecoded bytes are kept beside the decoded vendor because RefreshVendorChain compares
  // them to see whether the record has changed.
  platform::GetRecord(kVendorFile, vendorRecord, chain.vendorBytes);
  chain.vendor = VendorRecord::Decode(chain.vendorBytes);
  std::int16_t count = ReadCount16(kVendorLedgerFile);
  chain.whole = count >= 0;
  // With a damaged count the vendor is still filled in, but there are no entries and whole is
  // false, so the next refresh reads everything again.
  if (!chain.whole) return chain;
  chain.ledgerCount = count;
  std::optional<platform::ReadSnapshot> copy;
  chain.whole = ForEachInChain(chain.vendor.ledgerHead, count, [&](std::int16_t r,
                                                                   const LedgerEntry& e) {
    chain.entries.push_back({r, e});
    // The equality makes this happen once, at the 256th entry. The copy is declared outside the
    // walk so that it lasts for all the reads that follow and is released on return.
    if (chain.entries.size() == kEntriesReadSingly)
      copy.emplace(std::initializer_list<int>{kVendorLedgerFile});
    return true;
  });
  return chain;
}

// True means the chain in hand still holds, false that it was read again; in both cases the caller
// goes on with chain, and whole tells whether it is complete. The test looks at the vendor record
// and at what was appended to the ledger, not at older entries.
bool RefreshVendorChain(VendorChain& chain) {
  std::string vendorBytes;
  platform::GetRecord(kVendorFile, chain.vendorRecord, vendorBytes);
  std::int16_t count = ReadCount16(kVendorLedgerFile);
  bool current = chain.whole && vendorBytes == chain.vendorBytes && count >= chain.ledgerCount;
  if (current && count > chain.ledgerCount) {
    std::string appended;
    // Reads just the entries added since. With a known count of 10 and a new one of 12 these are
    // records 12 and 13, and record 12 starts after 11 records.
    platform::ReadFileBytes(kVendorLedgerFile,
                            static_cast<std::int64_t>(chain.ledgerCount + 1) * kLedgerRecordLength,
                            static_cast<std::size_t>(count - chain.ledgerCount) * kLedgerRecordLength,
                            appended);
    // Entries appended for other vendors don't matter; the first one of this vendor ends the loop
    // and forces a new read.
    for (std::size_t at = 0; current && at < appended.size(); at += kLedgerRecordLength)
      current = LedgerEntry::Decode(std::string_view(appended).substr(at, kLedgerRecordLength))
                    .vendorCode != chain.vendor.vendorCode;
  }
  if (!current) {
    chain = ReadVendorChain(chain.vendorRecord);
    return false;
  }
  // Moves the mark forward, so the next refresh doesn't look through the same entries again.
  chain.ledgerCount = count;
  return true;
}

// Lets the file version below do the writing, then makes the same change in memory. In a chain 2,
// 5, 3 with a count of 5, inserting after 5 gives record 7: 5 now points to 7 and 7 to 3.
std::int16_t InsertLedgerEntry(VendorChain& chain, LedgerEntry entry, std::int16_t insertAfter) {
  // Must be saved first: the call below may replace the vendor's head, and the choice of place
  // depends on the old one.
  std::int16_t oldHead = chain.vendor.ledgerHead;
  std::int16_t record = InsertLedgerEntry(chain.vendorRecord, chain.vendor, entry, insertAfter);
  if (record == 0) return 0;
  auto& entries = chain.entries;
  auto previous = std::find_if(entries.begin(), entries.end(),
                               [&](const ChainedEntry& c) { return c.record == insertAfter; });
  // Repeats the condition under which the file version links behind an entry; in the other cases
  // the new entry is the head.
  bool afterPrevious = oldHead != 0 && insertAfter > 0 && previous != entries.end();
  auto at = afterPrevious ? previous + 1 : entries.begin();
  // The file version set the link in its own copy of entry, so it has to be worked out here again.
  entry.nextEntry = at == entries.end() ? 0 : at->record;
  // Comes before the insertion, which can move the vector's storage and leave previous dangling.
  if (afterPrevious) previous->entry.nextEntry = record;
  entries.insert(at, {record, entry});
  // Without these two updates the next refresh would take our own insertion for an outside change
  // and read the chain again.
  chain.vendorBytes = chain.vendor.Encode();
  chain.ledgerCount = static_cast<std::int16_t>(record - 1);
  return record;
}

// Writes in the order entry, count, link, vendor. Returns the new record number, or 0 if nothing
// was written; vendor is changed in place when the new entry becomes the head.
std::int16_t InsertLedgerEntry(std::int16_t vendorRecord, VendorRecord& vendor, LedgerEntry entry,
                               std::int16_t insertAfter) {
  std::string header;
  platform::GetRecord(kVendorLedgerFile, 1, header);
  std::int16_t count = ReadCount16(kVendorLedgerFile);
  // A damaged count or pointer (raised by the checks) leaves everything as it was.
  if (count < 0 ||
      !CheckRecordPointer(kVendorLedgerFile, vendor.ledgerHead, count,
                          "the ledger head of vendor " + TrimRight(vendor.vendorCode)) ||
      !CheckRecordPointer(kVendorLedgerFile, insertAfter, count, "the entry to link after")) {
    return 0;
  }
  // The new entry is record count + 2, and the chain's pointers are int16: with 32766
  // entries the next one would lie at record 32768, which no pointer can name.
  if (count >= 32766) {
    // A full ledger ends the program with the reason; nothing of the entry is written.
    platform::RaiseRunTimeError(platform::error_code::kOverflow,
                                "APBKET holds " + std::to_string(count) +
                                    " entries, the most its record pointers can reach");
    return 0;
  }
  // The header takes record 1, so count entries end at count + 1: an empty ledger puts its first
  // entry in record 2.
  std::int16_t record = static_cast<std::int16_t>(count + 2);

  LedgerEntry previous;
  // With no chain yet, insertAfter is ignored and the entry stands alone.
  if (vendor.ledgerHead == 0) {
    entry.nextEntry = 0;
  } else if (insertAfter > 0) {
    // Kept for the second write below, which changes only the link of this entry.
    previous = ReadEntry(insertAfter);
    entry.nextEntry = previous.nextEntry;
  } else {
    entry.nextEntry = vendor.ledgerHead;
  }
  // The entry before the count that takes it in, so that a stop between the two leaves an
  // entry nobody counts rather than a count past the end of the file.
  platform::PutRecord(kVendorLedgerFile, record, entry.Encode());
  platform::PutRecord(kVendorLedgerFile, 1,
                      EncodeLedgerCount(static_cast<std::int16_t>(count + 1), header));
  // Entry and count go out before anything points to them. A stop after this leaves an entry that
  // is counted but not linked, not a link to a record that isn't there.
  platform::Flush(kVendorLedgerFile);

  if (vendor.ledgerHead != 0 && insertAfter > 0) {
    previous.nextEntry = record;
    platform::PutRecord(kVendorLedgerFile, insertAfter, previous.Encode());
  } else {
    vendor.ledgerHead = record;
  }
  // Written even when the head is unchanged, so changes the caller made to vendor beforehand are
  // saved with the entry.
  platform::PutRecord(kVendorFile, vendorRecord, vendor.Encode());
  return record;
}

// The numbers come in chain order, not in file order. With a damaged chain the list ends before
// the bad pointer.
std::vector<std::int16_t> ChainRecords(std::int16_t ledgerHead, bool includeRemoved) {
  std::vector<std::int16_t> records;
  ForEachInChain(ledgerHead, [&](std::int16_t r, const LedgerEntry& e) {
    if (includeRemoved || !e.IsRemoved()) records.push_back(r);
    return true;
  });
  return records;
}

InvoiceLookup FindInvoice(std::int16_t ledgerHead, const std::string& invoiceNumber,
                          InvoiceMatch taken) {
  return Find(ledgerHead, invoiceNumber, taken);
}
InvoiceLookup FindInvoice(const VendorChain& chain, const std::string& invoiceNumber,
                          InvoiceMatch taken) {
  return Find(chain, invoiceNumber, taken);
}

// 0 can mean a settled invoice as well as one with no entries; FindInvoice tells these apart.
double InvoiceBalance(std::int16_t ledgerHead, const std::string& invoiceNumber) {
  return SumOfInvoice(ledgerHead, invoiceNumber);
}
double InvoiceBalance(const VendorChain& chain, const std::string& invoiceNumber) {
  return SumOfInvoice(chain, invoiceNumber);
}

double VendorLedgerBalance(std::int16_t ledgerHead) { return SumOfChain(ledgerHead); }
double VendorLedgerBalance(const VendorChain& chain) { return SumOfChain(chain); }

// Removed entries are left out, so a nextEntry in the result may name a record that isn't in the
// list.
std::vector<ChainedEntry> ChainEntries(std::int16_t ledgerHead) { return LiveEntries(ledgerHead); }
std::vector<ChainedEntry> ChainEntries(const VendorChain& chain) { return LiveEntries(chain); }

}  // namespace records
