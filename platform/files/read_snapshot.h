// A read snapshot: for a walk that only reads, the files it names are read whole in a few
// large preads, under one shared lock of each file taken together, and the locks are
// dropped at once. While the snapshot lives, GetRecord, ReadFileBytes and FileLength
// (RecordCount) of those files serve from the copy: the routines keep reading a record by number, at a
// few system calls a walk instead of three a record.
//
// The share rule stays that of a record read: a file that another user holds locked, whole
// or a record of it, raises the file-in-use error 70, which the program's handler retries
// silently until the lock is free; so the copy never holds half of another user's posting,
// and files named together are copied at one moment. The copy of a file is dropped as
// soon as this program writes, truncates, locks, closes or reopens it: from then on its
// reads go to the disk and see what the program wrote. A file that is not open is left out.
// Within a snapshot, another one naming a file already copied shares that copy.
//
//   {
//     platform::ReadSnapshot walk({kVendorIndexFile, kVendorFile, kVendorLedgerFile});
//     while (...) platform::GetRecord(kVendorFile, record, bytes);   // from the copy
//   }                                                                 // dropped here
#pragma once

#include <cstdint>
#include <initializer_list>
#include <source_location>
#include <vector>

namespace platform {

class ReadSnapshot {
 public:
  explicit ReadSnapshot(std::initializer_list<int> numbers,
                        std::source_location where = std::source_location::current());
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  std::uint64_t id_;
  std::vector<int> taken_;  // the files whose copy this snapshot took
};

}  // namespace platform
