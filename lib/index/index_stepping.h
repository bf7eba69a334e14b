// Stepping through an index in key order, as F3 / F4 and the browse window do: SPHIGKEY
// steps to the previous live entry, SPLOWKEY to the next. Each list keeps its place as a
// single-precision position: n stands on entry n, 0 before the first entry, lastEntry + 1
// after the last, n + 0.5 between entries n and n + 1.
//
// List 1 is the area given; list 2 is always the first area of the same file (entry i at
// record i + 1). With lastEntry2 = 0 the routines step through list 1 alone; with entries in
// both lists they merge them, returning whichever entry lies next in key order. key is the
// code the user is on (blank: none) and comes back as the key stepped to, or "" when there
// is none. found1 / found2 are -1 for the list the result came from.
//
//   float position = lastEntry + 1, unused = 0;
//   SPHIGKEY(area, 1, 1, lastEntry, 0, found1, found2, position, unused, record, key);
#pragma once

#include <cstdint>
#include <string>

#include "lib/index/index_area.h"

void SPHIGKEY(const IndexArea& list1, std::int16_t firstEntry1, std::int16_t firstEntry2,
              std::int16_t lastEntry1, std::int16_t lastEntry2, std::int16_t& found1,
              std::int16_t& found2, float& position1, float& position2,
              std::int16_t& recordNumber, std::string& key);
void SPLOWKEY(const IndexArea& list1, std::int16_t firstEntry1, std::int16_t firstEntry2,
              std::int16_t lastEntry1, std::int16_t lastEntry2, std::int16_t& found1,
              std::int16_t& found2, float& position1, float& position2,
              std::int16_t& recordNumber, std::string& key);
