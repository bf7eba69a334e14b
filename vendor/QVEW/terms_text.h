// A vendor's terms in words, as the inquiry screen shows them: discount percentage,
// discount days, then net days, the due day of the month, or C.O.D.
//
//   TermsText(2, 10, 30, 0)   // "2/10/30"
//   TermsText(2, 0, 30, 0)    // "2/Net 30"
//   TermsText(0, 0, 0, 15)    // "Due 15"
#pragma once

#include <cstdint>
#include <string>

namespace qvew {

std::string TermsText(float discountPercent, std::int16_t discountDays, std::int16_t netDays,
                      std::int16_t dueDayOfMonth);

}  // namespace qvew
