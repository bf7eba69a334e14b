// The system's heap sort over positions 1 to n, on which SPIHEAPS, SPEHEAPS and the
// programs' private sorts of numeric keys are built: the order it leaves equal keys in is
// the one the reports and the check run print, so every sort goes through this one heap.
//
//   HeapSort(n, [&](int a, int b) { return key(a) < key(b); }, [&](int a, int b) { swap(a, b); });
#pragma once

#include <cstdint>

// Builds a max-heap by insertion, then takes the maximum off n - 1 times. Equal keys are
// swapped on the way up, which is what fixes their final order. less(a, b): the key at
// position a is below the key at b; swap(a, b) exchanges the two positions.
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
