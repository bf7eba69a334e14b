// SPIHEAPS and SPEHEAPS: the heap sort of lib/index/heap_sort.h over a list and over a file.
#include "lib/index/sorting.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "lib/index/heap_sort.h"
#include "lib/index/index_area.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/record_files.h"

namespace {

// Sorts strings in memory or records on disk through one heap, by handing HeapSort a comparison
// and a swap that work on positions counted from 1. KeyOf cuts the key out afresh for each
// comparison, so whole elements move and no separate key list has to be kept in step. The file
// sort holds two records at a time and writes each exchange straight back, so a run that stops
// midway leaves the file partly sorted.
std::string_view KeyOf(std::string_view text, std::int16_t keyStart, std::int16_t keyLen) {
  // A keyStart of 0 or below counts as 1.
  auto start = static_cast<std::size_t>(keyStart > 0 ? keyStart - 1 : 0);
  // An element that ends before the key starts has an empty key and sorts first. The test also
  // keeps substr from throwing and a negative keyLen from turning into a huge length.
  if (start >= text.size() || keyLen <= 0) return {};
  return text.substr(start, static_cast<std::size_t>(keyLen));
}

}  // namespace

void SPIHEAPS(std::int16_t keyStart, std::int16_t keyLen, std::int16_t count,
              std::vector<std::string>& list) {
  // A count above the list's size is cut to it, so no position runs past the end.
  std::int32_t n = std::min<std::int32_t>(count, static_cast<std::int32_t>(list.size()));
  auto key = [&](std::int32_t position) {
    return KeyOf(list[static_cast<std::size_t>(position - 1)], keyStart, keyLen);
  };
  HeapSort(
      n, [&](std::int32_t a, std::int32_t b) { return CompareKeys(key(a), key(b)) < 0; },
      [&](std::int32_t a, std::int32_t b) {
        list[static_cast<std::size_t>(a - 1)].swap(list[static_cast<std::size_t>(b - 1)]);
      });
}

// Differs from SPIHEAPS only in the key, which is decoded to a number at each comparison.
void SPIHEAPN(std::int16_t keyStart, std::int16_t keyLen, std::int16_t count,
              std::vector<std::string>& list) {
  std::int32_t n = std::min<std::int32_t>(count, static_cast<std::int32_t>(list.size()));
  auto key = [&](std::int32_t position) {
    std::string_view bytes = KeyOf(list[static_cast<std::size_t>(position - 1)], keyStart, keyLen);
    double value = 0;
    // The bytes are copied because text in a string need not be aligned for a double. An element
    // without all eight bytes, or a keyLen other than 8, counts as 0.
    if (bytes.size() == sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  };
  HeapSort(
      n, [&](std::int32_t a, std::int32_t b) { return key(a) < key(b); },
      [&](std::int32_t a, std::int32_t b) {
        list[static_cast<std::size_t>(a - 1)].swap(list[static_cast<std::size_t>(b - 1)]);
      });
}

void SPEHEAPS(std::int16_t keyStart, std::int16_t keyLen, std::int32_t recordCount,
              std::int16_t dataFile, std::int16_t recordLen) {
  if (dataFile == 0) return;
  int file = std::abs(dataFile);
  // recordLen serves only this check, made before the first record is read or moved.
  if (recordLen != platform::RecordLength(file)) {
    platform::RaiseRunTimeError(platform::error_code::kIllegalFunctionCall,
                                platform::OpenFileName(file) + ": sorted with record length " +
                                    std::to_string(recordLen) + ", opened with " +
                                    std::to_string(platform::RecordLength(file)));
    return;
  }
  // With -11, heap position 1 is record 2 of file 11 and position 5 is record 6, so the header is
  // never touched.
  std::int32_t shift = dataFile < 0 ? 1 : 0;
  std::string first, second;
  HeapSort(
      recordCount,
      [&](std::int32_t a, std::int32_t b) {
        platform::GetRecord(file, a + shift, first);
        platform::GetRecord(file, b + shift, second);
        return CompareKeys(KeyOf(first, keyStart, keyLen), KeyOf(second, keyStart, keyLen)) < 0;
      },
      [&](std::int32_t a, std::int32_t b) {
        // Both records are read again, as the buffers hold whatever the last comparison left, and
        // both must be in memory before either is overwritten.
        platform::GetRecord(file, a + shift, first);
        platform::GetRecord(file, b + shift, second);
        platform::PutRecord(file, a + shift, second);
        platform::PutRecord(file, b + shift, first);
      });
}
