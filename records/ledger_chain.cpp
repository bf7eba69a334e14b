// The vendor ledger chain: the walk, the append and link, the look-ups and the balances.
#include "records/ledger_chain.h"

#include <algorithm>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/damaged_file.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"

namespace records {
namespace {

LedgerEntry ReadEntry(std::int16_t record) {
  std::string bytes;
  platform::GetRecord(kVendorLedgerFile, record, bytes);
  return LedgerEntry::Decode(bytes);
}

// Visits the chain from head in order; visit returns false to stop. Every pointer is
// checked against APBKET's count before it is followed, and a chain longer than the count
// loops: either is a damaged file (raised), and then false.
template <typename Visit>
bool ForEachInChain(std::int16_t head, Visit visit) {
  if (head == 0) return true;
  std::int16_t count = ReadCount16(kVendorLedgerFile);
  if (count < 0) return false;
  std::string heldBy = "the vendor's ledger head";
  std::int32_t steps = 0;
  for (std::int16_t r = head; r != 0;) {
    if (!CheckRecordPointer(kVendorLedgerFile, r, count, heldBy)) return false;
    if (++steps > count) {
      return RaiseDamagedFile(kVendorLedgerFile, "the chain from record " +
                                                     std::to_string(head) + " loops");
    }
    LedgerEntry e = ReadEntry(r);
    std::int16_t next = e.nextEntry;
    if (!visit(r, e)) return true;
    heldBy = "the next entry of record " + std::to_string(r);
    r = next;
  }
  return true;
}

bool MakesInvoiceExist(const LedgerEntry& e, const ChainQuery& q) {
  if (e.IsRemoved() || e.invoiceNumber != q.invoiceNumber) return false;
  if (q.invoiceNumber != kDebitNoteInvoice) return e.entryType == entry_type::kInvoice;
  return q.existence == InvoiceExistence::kPosting || e.entryType == entry_type::kInvoice ||
         e.entryType == entry_type::kCreditAdjustment;
}

}  // namespace

ChainPosition WalkLedgerChain(std::int16_t ledgerHead, const ChainQuery& query) {
  ChainPosition at;
  at.whole = ForEachInChain(ledgerHead, [&](std::int16_t r, const LedgerEntry& e) {
    if (MakesInvoiceExist(e, query)) {
      at.invoiceExists = true;
      at.division = e.division;
      at.profitCenter = e.profitCenter;
    }
    if (!e.IsRemoved() && e.invoiceNumber == query.invoiceNumber && at.templateRecord == 0) {
      at.templateRecord = r;
      at.templateEntry = e;
    }
    if (e.invoiceNumber == kDebitNoteInvoice) {
      at.largestDepositNumber =
          std::max(at.largestDepositNumber, static_cast<int>(Val(e.referenceNumber.substr(2, 4))));
      if (!query.debitNoteUse.empty() && !e.IsRemoved() && at.debitNoteRecord == 0 &&
          e.referenceNumber == query.debitNoteUse) {
        at.debitNoteRecord = r;
        at.debitNoteEntry = e;
      }
    }
    ChainStep step = NextChainStep(e, query.order, query.invoiceNumber, query.referenceNumber);
    if (step == ChainStep::kAfter) at.insertAfter = r;
    return step != ChainStep::kStop;
  });
  if (at.debitNoteRecord > 0) at.insertAfter = at.debitNoteRecord;
  return at;
}

std::int16_t InsertLedgerEntry(std::int16_t vendorRecord, VendorRecord& vendor, LedgerEntry entry,
                               std::int16_t insertAfter) {
  std::string header;
  platform::GetRecord(kVendorLedgerFile, 1, header);
  std::int16_t count = ReadCount16(kVendorLedgerFile);
  // A damaged count or pointer (raised by the checks) leaves everything as it was.
  if (count < 0 || !CheckRecordPointer(kVendorLedgerFile, vendor.ledgerHead, count,
                                       "the ledger head of vendor " + vendor.vendorCode) ||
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
  std::int16_t record = static_cast<std::int16_t>(count + 2);

  LedgerEntry previous;
  if (vendor.ledgerHead == 0) {
    entry.nextEntry = 0;
  } else if (insertAfter > 0) {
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
  platform::Flush(kVendorLedgerFile);

  if (vendor.ledgerHead != 0 && insertAfter > 0) {
    previous.nextEntry = record;
    platform::PutRecord(kVendorLedgerFile, insertAfter, previous.Encode());
  } else {
    vendor.ledgerHead = record;
  }
  platform::PutRecord(kVendorFile, vendorRecord, vendor.Encode());
  return record;
}

InvoiceLookup FindInvoice(std::int16_t ledgerHead, const std::string& invoiceNumber) {
  ChainPosition at = WalkLedgerChain(ledgerHead, {ChainOrder::kInvoiceThenReference,
                                                  invoiceNumber, "", InvoiceExistence::kPosting,
                                                  ""});
  return {at.invoiceExists, at.division, at.profitCenter};
}

double InvoiceBalance(std::int16_t ledgerHead, const std::string& invoiceNumber) {
  double sum = 0;
  ForEachInChain(ledgerHead, [&](std::int16_t, const LedgerEntry& e) {
    if (!e.IsRemoved() && e.invoiceNumber == invoiceNumber) sum += RoundAmount(e.entryAmount, 2);
    return true;
  });
  return sum;
}

double VendorLedgerBalance(std::int16_t ledgerHead) {
  double sum = 0;
  ForEachInChain(ledgerHead, [&](std::int16_t, const LedgerEntry& e) {
    if (!e.IsRemoved()) sum += RoundAmount(e.entryAmount, 2);
    return true;
  });
  return sum;
}

std::vector<std::int16_t> ChainRecords(std::int16_t ledgerHead, bool includeRemoved) {
  std::vector<std::int16_t> records;
  ForEachInChain(ledgerHead, [&](std::int16_t r, const LedgerEntry& e) {
    if (includeRemoved || !e.IsRemoved()) records.push_back(r);
    return true;
  });
  return records;
}

std::vector<ChainedEntry> ChainEntries(std::int16_t ledgerHead) {
  std::vector<ChainedEntry> entries;
  ForEachInChain(ledgerHead, [&](std::int16_t r, const LedgerEntry& e) {
    if (!e.IsRemoved()) entries.push_back({r, e});
    return true;
  });
  return entries;
}

}  // namespace records
