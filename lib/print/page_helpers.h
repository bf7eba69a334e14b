// The report page helpers on the report channel: SPSPOOL brackets a report (the LaserJet 4
// is reset at its end), SPTOF ends a page with blank lines up to the page length, SPTITLE
// prints a centred title, large on wide reports. A report calls SPSPOOL at its start,
// SPTOF before each page heading and at the end, SPTITLE in each heading, SPSPOOL at the
// end.
//
//   std::int16_t page = 0, line = 0;
//   SPSPOOL(1, Shared().spoolParameter, -1);
//   SPTOF(page, line);
//   SPTITLE("Aged Payables", 132, Shared().wideReportsCondensed);
#pragma once

#include <cstdint>
#include <string>

// ignored1 and ignored2 are not read; atStart -1 at the start of a report, 0 at its end.
void SPSPOOL(std::int16_t ignored1, std::int16_t ignored2, std::int16_t atStart);
// page + 1; a page with lines on it (line above 0) is filled with empty lines up to
// pageLength and line becomes 0 - except on the screen file, which has no pages.
void SPTOF(std::int16_t& page, std::int16_t& line);
void SPTITLE(const std::string& title, std::int16_t reportWidth, std::int16_t condensed);
