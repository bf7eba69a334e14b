// What the two rebuilds of the utilities share: the company held for the rebuild, the new
// files opened empty, and the walk of the sorted vendor index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qutl {

// For its lifetime: the company's posting lock (no posting runs meanwhile) and the overflow
// index APOVER locked, with whether it is empty.
class RebuildHold {
 public:
  RebuildHold();
  ~RebuildHold();
  RebuildHold(const RebuildHold&) = delete;
  RebuildHold& operator=(const RebuildHold&) = delete;
  bool OverflowMerged() const { return overflowMerged_; }

 private:
  bool overflowMerged_ = false;
};

// name + ".NEW" of the data directory as number, locked, cut to nothing (what a crash left
// there is not taken over).
void OpenEmptyNewFile(int number, const std::string& name, int recordLength);

// The APVEND records of the live vendors, in the order of the sorted index APINDEX; a
// pointer that names no vendor record is the damaged-file error.
std::vector<std::int16_t> LiveVendorsInCodeOrder();

}  // namespace qutl
