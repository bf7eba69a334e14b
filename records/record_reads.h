// One record of the vendor master APVEND (file 4) or the account master GLACCTS (file 8, or
// the program's own number for it), read and decoded. The caller holds the file open.
//
//   records::VendorRecord v = records::ReadVendorRecord(vendorRecord);
#pragma once

#include <cstdint>

#include "lib/frame/data_files.h"
#include "records/gl_records.h"
#include "records/vendor_records.h"

namespace records {

VendorRecord ReadVendorRecord(std::int16_t record);
GlAccountRecord ReadAccountRecord(std::int16_t record, int accountFile = kAccountFile);

}  // namespace records
