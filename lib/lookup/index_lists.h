// The two lists the lookups step through, from the signed file number their callers pass:
// list 1 is the area the sign selects (a negative number: the second area, records 202 on),
// list 2 always the first area of the same file.
//
//   IndexArea items = ListOneArea(-12, 14, 0);   // second area of file 12
#pragma once

#include <cstdint>

#include "lib/index/index_area.h"

IndexArea ListOneArea(std::int16_t indexFile, std::int16_t keyLen, std::int16_t dataLen);
IndexArea ListTwoArea(std::int16_t indexFile, std::int16_t keyLen, std::int16_t dataLen);
