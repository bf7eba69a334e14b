// Index files: record 1 is the count header (entryCount, int16 at bytes 1-2; a two-area
// index also holds secondAreaCount at bytes 3-4), every other record an entry of
//   indexKey       keyLen bytes, blank-padded, the sort key
//   data part      dataLen bytes, carried along, not compared
//   recordPointer  int16, the master record; below 1 the entry is deleted or unused
// Entry i of the first area is record i + 1; of the second area (the inventory item index)
// record 201 + i. An IndexArea names one area of an open index file and its entry shape.
//
//   IndexArea vendors = FirstIndexArea(kVendorIndexFile);          // APINDEX, 6 + 0
//   IndexArea items = SecondIndexArea(12, 14, 0);                  // records 202 on
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

struct IndexArea {
  std::int16_t file = 0;          // open file number; 0 = no index file
  std::int16_t firstRecord = 2;   // record of entry 1
  std::int16_t keyLen = 6;
  std::int16_t dataLen = 0;
};

IndexArea FirstIndexArea(std::int16_t file, std::int16_t keyLen = 6, std::int16_t dataLen = 0);
IndexArea SecondIndexArea(std::int16_t file, std::int16_t keyLen = 6, std::int16_t dataLen = 0);

struct IndexEntry {
  std::string key;
  std::string data;
  std::int16_t recordPointer = 0;
  bool Live() const { return recordPointer >= 1; }
};

IndexEntry ReadIndexEntry(const IndexArea& area, std::int32_t entry,
                          std::source_location where = std::source_location::current());

// Only for an index file with a second area: a one-area index keeps other bytes there.
std::int16_t ReadSecondAreaCount(std::int16_t file,
                                 std::source_location where = std::source_location::current());

// Keys compare byte by byte as unsigned codes; a key that is a prefix of a longer one comes
// first. Below 0, 0 or above 0, as a is below, equal to or above b.
int CompareKeys(std::string_view a, std::string_view b);
// "" or only blanks: no code.
bool IsBlankKey(std::string_view key);
