// The text search's result cache: one random file per workstation and master kind in the
// data directory, "TEXT" + kind + nn + ".NEW", nn the last two digits of the sum of the
// character codes of the 8 characters of stationId. Record length L = keyLen + the width of
// the kind's first field + the widths of the other fields that have a pattern.
//   records 1 to n (n = the kind's fields)  the patterns that produced the results
//   records 21 on                           one result each: code (keyLen), the first
//                                           field, then each other field with a pattern,
//                                           in table order
// A scan halted with Esc stores no patterns, so its partial list is never served as the
// result of a complete search; the file is locked while it is read or written.
//
//   TextSearchCacheName("AP")   -> "F:DATA\TEXTAP42.NEW" (drive F, directory DATA)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/lookup/text_search_fields.h"

inline constexpr int kCacheFirstResultRecord = 21;

std::string StationCacheDigits(std::string_view stationId);
std::string TextSearchCacheName(std::string_view kindCode);

// The record length for these patterns (one per field of the kind).
int CacheRecordLength(const SearchKind& kind, int keyLen, const std::vector<std::string>& patterns);

// One listed record: its code and the values of the columns shown, each its field's width.
struct TextSearchResult {
  std::string code;
  std::vector<std::string> values;  // the first field, then each other field with a pattern
  bool operator==(const TextSearchResult&) const = default;
};

std::string EncodeCacheResult(const TextSearchResult& result, int recordLength);
TextSearchResult DecodeCacheResult(std::string_view record, int keyLen,
                                   const std::vector<int>& widths);
