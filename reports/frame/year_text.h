// The report texts that end in "19" to be followed by a two-digit year code ("Last year is
// 19", "There is no posting to 19", the "19" heading of the annual figures) show the
// four-digit year of the code, of this century as of the last (lib/date/century.h).
//
//   WithFullYear("There is no posting to 19", "05")  -> "There is no posting to 2005"
//   WithFullYear("Last year is 19", "91")            -> "Last year is 1991"
#pragma once

#include <string>

// text + yearCode, the trailing "19" of text and the code replaced by the four-digit year
// when the code is two digits.
std::string WithFullYear(const std::string& text, const std::string& yearCode);
