// The text-search cache file's name and records; see the header.
#include "lib/lookup/text_search_cache.h"

#include <cstdio>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"

// Names the cache file of a search and turns listed records into fixed-length cache records and
// back. A record holds the code and the column values end to end without separators, so its
// length, its encoding and the widths used to decode it must come from the same kind, keyLen and
// patterns.
std::string StationCacheDigits(std::string_view stationId) {
  std::string station = LeftJustify(stationId, 8);
  int sum = 0;
  for (char c : station) sum += static_cast<unsigned char>(c);
  char digits[4];
  std::snprintf(digits, sizeof digits, "%02d", sum % 100);
  return digits;
}

std::string TextSearchCacheName(std::string_view kindCode) {
  return BuildWorkFileName(
      "TEXT" + std::string(kindCode) + StationCacheDigits(Shared().stationId));
}

int CacheRecordLength(const SearchKind& kind, int keyLen,
                      const std::vector<std::string>& patterns) {
  int length = keyLen + kind.fields[0].width;
  // The first field counts with or without a pattern, so the loop starts at 1: AP with keyLen 6
  // and only a Postal Code pattern gives 6 + 30 + 14 = 50.
  for (std::size_t i = 1; i < kind.fields.size(); ++i)
    if (i < patterns.size() && !patterns[i].empty()) length += kind.fields[i].width;
  return length;
}

std::string EncodeCacheResult(const TextSearchResult& result, int recordLength) {
  std::string record = result.code;
  for (const std::string& value : result.values) record += value;
  return LeftJustify(record, static_cast<std::int16_t>(recordLength));
}

TextSearchResult DecodeCacheResult(std::string_view record, int keyLen,
                                   const std::vector<int>& widths) {
  TextSearchResult result;
  std::size_t at = 0;
  auto take = [&](int width) {
    // substr throws when it starts past the end, so a column missing from a short record becomes
    // blanks instead.
    std::string part(at < record.size() ? record.substr(at, width) : std::string_view{});
    at += width;
    return LeftJustify(part, static_cast<std::int16_t>(width));
  };
  result.code = take(keyLen);
  for (int width : widths) result.values.push_back(take(width));
  return result;
}
