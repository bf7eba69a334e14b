// The vendor code field that the posting and payment programs share: the code field of the
// library (SPSCROLL) over the vendor index, with the vendor's name from APVEND beside it.
//
//   CodeFieldArgs f = VendorCodeField(vendorCount, 24, 33, 42);
//   SPSCROLL(f);   // f.code, f.recordNumber, f.found1, f.exitKey
#pragma once

#include <cstdint>

#include "lib/frame/data_files.h"
#include "lib/lookup/code_field.h"

namespace records {

// The field at (row, col), the name at (row, nameCol); the index and vendor files under the
// program's numbers (APINDEX 2 and APVEND 4 by default).
CodeFieldArgs VendorCodeField(std::int16_t vendorCount, int row, int col, int nameCol,
                              int indexFile = kVendorIndexFile, int vendorFile = kVendorFile);

}  // namespace records
