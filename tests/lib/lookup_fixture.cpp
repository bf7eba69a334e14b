// LookupFixture: see the header.
#include "tests/lib/lookup_fixture.h"

#include <cstdio>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "platform/files/record_files.h"
#include "platform/video/video_memory.h"

namespace testsupport {

namespace {

// Low byte first: 258 becomes 02 01, and -3 becomes FD FF.
std::string Int16Bytes(std::int16_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

}  // namespace

LookupFixture::LookupFixture(const std::vector<FixtureVendor>& vendors)
    : handler_(std::make_unique<RecordingHandler>()) {
  // The drive and directory are set before the file names are built, so both files land in the
  // temporary directory.
  Shared().dataDrive = "";
  Shared().dataDirectory = dir_.path();
  count_ = static_cast<std::int16_t>(vendors.size());
  platform::CloseFile(2);
  platform::CloseFile(4);
  platform::OpenRecordFile(2, BuildDataFileName("APINDEX"), 8);
  platform::OpenRecordFile(4, BuildDataFileName("APVEND"), 280);
  // The count takes 2 bytes and the zeros fill the 8-byte record. Record 1 is reserved in both
  // files, so vendor i, counted from 0, has record i + 2 in each.
  platform::PutRecord(2, 1, Int16Bytes(count_) + std::string(6, '\0'));
  platform::PutRecord(4, 1, std::string(280, '\0'));
  for (std::size_t i = 0; i < vendors.size(); ++i) {
    const FixtureVendor& v = vendors[i];
    auto record = static_cast<std::int16_t>(i + 2);
    std::string code = LeftJustify(v.code, 6);
    // Entries keep the caller's order, as nothing sorts them here. A deleted third vendor is
    // stored with pointer -4.
    platform::PutRecord(2, static_cast<std::int32_t>(i + 2),
                        code + Int16Bytes(v.deleted ? static_cast<std::int16_t>(-record) : record));
    std::string name = v.name.empty() ? "Vendor " + v.code : v.name;
    // The name fills columns 7 to 36, blanks 37 to 66 and the city 67 to 96.
    std::string vendor = (v.deleted ? std::string("*@*@*@") : code) + LeftJustify(name, 30) +
                         std::string(30, ' ') + LeftJustify(v.city, 30);
    platform::PutRecord(4, record, vendor);
  }
}

LookupFixture::~LookupFixture() {
  // The destructor body runs before the members are destroyed, so the files are closed while dir_
  // still exists.
  platform::CloseFile(1);
  platform::CloseFile(2);
  platform::CloseFile(4);
}

std::vector<FixtureVendor> NumberedVendors(int count) {
  std::vector<FixtureVendor> vendors;
  for (int i = 1; i <= count; ++i) {
    char code[16];
    // Zero padding keeps text order equal to number order up to V999.
    std::snprintf(code, sizeof code, "V%03d", i);
    vendors.push_back({code});
  }
  return vendors;
}

std::string ScreenText(int row, int first, int last) {
  return platform::Video().RowText(row).substr(first - 1, last - first + 1);
}

}  // namespace testsupport
