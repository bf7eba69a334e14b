// Walking and extending a vendor's chain in the vendor ledger APBKET (file 5): the one walk
// that every posting program uses (with its insertion rule, ledger_order.h), the append and
// link of a new entry, the invoice look-up and the balances.
//
// The caller holds APVEND and APBKET open; a posting holds both locked whole. Every pointer
// of a chain is checked against APBKET's count before it is followed, and a chain that
// loops is found: both are a damaged APBKET (lib/frame/damaged_file.h), so a reader stops
// there and says so, and a writer writes nothing.
//
//   ChainPosition at = WalkLedgerChain(vendor.ledgerHead, {ChainOrder::kInvoiceThenReference,
//                                                          "   100"});
//   if (!at.invoiceExists) InsertLedgerEntry(vendorRecord, vendor, entry, at.insertAfter);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/frame/data_files.h"
#include "records/ledger_order.h"
#include "records/ledger_records.h"
#include "records/vendor_records.h"

namespace records {

// Which entries make an invoice "exist" for the re-check of a posting.
enum class InvoiceExistence {
  kPosting,     // a live invoice (type 1); for " DEBIT" any live debit-note entry
  kLedgerOnly,  // as kPosting, but for " DEBIT" only types 1 and 4 count
};

struct ChainQuery {
  ChainOrder order = ChainOrder::kInvoiceThenReference;
  std::string invoiceNumber;    // right-justified, " DEBIT" for a debit note
  std::string referenceNumber;  // right-justified
  InvoiceExistence existence = InvoiceExistence::kPosting;
  // The reference of a debit note being used (payments): the new entry is linked directly
  // after that note's own live " DEBIT" entry.
  std::string debitNoteUse;
};

struct ChainPosition {
  std::int16_t insertAfter = 0;  // 0: the new entry becomes the head
  bool invoiceExists = false;
  std::string division, profitCenter;  // of the last entry that made the invoice exist
  std::int16_t templateRecord = 0;     // first live entry with the invoice number
  LedgerEntry templateEntry;
  std::int16_t debitNoteRecord = 0;  // the live " DEBIT" entry of debitNoteUse
  LedgerEntry debitNoteEntry;
  int largestDepositNumber = 0;  // of characters 3-6 of the " DEBIT" references met
  // False when the walk stopped at a damaged pointer or a loop (the damaged-file error was
  // raised): nothing may be written on what it found.
  bool whole = true;
};

ChainPosition WalkLedgerChain(std::int16_t ledgerHead, const ChainQuery& query);

// The check of each step of a walk over a vendor's chain, for a reader that reads the
// entries itself: Allows(r) before record r is read. A record outside APBKET's entries (0,
// negative, the header, past the count) or one met a second time (a loop) raises the
// damaged-file error and gives false: the walk stops there.
//
//   ChainSteps steps(vendor.ledgerHead);
//   for (std::int16_t r = vendor.ledgerHead; r != 0 && steps.Allows(r); r = e.nextEntry) ...
class ChainSteps {
 public:
  explicit ChainSteps(std::int16_t head);  // reads APBKET's count (checked)
  ChainSteps(std::int16_t head, std::int16_t count);
  bool Allows(std::int16_t record);

 private:
  std::int16_t head_, count_;
  std::int16_t previous_ = 0;
  std::vector<bool> visited_;  // by record number
};

// One entry of a chain with its record number.
struct ChainedEntry {
  std::int16_t record = 0;
  LedgerEntry entry;
};

// A vendor's chain read once, for a program that looks at it several times and then posts to
// it: every entry in chain order (removed ones too), with the vendor record and APBKET's
// count as they were read. A chain longer than a few hundred entries is read from one copy
// of APBKET (a read snapshot) rather than a record at a time.
struct VendorChain {
  std::int16_t vendorRecord = 0;
  VendorRecord vendor;
  std::string vendorBytes;
  std::int16_t ledgerCount = 0;
  std::vector<ChainedEntry> entries;
  bool whole = true;  // false: the read stopped at a damaged pointer or a loop (raised)
};
VendorChain ReadVendorChain(std::int16_t vendorRecord);

// Brings the chain up to date reading only what can have changed since it was read: a
// posting to the vendor rewrites its record and appends an entry with its code, so the
// vendor record, APBKET's count and the entries appended since are read; when the record
// differs, the count went down (the ledger was rebuilt) or an appended entry is the vendor's,
// the chain is read again. Under the posting's locks, what it leaves is what the file holds.
// True when the chain was still current.
bool RefreshVendorChain(VendorChain& chain);

// The same walk, look-ups and balances over a chain read before.
ChainPosition WalkLedgerChain(const VendorChain& chain, const ChainQuery& query);

// Appends entry to APBKET (the count in record 1 raised) and links it after insertAfter, or
// at the head when insertAfter is 0. The new entry is written with its final nextEntry
// before the predecessor is rewritten, so that a stop between the two writes leaves the
// chain whole. The vendor record (with the balance the caller set) is written last.
// Gives the new entry's record number. A damaged count, ledger head or insertAfter writes
// nothing (0). A full ledger (32766 entries, the last at record
// 32767, the highest an int16 pointer names) raises the overflow
// error (6) with the reason and writes nothing; then 0 when the handler resumes past it.
std::int16_t InsertLedgerEntry(std::int16_t vendorRecord, VendorRecord& vendor, LedgerEntry entry,
                               std::int16_t insertAfter);
// The same for the vendor of a chain read before (its vendor record with the balance set),
// and the chain kept as the file now holds it.
std::int16_t InsertLedgerEntry(VendorChain& chain, LedgerEntry entry, std::int16_t insertAfter);

// Whether the vendor has the invoice, and the division and profit centre of a matching
// entry: the last one, or the first one for QPST's invoice number, whose walk stops there.
// They differ only where several entries match (the debit notes of " DEBIT").
struct InvoiceLookup {
  bool found = false;
  std::string division, profitCenter;
};
enum class InvoiceMatch { kLast, kFirst };
InvoiceLookup FindInvoice(std::int16_t ledgerHead, const std::string& invoiceNumber,
                          InvoiceMatch taken = InvoiceMatch::kLast);
InvoiceLookup FindInvoice(const VendorChain& chain, const std::string& invoiceNumber,
                          InvoiceMatch taken = InvoiceMatch::kLast);

// Sums of entryAmount, each term rounded to 2 decimals, over the live entries: of one invoice
// number, and of the whole chain.
double InvoiceBalance(std::int16_t ledgerHead, const std::string& invoiceNumber);
double InvoiceBalance(const VendorChain& chain, const std::string& invoiceNumber);
double VendorLedgerBalance(std::int16_t ledgerHead);
double VendorLedgerBalance(const VendorChain& chain);

// The live entries of a chain in chain order, as record numbers (for readers and checks);
// stops after as many steps as the file has records, so a damaged chain cannot loop.
std::vector<std::int16_t> ChainRecords(std::int16_t ledgerHead, bool includeRemoved = false);

// The live entries of a chain in chain order, each read once, with their record numbers
// (for the screens that show or search them); the same step limit as ChainRecords.
std::vector<ChainedEntry> ChainEntries(std::int16_t ledgerHead);
std::vector<ChainedEntry> ChainEntries(const VendorChain& chain);

}  // namespace records
