// The list of collected bank lines: in memory up to 1,000 entries; from the 1,001st all of
// them in the work file APC1 (file 11, 33-byte records), sorted there in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checks/QCHK/check_sort_record.h"

inline constexpr int kSortListInMemory = 1000;
inline constexpr int kSortWorkFile = 11;  // APC1
inline constexpr int kCopyWorkFile = 12;  // APC2

class CheckSortList {
 public:
  void Add(const CheckSortRecord& record);
  int Count() const { return count_; }
  // Entry n, 1 to Count().
  CheckSortRecord Get(int n) const;
  void Put(int n, const CheckSortRecord& record);
  // Ascending by positions 1-24, with the system's heap.
  void Sort();

 private:
  int count_ = 0;
  bool inFile_ = false;
  std::vector<std::string> memory_;
};
