// One record of the vendor master APVEND (file 4) or the account master GLACCTS (file 8, or
// the program's own number for it), read and decoded. The caller holds the file open.
//
//   records::VendorRecord v = records::ReadVendorRecord(vendorRecord);
#pragma once

#include <cstdint>
#include <string>

#include "lib/frame/data_files.h"
#include "records/gl_records.h"
#include "records/vendor_records.h"

namespace records {

VendorRecord ReadVendorRecord(std::int16_t record);
// The vendor record that an index entry of key points at, which must lie in APVEND and hold
// that vendor: a pointer outside the file, or a record deleted, blank or of another code, is
// a damaged vendor index (raised, lib/frame/damaged_file.h), and then false.
bool ReadIndexedVendor(const std::string& key, std::int16_t record, VendorRecord& vendor);
GlAccountRecord ReadAccountRecord(std::int16_t record, int accountFile = kAccountFile);

}  // namespace records
