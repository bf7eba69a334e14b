// SPSRPDAT: the date of a check as it is printed, "Mon D/YY".
//
//   std::string text;
//   SPSRPDAT("850105", text);  // "Jan 5/85"
#pragma once

#include <string>
#include <string_view>

void SPSRPDAT(std::string_view date, std::string& text);
