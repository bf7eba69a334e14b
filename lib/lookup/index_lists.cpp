// ListOneArea, ListTwoArea: see the header.
#include "lib/lookup/index_lists.h"

// Both functions drop the sign before asking for an area, so -12 and 12 name the same file and
// differ only in the area list 1 gets.
IndexArea ListOneArea(std::int16_t indexFile, std::int16_t keyLen, std::int16_t dataLen) {
  if (indexFile < 0) return SecondIndexArea(static_cast<std::int16_t>(-indexFile), keyLen, dataLen);
  return FirstIndexArea(indexFile, keyLen, dataLen);
}

IndexArea ListTwoArea(std::int16_t indexFile, std::int16_t keyLen, std::int16_t dataLen) {
  return FirstIndexArea(static_cast<std::int16_t>(indexFile < 0 ? -indexFile : indexFile), keyLen,
                        dataLen);
}
