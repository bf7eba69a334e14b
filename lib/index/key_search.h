// The key searches of an index area.
//
// SPEBINRY: binary search of a sorted area for key (cut to keyLen; the caller pads it).
// found is -1 when a live entry has exactly that key, else 0; entry is that entry, or on a
// miss the nearest lower live entry (0 when there is none); recordNumber its recordPointer
// (0 with entry 0). The middle probe rounds halves to the even number, so among live
// duplicates the one returned is the first that the probes meet. With file 0 the results
// are left as they were.
//
// SPELNEAR: linear search of an unsorted area (the vendor overflow APOVER) for the first
// entry with that key. When it is deleted, found is 0 but entry and recordNumber are that
// entry's; the search does not go on. No match: all three 0.
//
//   SPEBINRY(FirstIndexArea(kVendorIndexFile), count, LeftJustify(code, 6), found, entry, rec);
#pragma once

#include <cstdint>
#include <string>

#include "lib/index/index_area.h"

void SPEBINRY(const IndexArea& area, std::int16_t entryCount, const std::string& key,
              std::int16_t& found, std::int16_t& entry, std::int16_t& recordNumber);
void SPELNEAR(const IndexArea& area, std::int16_t entryCount, const std::string& key,
              std::int16_t& found, std::int16_t& entry, std::int16_t& recordNumber);
