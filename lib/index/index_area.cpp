// Reading index entries and comparing keys.
#include "lib/index/index_area.h"

#include <algorithm>
#include <cstring>

#include "platform/files/record_files.h"

// Maps entry numbers of an index file to records, splits a record into key, data and master
// pointer, and defines the key order. An IndexArea carries the file, the record of entry 1 and the
// field widths, so ReadIndexEntry treats both areas alike. The second area's length comes from the
// header in record 1, read separately by ReadSecondAreaCount.
IndexArea FirstIndexArea(std::int16_t file, std::int16_t keyLen, std::int16_t dataLen) {
  return {file, 2, keyLen, dataLen};
}

IndexArea SecondIndexArea(std::int16_t file, std::int16_t keyLen, std::int16_t dataLen) {
  return {file, 202, keyLen, dataLen};
}

IndexEntry ReadIndexEntry(const IndexArea& area, std::int32_t entry, std::source_location where) {
  std::string bytes;
  // Entries count from 1: entry 3 of a second area is record 202 + 3 - 1 = 204.
  platform::GetRecord(area.file, area.firstRecord + entry - 1, bytes, where);
  auto keyLen = static_cast<std::size_t>(area.keyLen);
  auto dataLen = static_cast<std::size_t>(area.dataLen);
  // Zero padding keeps the slices and the two-byte copy within bounds; a pointer missing from a
  // short record reads as 0, so the entry is not live.
  bytes.resize(std::max(bytes.size(), keyLen + dataLen + 2), '\0');
  IndexEntry result;
  result.key = bytes.substr(0, keyLen);
  result.data = bytes.substr(keyLen, dataLen);
  std::memcpy(&result.recordPointer, bytes.data() + keyLen + dataLen, 2);
  return result;
}

std::int16_t ReadSecondAreaCount(std::int16_t file, std::source_location where) {
  std::string header;
  // An unreadable or short header counts as an empty second area.
  if (!platform::GetRecord(file, 1, header, where) || header.size() < 4) return 0;
  std::int16_t count;
  std::memcpy(&count, header.data() + 2, 2);
  return count;
}

int CompareKeys(std::string_view a, std::string_view b) {
  std::size_t common = std::min(a.size(), b.size());
  // Length decides only when the common part is equal, so "AB" sorts before "AB " and does not
  // match it.
  if (int c = std::memcmp(a.data(), b.data(), common)) return c;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool IsBlankKey(std::string_view key) { return key.find_first_not_of(' ') == std::string_view::npos; }
