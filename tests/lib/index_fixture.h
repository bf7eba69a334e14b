// Index files written entry by entry for the search, stepping and sort tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files/record_files.h"

namespace testsupport {

struct FixtureEntry {
  std::string key;  // padded or cut to the key width
  std::int16_t pointer;
  std::string data = "";
};

inline std::string Int16Bytes(std::int16_t value) {
  std::string bytes(2, '\0');
  std::memcpy(bytes.data(), &value, 2);
  return bytes;
}

// Writes the entries from record firstRecord on, each keyLen + dataLen + 2 bytes.
inline void WriteIndexEntries(int file, int firstRecord, int keyLen, int dataLen,
                              const std::vector<FixtureEntry>& entries) {
  int record = firstRecord;
  for (const FixtureEntry& e : entries) {
    std::string key = e.key;
    key.resize(static_cast<std::size_t>(keyLen), ' ');
    std::string data = e.data;
    data.resize(static_cast<std::size_t>(dataLen), ' ');
    platform::PutRecord(file, record++, key + data + Int16Bytes(e.pointer));
  }
}

// Record 1: entryCount, and secondAreaCount when given.
inline void WriteIndexHeader(int file, std::int16_t count, std::int16_t secondCount = 0) {
  platform::PutRecord(file, 1,
                      Int16Bytes(count) + Int16Bytes(secondCount) +
                          std::string(static_cast<std::size_t>(platform::RecordLength(file) - 4), ' '));
}

}  // namespace testsupport
