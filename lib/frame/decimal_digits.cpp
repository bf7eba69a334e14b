// Decimal digits of binary numbers, rounded the way the system's number texts round them.
#include "lib/frame/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

void StripZeros(DecimalDigits& number) {
  std::size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number.digits.clear();
    number.pointPosition = 0;
    return;
  }
  number.digits.erase(0, first);
  number.pointPosition -= static_cast<int>(first);
  number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Keeps the first keep digits, rounding half away from zero on the next one.
void KeepDigits(DecimalDigits& number, int keep) {
  if (keep >= static_cast<int>(number.digits.size())) return;
  if (keep < 0) {
    number.digits.clear();
    number.pointPosition = 0;
    return;
  }
  bool roundUp = number.digits[keep] >= '5';
  number.digits.resize(keep);
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
    if (i >= 0) {
      ++number.digits[i];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.pointPosition;
    }
  }
  StripZeros(number);
}

}  // namespace

DecimalDigits ToDecimal(double value, int significant) {
  DecimalDigits number;
  if (value == 0 || !std::isfinite(value)) return number;
  number.negative = value < 0;
  // Enough digits that the rounding to `significant` below sees the exact binary value.
  char text[64];
  // As "%.30e" prints it (exact, rounded at the 31st digit), without printf's cost.
  *std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 30)
       .ptr = '\0';
  std::string mantissa(text, 1);
  char* exponentText = nullptr;
  for (char* p = text + 2; *p; ++p) {
    if (*p == 'e') {
      exponentText = p + 1;
      break;
    }
    mantissa += *p;
  }
  number.digits = mantissa;
  number.pointPosition = std::atoi(exponentText) + 1;
  KeepDigits(number, significant);
  StripZeros(number);
  if (number.digits.empty()) number.negative = false;
  return number;
}

DecimalDigits RoundToPlaces(DecimalDigits number, int places) {
  KeepDigits(number, number.pointPosition + places);
  if (number.digits.empty()) number.negative = false;
  return number;
}

std::string WholePart(const DecimalDigits& number) {
  if (number.pointPosition <= 0) return "";
  std::string whole = number.digits.substr(0, number.pointPosition);
  whole.append(number.pointPosition - whole.size(), '0');
  return whole;
}

std::string FractionPart(const DecimalDigits& number, int places) {
  std::string fraction;
  for (int i = 0; i < places; ++i) {
    int index = number.pointPosition + i;
    fraction += index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index]
                                                                              : '0';
  }
  return fraction;
}
