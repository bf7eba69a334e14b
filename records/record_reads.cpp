// Reading and decoding one vendor or account record.
#include "records/record_reads.h"

#include <string>

#include "lib/frame/data_files.h"
#include "platform/files/record_files.h"

namespace records {

VendorRecord ReadVendorRecord(std::int16_t record) {
  std::string bytes;
  platform::GetRecord(kVendorFile, record, bytes);
  return VendorRecord::Decode(bytes);
}

GlAccountRecord ReadAccountRecord(std::int16_t record, int accountFile) {
  std::string bytes;
  platform::GetRecord(accountFile, record, bytes);
  return GlAccountRecord::Decode(bytes);
}

}  // namespace records
