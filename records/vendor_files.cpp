// The vendor master operations of QVND: find, add, save, delete, set-up and the merge of the
// overflow index into the sorted index.
#include "records/vendor_files.h"

#include <algorithm>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/key_search.h"
#include "lib/index/sorting.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/file_locks.h"
#include "platform/files/file_operations.h"
#include "platform/files/record_files.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace records {
namespace {

constexpr int kIndex = kVendorIndexFile;
constexpr int kOverflow = kVendorOverflowFileNumber;
constexpr int kVendors = kVendorFile;
constexpr std::string_view kSideFileName = "APMERGE";
// Bytes 5-8 of the side file's record 1 once every entry is on the disk.
constexpr std::string_view kSideFileComplete = "DONE";

std::string ReadRecord(int file, std::int32_t record) {
  std::string bytes;
  platform::GetRecord(file, record, bytes);
  return bytes;
}

VendorIndexEntry ReadEntry(int file, std::int32_t entry) {
  return VendorIndexEntry::Decode(ReadRecord(file, entry + 1));
}

bool WriteEntry(int file, std::int32_t entry, const VendorIndexEntry& e) {
  return platform::PutRecord(file, entry + 1, e.Encode());
}

VendorControlRecord ReadControl() { return VendorControlRecord::Decode(ReadRecord(kVendors, 1)); }

// recordsUsed of a non-empty APVEND names its last vendor record, which the file must hold.
bool ControlIsSound(const VendorControlRecord& control) {
  std::int32_t records = platform::RecordCount(kVendors);
  if (control.recordsUsed >= 0 && control.recordsUsed + 1 <= records) return true;
  return RaiseDamagedFile(kVendors, "record 1 says " + std::to_string(control.recordsUsed) +
                                        " vendor records are used, the file holds " +
                                        std::to_string(std::max(records - 1, 0)));
}

// The searches of each index file, without locks (the caller holds them).
VendorLocation SearchSortedIndex(const std::string& key) {
  std::int16_t found = 0, entry = 0, record = 0;
  if (std::int16_t n = ReadCount16(kIndex); n > 0)
    SPEBINRY(FirstIndexArea(kIndex), n, key, found, entry, record);
  return found ? VendorLocation{true, true, entry, record} : VendorLocation{};
}

VendorLocation SearchOverflow(const std::string& key) {
  std::int16_t found = 0, entry = 0, record = 0;
  if (std::int16_t m = ReadCount16(kOverflow); m > 0)
    SPELNEAR(FirstIndexArea(kOverflow), m, key, found, entry, record);
  return found ? VendorLocation{true, false, entry, record} : VendorLocation{};
}

VendorLocation SearchIndexFiles(const std::string& key) {
  VendorLocation at = SearchSortedIndex(key);
  return at.found ? at : SearchOverflow(key);
}

// True when the entry at the location still holds the code and its live record.
bool EntryHolds(const VendorLocation& at, const std::string& code) {
  int file = at.inSortedIndex ? kIndex : kOverflow;
  if (at.entry < 1 || at.entry > ReadCount16(file)) return false;
  VendorIndexEntry e = ReadEntry(file, at.entry);
  return e.indexKey == code && e.recordPointer == at.record;
}

void LockIndexFiles() {
  platform::LockFile(kIndex);
  platform::LockFile(kOverflow);
}

void UnlockIndexFiles() {
  platform::UnlockFile(kOverflow);
  platform::UnlockFile(kIndex);
}

// The merged sorted index: the live entries of APINDEX and of APOVER, merged from the top so
// that an overflow code equal to an index code lands below it.
// The vendor record an index entry points at must lie in APVEND (a blank APINDEX entry
// points nowhere); one outside is a damaged index file (raised), and then false.
bool EntryPointerIsSound(int file, std::int32_t entry, const VendorIndexEntry& e,
                         std::int32_t vendorRecords) {
  int pointer = std::abs(e.recordPointer);
  if ((file == kIndex && pointer == 0) || (pointer >= 2 && pointer <= vendorRecords)) return true;
  return RaiseDamagedFile(file, "entry " + std::to_string(entry) + " (" + TrimRight(e.indexKey) +
                                    ") points at record " + std::to_string(e.recordPointer) +
                                    " of APVEND, which holds " + std::to_string(vendorRecords));
}

// Gives false, having raised the damaged-file error, when an entry points outside APVEND.
bool MergedEntries(std::int16_t n, std::int16_t m,
                   const std::function<void(int, const std::string&)>& progress,
                   std::vector<VendorIndexEntry>& merged) {
  auto show = [&](int pass, const std::string& key) {
    if (progress) progress(pass, key);
  };
  std::int32_t vendorRecords = platform::RecordCount(kVendors);
  std::vector<VendorIndexEntry> kept;
  for (int i = 1; i <= n; ++i) {
    VendorIndexEntry e = ReadEntry(kIndex, i);
    if (!EntryPointerIsSound(kIndex, i, e, vendorRecords)) return false;
    if (e.recordPointer > 0) {
      kept.push_back(e);
      show(1, e.indexKey);
    }
  }
  std::vector<VendorIndexEntry> added;
  for (int i = 1; i <= m; ++i) {
    VendorIndexEntry e = ReadEntry(kOverflow, i);
    if (e.indexKey != kDeletedVendorCode) {
      if (!EntryPointerIsSound(kOverflow, i, e, vendorRecords)) return false;
      added.push_back(e);
      show(2, e.indexKey);
    }
  }
  show(3, "");
  std::vector<std::string> list;
  for (const auto& e : added) list.push_back(e.Encode());
  SPIHEAPS(1, 6, static_cast<std::int16_t>(list.size()), list);
  for (std::size_t i = 0; i < list.size(); ++i) added[i] = VendorIndexEntry::Decode(list[i]);
  merged.assign(kept.size() + added.size(), VendorIndexEntry{});
  std::size_t a = added.size(), b = kept.size(), d = merged.size();
  while (a > 0 && b > 0) {
    show(4, kept[b - 1].indexKey);
    if (CompareKeys(added[a - 1].indexKey, kept[b - 1].indexKey) > 0)
      merged[--d] = added[--a];
    else
      merged[--d] = kept[--b];
  }
  while (a > 0) {
    show(4, added[a - 1].indexKey);
    merged[--d] = added[--a];
  }
  while (b > 0) merged[--d] = kept[--b];
  return true;
}

// The side file: record 1 the new count (1-2), the overflow count merged (3-4) and the
// completion mark (5-8); then the entries of the new APINDEX, blank ones up to its old count.
// False when a write failed (and the handler went on): the side file is then not marked
// complete, and APINDEX is not touched.
bool WriteSideFile(const std::vector<VendorIndexEntry>& merged, std::int16_t oldCount,
                   std::int16_t overflowMerged) {
  std::int32_t records = std::max<std::int32_t>(static_cast<std::int32_t>(merged.size()), oldCount);
  for (std::int32_t i = 1; i <= records; ++i) {
    VendorIndexEntry e = i <= static_cast<std::int32_t>(merged.size())
                             ? merged[i - 1]
                             : VendorIndexEntry{std::string(6, ' '), 0};
    if (!WriteEntry(kMergeSideFileNumber, i, e)) return false;
  }
  if (!platform::Flush(kMergeSideFileNumber)) return false;
  std::string header = EncodeIndexCount(static_cast<std::int16_t>(merged.size()));
  PutInt16(header, 3, overflowMerged);
  PutText(header, 5, 4, kSideFileComplete);
  return platform::PutRecord(kMergeSideFileNumber, 1, header) &&
         platform::Flush(kMergeSideFileNumber);
}

// Copies a complete side file into APINDEX, sets activeVendors and takes the merged entries
// out of APOVER (entries that another user added after them stay). Idempotent: a stop in
// the middle is finished by running it again.
// False when a write failed (and the handler went on): the side file is then kept, so
// that the next start finishes the merge.
bool FinishFromSideFile() {
  std::string header = ReadRecord(kMergeSideFileNumber, 1);
  std::int16_t n = GetInt16(header, 1);
  std::int16_t merged = GetInt16(header, 3);
  std::int32_t records = platform::RecordCount(kMergeSideFileNumber) - 1;
  for (std::int32_t i = 1; i <= records; ++i)
    if (!platform::PutRecord(kIndex, i + 1, ReadRecord(kMergeSideFileNumber, i + 1))) return false;
  if (!platform::PutRecord(kIndex, 1, EncodeIndexCount(n)) || !platform::Flush(kIndex))
    return false;

  VendorControlRecord control = ReadControl();
  control.activeVendors = n;
  if (!platform::PutRecord(kVendors, 1, control.Encode()) || !platform::Flush(kVendors))
    return false;

  // Entries that another user added after the merged ones (only when a stopped merge is
  // finished at a later start) stay where they are; the merged ones before them are marked
  // deleted in place rather than moved over, so that a second stop cannot lose one.
  std::int16_t m = ReadCount16(kOverflow);
  if (m < 0) return false;
  if (m <= merged) return platform::TruncateFile(kOverflow, 0) && platform::Flush(kOverflow);
  for (std::int16_t i = 1; i <= merged; ++i) {
    VendorIndexEntry e = ReadEntry(kOverflow, i);
    e.indexKey = kDeletedVendorCode;
    if (!WriteEntry(kOverflow, i, e)) return false;
  }
  return platform::Flush(kOverflow);
}

// Opens the side file; true when it holds a complete merge. An empty or unfinished side file
// (the stop came before APINDEX was touched) is removed.
bool OpenSideFile() {
  platform::OpenRecordFile(kMergeSideFileNumber, BuildDataFileName(kSideFileName),
                           kVendorIndexRecordLength);
  std::string header = ReadRecord(kMergeSideFileNumber, 1);
  if (platform::FileLength(kMergeSideFileNumber) > 0 && header.substr(4, 4) == kSideFileComplete)
    return true;
  platform::TruncateFile(kMergeSideFileNumber, 0);
  return false;
}

// After a rebuild of the index from APVEND, the overflow entries of vendors that the index
// now holds are marked deleted, as QVND marks them, so that the next merge does not take
// them in a second time. Entries keep their places (another run may hold their numbers).
void MarkIndexedOverflowEntries(const std::vector<VendorIndexEntry>& indexed) {
  std::int16_t m = ReadCount16(kOverflow);
  for (int i = 1; i <= m; ++i) {
    VendorIndexEntry e = ReadEntry(kOverflow, i);
    bool inIndex = std::any_of(indexed.begin(), indexed.end(), [&](const VendorIndexEntry& x) {
      return x.recordPointer == e.recordPointer;
    });
    if (!inIndex || e.indexKey == kDeletedVendorCode) continue;
    e.indexKey = kDeletedVendorCode;
    WriteEntry(kOverflow, i, e);
  }
}

void RemoveSideFile() {
  platform::CloseFile(kMergeSideFileNumber);
  platform::DeleteFile(BuildDataFileName(kSideFileName));
}

}  // namespace

bool OpenVendorOverflow() {
  return OpenDataFile(kOverflow, "APOVER", kVendorIndexRecordLength);
}

VendorLocation FindVendor(const std::string& code) {
  std::string key = LeftJustify(code, 6);
  OpenVendorIndex();
  OpenVendorOverflow();
  platform::LockFile(kIndex);
  VendorLocation at = SearchSortedIndex(key);
  platform::UnlockFile(kIndex);
  platform::LockFile(kOverflow);
  if (!at.found) at = SearchOverflow(key);
  platform::UnlockFile(kOverflow);
  return at;
}

std::int16_t AddVendor(const VendorRecord& fields, std::vector<AddedVendor>& addedVendors) {
  std::string key = LeftJustify(fields.vendorCode, 6);
  if (key == kDeletedVendorCode) return 0;
  platform::LockRecords(kVendors, 1, 1);
  LockIndexFiles();
  // A damaged index count (raised) would hide a vendor that exists: nothing is added.
  if (ReadCount16(kIndex) < 0 || ReadCount16(kOverflow) < 0 || SearchIndexFiles(key).found) {
    UnlockIndexFiles();
    platform::UnlockRecords(kVendors, 1, 1);
    return 0;
  }
  VendorControlRecord control = ReadControl();
  if (platform::FileLength(kVendors) == 0) {
    control.recordsUsed = 1;
    control.activeVendors = 0;
  } else if (!ControlIsSound(control)) {
    UnlockIndexFiles();
    platform::UnlockRecords(kVendors, 1, 1);
    return 0;
  }
  std::int16_t m = ReadCount16(kOverflow);
  if (m < 0) {
    UnlockIndexFiles();
    platform::UnlockRecords(kVendors, 1, 1);
    return 0;
  }
  if (control.recordsUsed >= 32766 || m >= 32766) {
    UnlockIndexFiles();
    platform::UnlockRecords(kVendors, 1, 1);
    platform::RaiseRunTimeError(platform::error_code::kOverflow,
                                control.recordsUsed >= 32766
                                    ? "APVEND holds " + std::to_string(control.recordsUsed) +
                                          " vendor records, the most its record pointers can reach"
                                    : "APOVER holds " + std::to_string(m) +
                                          " entries, the most its count can hold");
    return 0;
  }
  control.recordsUsed += 1;
  control.activeVendors += 1;
  auto record = static_cast<std::int16_t>(control.recordsUsed + 1);
  // Each record before the count or pointer that takes it in: a stop between two writes
  // leaves a record nobody counts, never a count past the end of its file.
  SaveVendorRecord(record, fields, true);
  WriteEntry(kOverflow, m + 1, {key, record});
  platform::PutRecord(kOverflow, 1, EncodeIndexCount(static_cast<std::int16_t>(m + 1)));
  platform::PutRecord(kVendors, 1, control.Encode());
  UnlockIndexFiles();
  platform::UnlockRecords(kVendors, 1, 1);
  addedVendors.push_back({key, record});
  return record;
}

bool SaveVendorRecord(std::int16_t record, const VendorRecord& fields, bool isNew) {
  platform::LockRecords(kVendors, record, record);
  VendorRecord v = isNew ? VendorRecord{} : ReadVendorRecord(record);
  if (!isNew && v.vendorCode != LeftJustify(fields.vendorCode, 6)) {
    platform::UnlockRecords(kVendors, record, record);
    return false;
  }
  v.vendorCode = LeftJustify(fields.vendorCode, 6);
  v.vendorName = fields.vendorName;
  v.addressLine1 = fields.addressLine1;
  v.addressLine2 = fields.addressLine2;
  v.addressLine3 = fields.addressLine3;
  v.postalCode = fields.postalCode;
  v.phoneNumber = RightJustify(TrimRight(fields.phoneNumber), 14);
  v.contactName = fields.contactName;
  v.discountPercent = fields.discountPercent;
  v.discountDays = fields.discountDays;
  v.netDays = fields.netDays;
  v.dueDayOfMonth = fields.dueDayOfMonth;
  v.currencyCode = fields.currencyCode;
  v.vendorComment = fields.vendorComment;
  v.expenseAccount = fields.expenseAccount;
  v.faxNumber = RightJustify(TrimRight(fields.faxNumber), 14);
  if (isNew) {
    v.vendorBalance = 0;
    v.ledgerHead = v.purchaseRecordLastYear = v.purchaseRecordThisYear =
        v.purchaseRecordNextYear = 0;
    v.purchaseOrderHead = v.reservedWord = 0;
    v.inventoryPurchaseHead = v.reservedLong = 0;
  }
  platform::PutRecord(kVendors, record, v.Encode());
  platform::UnlockRecords(kVendors, record, record);
  return true;
}

double SumVendorLedger(std::int16_t record) {
  OpenVendorLedger();
  double sum = VendorLedgerBalance(ReadVendorRecord(record).ledgerHead);
  platform::CloseFile(kVendorLedgerFile);
  return sum;
}

bool DeleteVendor(bool inSortedIndex, std::int16_t entry, std::int16_t record,
                  std::vector<AddedVendor>& addedVendors) {
  platform::LockRecords(kVendors, record, record);
  VendorRecord v = ReadVendorRecord(record);
  if (v.IsDeleted() || RoundAmount(SumVendorLedger(record), 2) != 0) {
    platform::UnlockRecords(kVendors, record, record);
    return false;
  }
  std::string code = v.vendorCode;
  // Another user's merge may have moved the entry from APOVER into APINDEX since it was
  // found: the entry is looked for again unless it still holds the vendor.
  LockIndexFiles();
  VendorLocation at{true, inSortedIndex, entry, record};
  if (!EntryHolds(at, code)) at = SearchIndexFiles(code);
  if (!at.found || at.record != record) {
    UnlockIndexFiles();
    platform::UnlockRecords(kVendors, record, record);
    return false;
  }
  v.vendorCode = kDeletedVendorCode;
  platform::PutRecord(kVendors, record, v.Encode());

  int file = at.inSortedIndex ? kIndex : kOverflow;
  VendorIndexEntry e = ReadEntry(file, at.entry);
  if (at.inSortedIndex)
    e.recordPointer = static_cast<std::int16_t>(-std::abs(e.recordPointer));
  else
    e.indexKey = kDeletedVendorCode;
  WriteEntry(file, at.entry, e);
  UnlockIndexFiles();
  platform::UnlockRecords(kVendors, record, record);
  if (!at.inSortedIndex)
    for (AddedVendor& added : addedVendors)
      if (added.code == code) added.code = kDeletedVendorCode;

  platform::LockRecords(kVendors, 1, 1);
  VendorControlRecord control = ReadControl();
  control.activeVendors -= 1;
  platform::PutRecord(kVendors, 1, control.Encode());
  platform::UnlockRecords(kVendors, 1, 1);

  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorOverflow();
  return true;
}

VendorSetUp SetUpVendorFiles() {
  platform::LockFile(kVendors);
  LockIndexFiles();
  VendorSetUp result = VendorSetUp::kAlreadySetUp;
  if (ReadCount16(kIndex) <= 0) {
    // Every vendor record that APVEND holds, deleted ones left out.
    std::vector<VendorIndexEntry> live;
    std::int32_t records = platform::RecordCount(kVendors);
    bool cashFound = false;
    for (std::int32_t r = 2; r <= records && r <= 32767; ++r) {
      VendorRecord v = ReadVendorRecord(static_cast<std::int16_t>(r));
      std::string code = TrimRight(v.vendorCode);
      if (code.empty() || code[0] == '\0' || v.IsDeleted()) continue;
      live.push_back({v.vendorCode, static_cast<std::int16_t>(r)});
      cashFound = cashFound || v.vendorCode == kCashVendorCode;
    }
    VendorControlRecord control = ReadControl();
    if (records <= 1) {
      control = VendorControlRecord{};
      control.recordsUsed = 0;
    } else {
      control.recordsUsed = static_cast<std::int16_t>(std::max<std::int32_t>(
          control.recordsUsed, records - 1));
    }
    if (!cashFound) {
      control.recordsUsed += 1;
      auto record = static_cast<std::int16_t>(control.recordsUsed + 1);
      platform::PutRecord(kVendors, record, CashVendor(Shared().countryCode).Encode());
      live.push_back({std::string(kCashVendorCode), record});
    }
    std::stable_sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
      return CompareKeys(a.indexKey, b.indexKey) < 0;
    });
    for (std::size_t i = 0; i < live.size(); ++i)
      WriteEntry(kIndex, static_cast<std::int32_t>(i + 1), live[i]);
    platform::PutRecord(kIndex, 1, EncodeIndexCount(static_cast<std::int16_t>(live.size())));
    if (records <= 1)
      platform::PutRecord(kOverflow, 1, EncodeIndexCount(0));
    else
      MarkIndexedOverflowEntries(live);
    control.activeVendors = static_cast<std::int16_t>(live.size());
    std::string controlBytes = control.Encode();
    // A new vendor file's control record has blanks in bytes 5-6, as the original wrote it.
    if (records <= 1) controlBytes.replace(4, 2, "  ");
    platform::PutRecord(kVendors, 1, controlBytes);
    result = records <= 1 ? VendorSetUp::kCashVendorSetUp : VendorSetUp::kIndexRebuilt;
  }
  UnlockIndexFiles();
  platform::UnlockFile(kVendors);
  OpenVendorFile();
  OpenVendorOverflow();
  OpenVendorIndex();
  return result;
}

void MergeVendorOverflow(std::vector<AddedVendor>& addedVendors,
                         const std::function<void(int, const std::string&)>& progress) {
  OpenVendorIndex();
  OpenVendorOverflow();
  platform::LockRecords(kVendors, 1, 1);
  LockIndexFiles();
  // A complete side file that could not be copied whole (a write failed and the handler
  // went on) stays for the next start to finish.
  bool finished = !OpenSideFile() || FinishFromSideFile();
  if (finished) {
    platform::TruncateFile(kMergeSideFileNumber, 0);
    // A damaged count or entry (raised by the checks) leaves both index files as they are.
    std::int16_t n = ReadCount16(kIndex), m = n < 0 ? -1 : ReadCount16(kOverflow);
    std::vector<VendorIndexEntry> merged;
    if (n >= 0 && m >= 0 && MergedEntries(n, m, progress, merged) &&
        WriteSideFile(merged, n, m)) {
      finished = FinishFromSideFile();
      if (finished) addedVendors.clear();
    }
  }
  if (finished)
    RemoveSideFile();
  else
    platform::CloseFile(kMergeSideFileNumber);
  UnlockIndexFiles();
  platform::UnlockRecords(kVendors, 1, 1);
  OpenVendorIndex();
}

void FinishVendorMerge() {
  OpenVendorIndex();
  OpenVendorOverflow();
  platform::LockRecords(kVendors, 1, 1);
  LockIndexFiles();
  if (!OpenSideFile() || FinishFromSideFile())
    RemoveSideFile();
  else
    platform::CloseFile(kMergeSideFileNumber);
  UnlockIndexFiles();
  platform::UnlockRecords(kVendors, 1, 1);
}

}  // namespace records
