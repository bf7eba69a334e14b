// Reading and decoding one vendor or account record.
#include "records/record_reads.h"

#include <string>

#include "lib/frame/common_functions.h"
#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"

namespace records {

// Fetches single vendor and account records by number and decodes them. The indexed read adds a
// check on both sides of the fetch: the number must lie in the file, and the record found must
// belong to the vendor asked for.
VendorRecord ReadVendorRecord(std::int16_t record) {
  std::string bytes;
  platform::GetRecord(kVendorFile, record, bytes);
  return VendorRecord::Decode(bytes);
}

bool ReadIndexedVendor(const std::string& key, std::int16_t record, VendorRecord& vendor) {
  std::int32_t records = platform::RecordCount(kVendorFile);
  std::string entry = "the index entry of vendor " + TrimRight(key);
  // Vendor records start at 2, and the range is tested before anything is read.
  if (record < 2 || record > records) {
    return RaiseDamagedFileNamed(BuildDataFileName("APINDEX"),
                                 entry + " points at record " + std::to_string(record) +
                                     " of APVEND, which holds " + std::to_string(records));
  }
  // The caller's vendor is overwritten here, before the match is known, so it must not be used
  // when the result is false.
  vendor = ReadVendorRecord(record);
  // The key is brought to the stored form, left-justified in 6 characters, before the codes are
  // compared.
  if (vendor.IsLive() && vendor.vendorCode == LeftJustify(key, 6)) return true;
  std::string holds = vendor.IsDeleted() ? "a deleted vendor"
                      : vendor.IsLive()  ? "vendor " + TrimRight(vendor.vendorCode)
                                         : "no vendor";
  return RaiseDamagedFileNamed(BuildDataFileName("APINDEX"),
                               entry + " points at APVEND record " + std::to_string(record) +
                                   ", which holds " + holds);
}

GlAccountRecord ReadAccountRecord(std::int16_t record, int accountFile) {
  std::string bytes;
  platform::GetRecord(accountFile, record, bytes);
  return GlAccountRecord::Decode(bytes);
}

}  // namespace records
