// The removal of paid invoices: each vendor's invoice groups collected into QUTL1, the kept
// ones copied along the old chain into APBKET.NEW, the new heads kept in QUTL2 and applied
// through the rebuild journal once the new ledger stands.
//
// InvoiceGroupRecord (QUTL1 + runTag, record length 18), record k the vendor's k-th group:
//   bytes  field            type
//   1-8    groupBalance     double   the group's amounts so far, rounded to 2 decimals
//   9-14   lastEntryDate    yymmdd   of the group's last entry
//   15-16  firstGroupEntry  int16    APBKET record of its first entry
//   17-18  lastGroupEntry   int16    and of its last
// VendorHeadRecord (QUTL2 + runTag, record length 4), record k the k-th vendor handled:
//   1-2 headVendorRecord int16 (its APVEND record), 3-4 newLedgerHead int16 (0: none yet).
#include <map>
#include <set>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/files/file_locks.h"
#include "platform/files/file_rebuild.h"
#include "platform/files/record_files.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/record_chain.h"
#include "vendor/QUTL/payables_utilities.h"
#include "vendor/QUTL/rebuild_steps.h"
#include "vendor/QUTL/vendor_file_rebuild.h"

namespace qutl {
namespace {

constexpr int kGroupLength = 18;
constexpr int kHeadLength = 4;
constexpr int kLedgerHeadPosition = 234;  // of VendorRecord
constexpr records::ChainLink kLedgerLink{104, 2};
constexpr std::string_view kDebitNotes = " DEBIT";
constexpr std::string_view kCredits = "CREDIT";

struct InvoiceGroup {
  double groupBalance = 0;
  std::string lastEntryDate;
  std::int16_t firstGroupEntry = 0, lastGroupEntry = 0;

  static InvoiceGroup Read(int k) {
    std::string b;
    platform::GetRecord(kGroupFile, k, b);
    return {records::GetDouble(b, 1), records::GetText(b, 9, 6), records::GetInt16(b, 15),
            records::GetInt16(b, 17)};
  }
  void Write(int k) const {
    std::string b(kGroupLength, ' ');
    records::PutDouble(b, 1, groupBalance);
    records::PutText(b, 9, 6, lastEntryDate);
    records::PutInt16(b, 15, firstGroupEntry);
    records::PutInt16(b, 17, lastGroupEntry);
    platform::PutRecord(kGroupFile, k, b);
  }
};

records::LedgerEntry ReadEntry(std::int16_t record) {
  std::string bytes;
  platform::GetRecord(kVendorLedgerFile, record, bytes);
  return records::LedgerEntry::Decode(bytes);
}

void WriteHead(int k, std::int16_t vendorRecord, std::int16_t newHead) {
  std::string b(kHeadLength, '\0');
  records::PutInt16(b, 1, vendorRecord);
  records::PutInt16(b, 3, newHead);
  platform::PutRecord(kHeadFile, k, b);
}

// The vendor's credits that go with debit notes settled by the cut-off: when its debit notes
// up to then sum to 0, its credits up to then are removed.
std::set<std::int16_t> SettledCredits(const std::vector<std::int16_t>& chain,
                                      const std::string& cutOff) {
  double debitNotes = 0;
  for (std::int16_t r : chain) {
    records::LedgerEntry e = ReadEntry(r);
    if (!e.IsRemoved() && e.invoiceNumber == kDebitNotes && e.entryDate <= cutOff)
      debitNotes = RoundAmount(debitNotes + e.entryAmount, 2);
  }
  std::set<std::int16_t> credits;
  if (debitNotes != 0) return credits;
  for (std::int16_t r : chain) {
    records::LedgerEntry e = ReadEntry(r);
    if (!e.IsRemoved() && e.invoiceNumber == kCredits && e.entryDate <= cutOff) credits.insert(r);
  }
  return credits;
}

// Collects the vendor's groups into QUTL1 and keeps, moved down to records 1..g, those not
// paid by the cut-off; gives g.
int CollectGroups(const std::vector<std::int16_t>& chain, const std::set<std::int16_t>& removed,
                  const std::string& cutOff) {
  int groups = 0;
  InvoiceGroup current;
  std::string currentInvoice, currentReference;
  for (std::int16_t r : chain) {
    records::LedgerEntry e = ReadEntry(r);
    if (e.IsRemoved() || removed.count(r)) continue;
    bool debitNote = e.invoiceNumber == kDebitNotes;
    bool starts = e.entryType == records::entry_type::kInvoice ||
                  (debitNote && e.referenceNumber != currentReference) ||
                  (e.entryType == records::entry_type::kNsfCheck &&
                   e.invoiceNumber != currentInvoice);
    if (starts) {
      if (groups > 0) current.Write(groups);
      currentReference = debitNote ? e.referenceNumber : "";
      currentInvoice = debitNote ? "" : e.invoiceNumber;
      current = {e.entryAmount, e.entryDate, r, r};
      ++groups;
    } else if (groups > 0) {
      current.groupBalance =
          RoundAmount(RoundAmount(current.groupBalance, 2) + RoundAmount(e.entryAmount, 2), 2);
      current.lastEntryDate = e.entryDate;
      current.lastGroupEntry = r;
    }
    // An entry before the first group belongs to none and is dropped.
  }
  if (groups > 0) current.Write(groups);
  int kept = 0;
  for (int k = 1; k <= groups; ++k) {
    InvoiceGroup g = InvoiceGroup::Read(k);
    if (RoundAmount(g.groupBalance, 2) != 0 || g.lastEntryDate > cutOff) g.Write(++kept);
  }
  return kept;
}

}  // namespace

std::string DefaultCutOff(const std::string& accountingDate) {
  int year = static_cast<int>(Val(accountingDate.substr(0, 2)));
  int month = static_cast<int>(Val(accountingDate.substr(2, 2))) - 1;
  if (month < 1) {
    month = 12;
    year = (year + 99) % 100;
  }
  static constexpr std::string_view kDays = "312831303130313130313031";
  int day = static_cast<int>(Val(kDays.substr(static_cast<std::size_t>(month - 1) * 2, 2)));
  if (month == 2 && IsLeapYear(static_cast<std::int16_t>(year))) day = 29;
  auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) +
                                static_cast<char>('0' + n % 10); };
  return two(year) + two(month) + two(day);
}

int RemovePaidInvoicesBy(const std::string& cutOff, const RebuildProgress& progress) {
  RebuildHold hold;
  if (!hold.OverflowMerged()) return -1;
  platform::LockFile(kVendorFile);
  platform::LockFile(kVendorLedgerFile);
  OpenEmptyNewFile(kNewLedgerFile, "APBKET", kVendorLedgerLength);
  const std::string blankHeader(kVendorLedgerLength, ' ');
  platform::PutRecord(kNewLedgerFile, 1, records::EncodeLedgerCount(0, blankHeader));
  OpenWorkFile(kGroupFile, "QUTL1" + Shared().runTag, kGroupLength);
  platform::LockFile(kGroupFile);
  OpenWorkFile(kHeadFile, "QUTL2" + Shared().runTag, kHeadLength);
  platform::LockFile(kHeadFile);

  std::int16_t copied = 0;
  int vendors = 0;
  for (std::int16_t vendorRecord : LiveVendorsInCodeOrder()) {
    std::string bytes;
    platform::GetRecord(kVendorFile, vendorRecord, bytes);
    records::VendorRecord vendor = records::VendorRecord::Decode(bytes);
    if (progress.vendor) progress.vendor(vendor);
    WriteHead(++vendors, vendorRecord, 0);
    // The cash vendor keeps nothing: its ledger is emptied.
    if (vendor.vendorCode == records::kCashVendorCode) continue;
    std::vector<std::int16_t> chain =
        records::ChainOf(kVendorLedgerFile, vendor.ledgerHead, kLedgerLink);
    std::set<std::int16_t> credits = SettledCredits(chain, cutOff);
    int kept = CollectGroups(chain, credits, cutOff);
    std::map<std::int16_t, std::size_t> position;
    for (std::size_t i = 0; i < chain.size(); ++i) position.emplace(chain[i], i);
    std::int16_t newHead = 0;
    for (int k = 1; k <= kept; ++k) {
      InvoiceGroup group = InvoiceGroup::Read(k);
      // The group's entries along the old chain, removed ones inside it included.
      for (std::size_t at = position.at(group.firstGroupEntry); at < chain.size(); ++at) {
        const std::int16_t r = chain[at];
        records::LedgerEntry e = ReadEntry(r);
        if (r == group.firstGroupEntry && progress.group) progress.group(e);
        if (credits.count(r)) e.entryType = records::entry_type::kRemoved;
        e.nextEntry = 0;
        ++copied;
        const std::int16_t record = static_cast<std::int16_t>(copied + 1);
        platform::PutRecord(kNewLedgerFile, record, e.Encode());
        platform::PutRecord(kNewLedgerFile, 1, records::EncodeLedgerCount(copied, blankHeader));
        if (newHead == 0) {
          newHead = record;
          WriteHead(vendors, vendorRecord, newHead);
        } else {
          std::string previous;
          platform::GetRecord(kNewLedgerFile, record - 1, previous);
          records::PutInt16(previous, 104, record);
          platform::PutRecord(kNewLedgerFile, record - 1, previous);
        }
        if (r == group.lastGroupEntry) break;
      }
    }
  }

  // The vendors' new heads, made once the new ledger stands.
  platform::Rebuild rebuild;
  rebuild.replaced = {BuildDataFileName("APBKET")};
  for (int k = 1; k <= vendors; ++k) {
    std::string head;
    platform::GetRecord(kHeadFile, k, head);
    std::int16_t vendorRecord = records::GetInt16(head, 1);
    std::string newHead = head.substr(2, 2);
    rebuild.patches.push_back({BuildDataFileName("APVEND"),
                               static_cast<std::int64_t>(vendorRecord - 1) * kVendorLength +
                                   kLedgerHeadPosition - 1,
                               newHead});
  }
  for (int file : {kNewLedgerFile, kGroupFile, kHeadFile, kVendorLedgerFile, kVendorFile})
    platform::CloseFile(file);
  platform::CommitRebuild(RebuildJournalName(), rebuild);
  OpenVendorFile();
  OpenVendorLedger();
  OpenWorkFile(kGroupFile, "QUTL1" + Shared().runTag, kGroupLength);
  OpenWorkFile(kHeadFile, "QUTL2" + Shared().runTag, kHeadLength);
  return copied;
}

}  // namespace qutl
