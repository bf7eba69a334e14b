// The removal of deleted vendors from APINDEX and APVEND, and what both rebuilds share: the
// company held, the overflow looked at, the new files opened empty.
#include "vendor/QUTL/vendor_file_rebuild.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "platform/files/file_locks.h"
#include "platform/files/file_rebuild.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"
#include "records/record_chain.h"
#include "vendor/QUTL/payables_utilities.h"
#include "vendor/QUTL/rebuild_steps.h"

namespace qutl {

// The overflow count is read once, after APOVER is locked, so the answer holds for as long as the
// object lives.
RebuildHold::RebuildHold() {
  OpenDataFile(kPostingLockFile, "APINTENT", 1);
  platform::LockFile(kPostingLockFile);
  OpenDataFile(kOverflowFile, "APOVER", kVendorIndexLength);
  platform::LockFile(kOverflowFile);
  overflowMerged_ = ReadCount16(kOverflowFile) <= 0;
}

// There is no separate unlock: closing the files ends the hold, the posting lock last.
RebuildHold::~RebuildHold() {
  platform::CloseFile(kOverflowFile);
  platform::CloseFile(kPostingLockFile);
}

// Locked before it is cut, so that a file another user holds is not emptied. Without the cut,
// records of a longer leftover would stay behind the new ones.
void OpenEmptyNewFile(int number, const std::string& name, int recordLength) {
  OpenWorkFile(number, name, recordLength);
  platform::LockFile(number);
  platform::TruncateFile(number, 0);
}

std::vector<std::int16_t> LiveVendorsInCodeOrder() {
  std::vector<std::int16_t> vendors;
  std::int16_t count = ReadCount16(kVendorIndexFile);
  // Record 1 is the header, so entry n is record n + 1: a count of 10 needs record 11 to exist. A
  // count of 0 has nothing to check.
  if (count > 0 && !records::CheckRecordPointer(kVendorIndexFile, count + 1, 2)) return vendors;
  std::string index;
  // Starts one record length in, past the header, and reads all entries at once; a negative count
  // reads nothing.
  platform::ReadFileBytes(kVendorIndexFile, kVendorIndexLength,
                          static_cast<std::size_t>(count > 0 ? count : 0) * kVendorIndexLength, index);
  for (int i = 0; i < count; ++i) {
    auto entry = records::VendorIndexEntry::Decode(
        std::string_view(index).substr(static_cast<std::size_t>(i) * kVendorIndexLength,
                                       kVendorIndexLength));
    // An entry whose pointer is 0 or less is passed over as not live. Vendors start at record 2,
    // because record 1 is the control record.
    if (entry.recordPointer > 0 &&
        records::CheckRecordPointer(kVendorFile, entry.recordPointer, 2))
      vendors.push_back(entry.recordPointer);
  }
  return vendors;
}

// The hold is declared first and so released last, after the swap and the reopening. A refusal
// comes before any file is locked or created.
int RebuildVendorFiles(const RebuildProgress& progress) {
  RebuildHold hold;
  if (!hold.OverflowMerged()) return -1;
  platform::LockFile(kVendorIndexFile);
  platform::LockFile(kVendorFile);
  OpenEmptyNewFile(kNewIndexFile, "APINDEX", kVendorIndexLength);
  OpenEmptyNewFile(kNewVendorFile, "APVEND", kVendorLength);

  std::string indexHeader, control;
  platform::GetRecord(kVendorIndexFile, 1, indexHeader);
  platform::GetRecord(kVendorFile, 1, control);
  std::int16_t kept = 0;
  for (std::int16_t record : LiveVendorsInCodeOrder()) {
    std::string bytes;
    platform::GetRecord(kVendorFile, record, bytes);
    records::VendorRecord vendor = records::VendorRecord::Decode(bytes);
    if (progress.vendor) progress.vendor(vendor);
    ++kept;
    // The third vendor kept goes to record 4 of both files, whatever its old record was.
    records::VendorIndexEntry entry{vendor.vendorCode, static_cast<std::int16_t>(kept + 1)};
    platform::PutRecord(kNewIndexFile, kept + 1, entry.Encode());
    // The bytes go over as read, not encoded again, so the vendor's ledger head still fits APBKET,
    // which this job leaves alone.
    platform::PutRecord(kNewVendorFile, kept + 1, bytes);
  }
  // The headers keep every byte of the old ones but the counts (the check-number slots).
  records::PutInt16(indexHeader, 1, kept);
  // Bytes 1-4 take the new count twice; the check-number slots begin at byte 5 (4 * slot + 1) and
  // stay as copied.
  records::PutInt16(control, 1, kept);
  records::PutInt16(control, 3, kept);
  platform::PutRecord(kNewIndexFile, 1, indexHeader);
  platform::PutRecord(kNewVendorFile, 1, control);

  // Old and new files are closed before the commit, which replaces one with the other; the old
  // numbers are then opened on the new files for the caller.
  for (int file : {kNewIndexFile, kNewVendorFile, kVendorIndexFile, kVendorFile})
    platform::CloseFile(file);
  platform::Rebuild rebuild;
  rebuild.replaced = {BuildDataFileName("APINDEX"), BuildDataFileName("APVEND")};
  platform::CommitRebuild(RebuildJournalName(), rebuild);
  OpenVendorIndex();
  OpenVendorFile();
  return kept;
}

}  // namespace qutl
