// Gathering the stub entries of one bank line from the vendor's ledger chain.
#include "checks/printing/stub_entries.h"

#include "records/record_bytes.h"

namespace {

// Turns the ledger entries that a bank line covers into 16-character texts on the check.
// GatherStubEntries filters the chain and hands each match to Take, which appends the text and
// files the entry under its record number. The text ends with that same number, so it leads back
// to its entry in the map.
std::string StubEntry(const std::string& reference, const records::ChainedEntry& c) {
  std::string text(16, ' ');
  records::PutText(text, 1, 6, reference);
  const int type = c.entry.entryType;
  records::PutText(text, 7, 2, (type >= 0 && type < 10 ? "0" : "") + std::to_string(type));
  records::PutText(text, 9, 6, c.entry.referenceNumber);
  records::PutInt16(text, 15, c.record);
  return text;
}

void Take(const std::string& reference, const records::ChainedEntry& c, CheckToPrint& check) {
  check.stubEntries.push_back(StubEntry(reference, c));
  check.ledgerEntries[c.record] = c.entry;
}

}  // namespace

bool IsDebitApplied(const records::LedgerEntry& entry) {
  return entry.entryType == records::entry_type::kDebitAdjustment &&
         entry.entryDescription.starts_with(kDebitAppliedText);
}

std::string EntryCheckReference(const records::LedgerEntry& entry) {
  return IsDebitApplied(entry) ? records::GetText(entry.entryDescription, 24, 6) : entry.referenceNumber;
}

void GatherStubEntries(const std::vector<records::ChainedEntry>& chain, const std::string& reference,
                       CheckToPrint& check) {
  for (const records::ChainedEntry& c : chain) {
    const records::LedgerEntry& e = c.entry;
    if (e.IsRemoved()) continue;
    // The invoice's own entry needs no check number, as it exists apart from its payments; other
    // entry types must name this check.
    if (e.invoiceNumber == reference &&
        (e.entryType == records::entry_type::kInvoice || EntryCheckReference(e) == check.checkNumber) &&
        e.entryDate <= check.checkDate)
      Take(reference, c, check);
  }
  // Only the deposit reference needs a second pass, whose entries follow those already taken.
  if (reference != kDepositReference) return;
  for (const records::ChainedEntry& c : chain) {
    const records::LedgerEntry& e = c.entry;
    if (e.invoiceNumber == records::kDebitNoteInvoice && e.entryType == records::entry_type::kDeposit &&
        e.entryDate <= check.checkDate)
      Take(reference, c, check);
  }
}
