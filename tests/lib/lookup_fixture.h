// A vendor index and vendor file for the lookup tests: APINDEX (file 2, 8-byte entries after
// the count header) and APVEND (file 4, code at 1-6 and name at 7-36) in a fresh data
// directory. An entry with a pointer below 1 is a deleted vendor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace testsupport {

struct FixtureVendor {
  std::string code;
  bool deleted = false;
  std::string name{};  // "" gives "Vendor " + code
  std::string city{};  // address line 2
};

class LookupFixture {
 public:
  // Entry i (from 1) points at vendor record i + 1.
  explicit LookupFixture(const std::vector<FixtureVendor>& vendors);
  ~LookupFixture();
  const std::string& directory() const { return dir_.path(); }
  std::int16_t count() const { return count_; }

 private:
  TempDirectory dir_;
  std::unique_ptr<RecordingHandler> handler_;
  std::int16_t count_ = 0;
};

// Codes "V001" ... as 6-character codes, every entry live.
std::vector<FixtureVendor> NumberedVendors(int count);
// Screen row as text (1-based), columns first to last.
std::string ScreenText(int row, int first, int last);

}  // namespace testsupport
