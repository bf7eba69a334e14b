// One collected bank line of the check run, as it stands in the sort list and in the work
// file APC1 (33 bytes). The sort key is positions 1-24; positions 1-18 make one check.
//
// CheckSortRecord
//   offset size  meaning
//   1      6     checkNumber        right-justified, as in the batch record
//   7      6     vendorCode         vendorMarks 1-6 of the line
//   13     6     entryDate          yymmdd
//   19     6     invoiceNumber
//   25     2     periodSuffix       the batch file's period, "01" to "36"
//   27     1     entryState         "@" not taken yet, "~" taken into a check, "#" left
//                                   out of the run and not marked printed
//   28     4     batchRecordNumber  int32, the line's record in its batch file
//   32     2     copyRecordNumber   int16, the line's copy in APC2
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kCheckSortRecordLength = 33;
inline constexpr int kCheckSortKeyLength = 24;
inline constexpr int kCheckKeyLength = 18;

namespace entry_state {
inline constexpr char kCollected = '@';
inline constexpr char kTaken = '~';
inline constexpr char kLeftOut = '#';
}  // namespace entry_state

struct CheckSortRecord {
  std::string checkNumber, vendorCode, entryDate, invoiceNumber, periodSuffix;
  char entryState = entry_state::kCollected;
  std::int32_t batchRecordNumber = 0;
  std::int16_t copyRecordNumber = 0;

  static CheckSortRecord Decode(std::string_view bytes);
  std::string Encode() const;
  std::string CheckKey() const { return checkNumber + vendorCode + entryDate; }
};
