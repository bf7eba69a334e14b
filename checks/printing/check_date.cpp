// The short date text of the checks.
#include "checks/printing/check_date.h"

#include "lib/frame/common_functions.h"

// Cuts a yymmdd text into its parts, padding a short one with blanks. A month outside 1 to 12
// leaves the name empty: "851305" gives " 5/85".
void SPSRPDAT(std::string_view date, std::string& text) {
  constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  std::string yymmdd(date.substr(0, std::min<std::size_t>(6, date.size())));
  yymmdd.resize(6, ' ');
  int month = static_cast<int>(Val(yymmdd.substr(2, 2)));
  int day = static_cast<int>(Val(yymmdd.substr(4, 2)));
  std::string name = month >= 1 && month <= 12 ? std::string(kMonths.substr(3 * (month - 1), 3)) : "";
  text = name + " " + std::to_string(day) + "/" + yymmdd.substr(0, 2);
}
