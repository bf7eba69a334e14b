// SPSTHEAP and SPSTHEA2 over the system's heap.
#include "checks/printing/check_sorts.h"

#include <algorithm>

#include "lib/index/heap_sort.h"
#include "records/record_bytes.h"

namespace {

// Sorts the first count texts of a list in place by one or two leading signed 16-bit integers.
// HeapSort works on positions from 1, which at() maps to list indexes from 0. The count is cut to
// the list's size, so a larger one does not reach past the end.
void SortByInt16s(std::int16_t count, std::vector<std::string>& list, int keys) {
  const std::int32_t n = std::min<std::int32_t>(count, static_cast<std::int32_t>(list.size()));
  auto at = [&](std::int32_t position) -> std::string& {
    return list[static_cast<std::size_t>(position - 1)];
  };
  auto less = [&](std::int32_t a, std::int32_t b) {
    for (int k = 0; k < keys; ++k) {
      std::int16_t x = records::GetInt16(at(a), 2 * k + 1), y = records::GetInt16(at(b), 2 * k + 1);
      if (x != y) return x < y;
    }
    return false;
  };
  HeapSort(n, less, [&](std::int32_t a, std::int32_t b) { at(a).swap(at(b)); });
}

}  // namespace

void SPSTHEAP(std::int16_t count, std::vector<std::string>& list) { SortByInt16s(count, list, 2); }

void SPSTHEA2(std::int16_t count, std::vector<std::string>& list) { SortByInt16s(count, list, 1); }

// PutInt16 writes into existing characters, so the text gets its full size first; the second value
// goes to position 3.
std::string Int16Text(std::initializer_list<int> values) {
  std::string text(2 * values.size(), '\0');
  int pos = 1;
  for (int v : values) {
    records::PutInt16(text, pos, static_cast<std::int16_t>(v));
    pos += 2;
  }
  return text;
}
