// The four-digit year of a two-digit one. The files keep dates as yymmdd; the date field takes
// the years 11 to 99, which a sliding window places in two centuries: 69-99 are 1969-1999 and
// 00-68 are 2000-2068. The long date texts, the year headings and the calendar show the
// four-digit year; day counts and comparisons of stored dates go on by the two digits (the
// leap years of 11-99 are the same in both centuries).
//
//   FullYear(91) == 1991;  FullYear(26) == 2026;  FullYearText("26") == "2026"
#pragma once

#include <string>
#include <string_view>

int FullYear(int yy);
// The four digits for a two-digit year text; any other text comes back as it is.
std::string FullYearText(std::string_view yy);
