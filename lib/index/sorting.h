// The two heap sorts of the system, ascending by a key compared byte by byte as unsigned
// codes. Equal keys do not keep their order; the order the heap leaves them in is the one
// the reports and the check run print, so the heap below is exactly the system's.
//
// SPIHEAPS sorts elements 1 to count of a list (list[0] to list[count - 1]) by characters
// keyStart to keyStart + keyLen - 1 of each element (fewer when it is shorter).
// SPIHEAPN sorts the same way by the 8-byte IEEE double stored at keyStart of each element
// (keyLen 8), compared as numbers.
// SPEHEAPS sorts records 1 to recordCount of the open file dataFile in place by bytes
// keyStart to keyStart + keyLen - 1, using the file as the heap; a negative file number
// keeps record 1 (a header) in place and sorts records 2 to recordCount + 1; 0 does nothing.
// recordLen must be the file's record length.
//
//   SPIHEAPS(1, 2, count, divisions);          // division codes
//   SPEHEAPS(1, 14, records, -11, 84);         // the payment work file, header kept
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void SPIHEAPS(std::int16_t keyStart, std::int16_t keyLen, std::int16_t count,
              std::vector<std::string>& list);
void SPIHEAPN(std::int16_t keyStart, std::int16_t keyLen, std::int16_t count,
              std::vector<std::string>& list);
void SPEHEAPS(std::int16_t keyStart, std::int16_t keyLen, std::int32_t recordCount,
              std::int16_t dataFile, std::int16_t recordLen);
