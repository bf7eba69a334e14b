// SPTEXT: the text search that F7 opens from the browse window. The user fills in up to
// three patterns for fields of the master records ("?" a wild card), the routine reads the
// master records in key order and lists those that match, and the user marks one; its code
// is the result. The list of the last search is kept in a cache file per workstation and
// master kind, so that the same search again shows it at once.
//
//   std::string code;
//   SPTEXT("AP", "", vendorCount, indexFile, 6, 0, 0, 4, code);   // code: the marked vendor
#pragma once

#include <cstdint>
#include <string>

// callerType selects the master layout ("AP"/"QVND" vendors, "GL"/"QACU" accounts, ...);
// filterPattern the item locations that pass; count1/count2 and indexFile the index lists
// (indexFile restored on return), dataFile the master file. result is blank when nothing
// was listed, or for a callerType without a master layout (a beep then).
void SPTEXT(const std::string& callerType, const std::string& filterPattern,
            std::int16_t count1, std::int16_t& indexFile, std::int16_t keyLen,
            std::int16_t dataLen, std::int16_t count2, std::int16_t dataFile,
            std::string& result);

// Forgets the patterns of every kind, as a program starts without any.
void ClearTextSearchPatterns();
