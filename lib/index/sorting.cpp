// The heap sort over positions 1 to n, shared by the list sort and the file sort.
#include "lib/index/sorting.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "lib/index/index_area.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/record_files.h"

namespace {

// Builds a max-heap by insertion, then takes the maximum off n - 1 times. Equal keys are
// swapped on the way up, which is what fixes their final order.
template <class Less, class Swap>
void HeapSort(std::int32_t n, Less less, Swap swap) {
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t j = i; j > 1;) {
      std::int32_t p = j / 2;
      if (less(j, p)) break;  // the key at p is above the key at j
      swap(p, j);
      j = p;
    }
  }
  while (n > 1) {
    swap(1, n);
    --n;
    std::int32_t j = 1;
    std::int32_t c = 2 * j;
    while (c <= n) {
      if (c < n && less(c, c + 1)) ++c;
      if (!less(j, c)) break;
      swap(j, c);
      j = c;
      c = 2 * j;
    }
  }
}

std::string_view KeyOf(std::string_view text, std::int16_t keyStart, std::int16_t keyLen) {
  auto start = static_cast<std::size_t>(keyStart > 0 ? keyStart - 1 : 0);
  if (start >= text.size() || keyLen <= 0) return {};
  return text.substr(start, static_cast<std::size_t>(keyLen));
}

}  // namespace

void SPIHEAPS(std::int16_t keyStart, std::int16_t keyLen, std::int16_t count,
              std::vector<std::string>& list) {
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

void SPIHEAPN(std::int16_t keyStart, std::int16_t keyLen, std::int16_t count,
              std::vector<std::string>& list) {
  std::int32_t n = std::min<std::int32_t>(count, static_cast<std::int32_t>(list.size()));
  auto key = [&](std::int32_t position) {
    std::string_view bytes = KeyOf(list[static_cast<std::size_t>(position - 1)], keyStart, keyLen);
    double value = 0;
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
  if (recordLen != platform::RecordLength(file)) {
    platform::RaiseRunTimeError(platform::error_code::kIllegalFunctionCall,
                                platform::OpenFileName(file) + ": sorted with record length " +
                                    std::to_string(recordLen) + ", opened with " +
                                    std::to_string(platform::RecordLength(file)));
    return;
  }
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
        platform::GetRecord(file, a + shift, first);
        platform::GetRecord(file, b + shift, second);
        platform::PutRecord(file, a + shift, second);
        platform::PutRecord(file, b + shift, first);
      });
}
