// Binary and linear search of an index area.
#include "lib/index/key_search.h"

#include "platform/files/read_snapshot.h"

namespace {

// (low + high) / 2 to the nearest whole number, halves to the even one.
std::int32_t MiddleProbe(std::int32_t low, std::int32_t high) {
  std::int32_t sum = low + high;
  std::int32_t mid = sum / 2;
  // 1 and 6 give 7 / 2 = 3, odd, so the probe is 4; 1 and 4 give 5 / 2 = 2, already even, so it
  // stays 2.
  if (sum % 2 != 0 && mid % 2 != 0) ++mid;
  return mid;
}

}  // namespace

// Halves the range low to high until a key matches or the range is empty, and on a miss walks down
// from the last probe. The area must be in CompareKeys order.
void SPEBINRY(const IndexArea& area, std::int16_t entryCount, const std::string& key,
              std::int16_t& found, std::int16_t& entry, std::int16_t& recordNumber) {
  if (area.file == 0) return;
  std::string wanted = key.substr(0, static_cast<std::size_t>(area.keyLen));
  found = 0;
  entry = 0;
  recordNumber = 0;
  std::int32_t low = 1;
  std::int32_t high = entryCount;
  IndexEntry last;
  while (high >= low && found == 0) {
    std::int32_t mid = MiddleProbe(low, high);
    last = ReadIndexEntry(area, mid);
    entry = static_cast<std::int16_t>(mid);
    recordNumber = last.recordPointer;
    int c = CompareKeys(wanted, last.key);
    if (c < 0) {
      high = mid - 1;
    } else if (c > 0) {
      low = mid + 1;
    } else {
      found = -1;
    }
  }
  // A match on a deleted entry is treated as a miss, and the walk starts from that entry.
  if (found != 0 && !last.Live()) found = 0;
  // entry is still 0 only when entryCount is below 1 and nothing was probed. Otherwise the last
  // probe lies right beside the key's place in the order, so the walk passes over no nearer live
  // entry.
  if (found != 0 || entry == 0) return;
  // Walk down to the nearest lower live entry.
  while (CompareKeys(last.key, wanted) > 0 || !last.Live()) {
    // Nothing lies below entry 1, so the miss has no lower neighbour.
    if (entry == 1) {
      entry = 0;
      recordNumber = 0;
      return;
    }
    --entry;
    last = ReadIndexEntry(area, entry);
    recordNumber = last.recordPointer;
  }
}

void SPELNEAR(const IndexArea& area, std::int16_t entryCount, const std::string& key,
              std::int16_t& found, std::int16_t& entry, std::int16_t& recordNumber) {
  // Cleared before the file test, so file 0 gives zeros here, unlike in SPEBINRY.
  found = 0;
  entry = 0;
  recordNumber = 0;
  if (area.file == 0) return;
  std::string wanted = key.substr(0, static_cast<std::size_t>(area.keyLen));
  platform::ReadSnapshot index({area.file});
  for (std::int32_t i = 1; i <= entryCount; ++i) {
    IndexEntry e = ReadIndexEntry(area, i);
    if (CompareKeys(e.key, wanted) != 0) continue;
    found = e.Live() ? -1 : 0;
    entry = static_cast<std::int16_t>(i);
    recordNumber = e.recordPointer;
    return;
  }
}
