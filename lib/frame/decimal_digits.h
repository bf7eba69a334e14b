// The decimal digits of a number as the system prints it: a number rounded to a count of
// significant digits and, for print pictures, to a count of places after the point. Shared by
// the number text and the print pictures.
//
//   ToDecimal(0.05, 16)  -> digits "5", pointPosition -1   (0.05 = .05)
//   ToDecimal(1234.5, 16) -> digits "12345", pointPosition 4
#pragma once

#include <string>

struct DecimalDigits {
  bool negative = false;
  // Significant digits without leading or trailing zeros; empty for zero.
  std::string digits;
  // value = 0.<digits> x 10^pointPosition
  int pointPosition = 0;
};

// value rounded to the given number of significant digits (half away from zero).
DecimalDigits ToDecimal(double value, int significant);
// The same digits rounded to the given places after the point (half away from zero).
DecimalDigits RoundToPlaces(DecimalDigits number, int places);
// The whole part ("" for none) and the fraction padded or cut to places digits.
std::string WholePart(const DecimalDigits& number);
std::string FractionPart(const DecimalDigits& number, int places);
