// Decimal digits of binary numbers, rounded the way the system's number texts round them.
#include "lib/frame/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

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
  if (value == 0 || !std::isfinite(value) || significant < 0) return number;
  number.negative = value < 0;
  // Enough digits that the rounding to `significant` below sees the exact binary value.
  char text[64];
  // As "%.30e" prints it (exact, rounded at the 31st digit), without printf's cost.
  char* end =
      std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 30)
          .ptr;
  *end = '\0';
  // The mantissa's digits, rounded and stripped in place: a number printed costs no allocation
  // beyond its few significant digits.
  char digits[40];
  int count = 0;
  digits[count++] = text[0];
  const char* p = text + 2;
  for (; *p && *p != 'e'; ++p) digits[count++] = *p;
  int pointPosition = std::atoi(p + 1) + 1;
  if (significant < count) {
    const bool roundUp = digits[significant] >= '5';
    count = significant;
    if (roundUp) {
      int i = count - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        std::memmove(digits + 1, digits, static_cast<std::size_t>(count));
        digits[0] = '1';
        ++count;
        ++pointPosition;
      }
    }
  }
  int first = 0;
  while (first < count && digits[first] == '0') ++first;
  if (first == count) return {};
  while (digits[count - 1] == '0') --count;
  number.digits.assign(digits + first, static_cast<std::size_t>(count - first));
  number.pointPosition = pointPosition - first;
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
