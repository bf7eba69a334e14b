// Counting days between yymmdd dates, the long date text of report headings, and the days of
// a month. Day counts go by the two-digit years; the text shows the four-digit year.
//
//   SPDAYS("951231", "960301", days, 0);   // days = 61
//   SPREPDAT("930105", text);              // text = "January 5, 1993"
//   SPREPDAT("261227", text);              // text = "December 27, 2026"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Days from fromDate to toDate (negative when toDate is earlier). Whole years between the
// two dates count 365 days each; the leap day of each date's own year counts through its
// day of the year. monthMode non-zero counts 30 days per month and ignores the days.
void SPDAYS(std::string_view fromDate, std::string_view toDate, std::int16_t& days,
            std::int16_t monthMode);
// "December 31, 1999" for 991231, "March 1, 2011" for 110301 (FullYear, century.h).
void SPREPDAT(std::string_view date, std::string& text);
// 28-31 by the day table, 29 for February in a leap year; 0 for a month outside 1-12.
std::int16_t GetDaysInMonth(std::int16_t year, std::int16_t month);
