// The vendor code field's set-up.
#include "records/vendor_code_field.h"

namespace records {

// Fills the code field's arguments from the caller's values alone and opens or reads no file, so
// the vendor count must be current when passed in.
CodeFieldArgs VendorCodeField(std::int16_t vendorCount, int row, int col, int nameCol,
                              int indexFile, int vendorFile) {
  CodeFieldArgs f;
  f.keyLen = 6;
  f.indexFile = static_cast<std::int16_t>(indexFile);
  f.lastEntry1 = vendorCount;
  f.row = static_cast<std::int16_t>(row);
  f.col = static_cast<std::int16_t>(col);
  f.displayWidth = 6;
  f.upperCase = 1;
  f.dataFile = static_cast<std::int16_t>(vendorFile);
  f.descOffset = 6;
  f.descWidth = 30;
  f.descRow = static_cast<std::int16_t>(row);
  // Nothing here checks for overlap: a six-wide code at column 33 ends at 38, so nameCol must be
  // at least 39.
  f.descCol = static_cast<std::int16_t>(nameCol);
  f.callerType = "AP";
  f.windowCount1 = vendorCount;
  return f;
}

}  // namespace records
