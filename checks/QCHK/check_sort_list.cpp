// The sort list in memory or in APC1.
#include "checks/QCHK/check_sort_list.h"

#include "lib/index/sorting.h"
#include "platform/files/record_files.h"

// Keeps entries in encoded form, first in a vector and, once there are more than 1,000, in the
// work file. Entry numbers start at 1 in both places, so Get, Put and Sort only have to look at
// inFile_ to find the store. Add alone makes the change, and the list does not go back to memory
// afterwards.
void CheckSortList::Add(const CheckSortRecord& record) {
  ++count_;
  // At entry 1,001 count_ is already 1001 while memory_ holds 1,000, so records 1 to 1000 are
  // copied first and the new entry becomes record 1001.
  if (!inFile_ && count_ > kSortListInMemory) {
    for (int n = 1; n <= kSortListInMemory; ++n)
      platform::PutRecord(kSortWorkFile, n, memory_[static_cast<std::size_t>(n - 1)]);
    memory_.clear();
    memory_.shrink_to_fit();
    inFile_ = true;
  }
  if (inFile_)
    platform::PutRecord(kSortWorkFile, count_, record.Encode());
  else
    memory_.push_back(record.Encode());
}

CheckSortRecord CheckSortList::Get(int n) const {
  if (!inFile_) return CheckSortRecord::Decode(memory_[static_cast<std::size_t>(n - 1)]);
  std::string bytes;
  platform::GetRecord(kSortWorkFile, n, bytes);
  return CheckSortRecord::Decode(bytes);
}

void CheckSortList::Put(int n, const CheckSortRecord& record) {
  if (inFile_)
    platform::PutRecord(kSortWorkFile, n, record.Encode());
  else
    memory_[static_cast<std::size_t>(n - 1)] = record.Encode();
}

void CheckSortList::Sort() {
  if (inFile_)
    SPEHEAPS(1, kCheckSortKeyLength, count_, kSortWorkFile, kCheckSortRecordLength);
  else
    SPIHEAPS(1, kCheckSortKeyLength, static_cast<std::int16_t>(count_), memory_);
}
