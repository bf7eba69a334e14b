// The check printing program's own heap sorts, of texts that begin with 2-byte integers: the
// header items by line and column (SPSTHEAP), the stub columns by column (SPSTHEA2). Both
// sort elements 1 to count (list[0] to list[count - 1]) ascending by the signed int16 at
// characters 1-2 and, for SPSTHEAP, then at 3-4, with the system's heap.
//
//   SPSTHEA2(8, detailColumns);  // items 1-8; item 9 stays last
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

void SPSTHEAP(std::int16_t count, std::vector<std::string>& list);
void SPSTHEA2(std::int16_t count, std::vector<std::string>& list);

// The text of int16 values, each as its two bytes, as the sorts take them.
std::string Int16Text(std::initializer_list<int> values);
