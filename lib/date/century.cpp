// The sliding century window of two-digit years.
#include "lib/date/century.h"

namespace {
// Splits two-digit years at a pivot, so 69 gives 1969 and 68 gives 2068, and passes text other
// than two digits through unchanged.
constexpr int kFirstYearOfThe1900s = 69;
}

int FullYear(int yy) { return yy >= kFirstYearOfThe1900s ? 1900 + yy : 2000 + yy; }

std::string FullYearText(std::string_view yy) {
  bool digits = yy.size() == 2 && yy[0] >= '0' && yy[0] <= '9' && yy[1] >= '0' && yy[1] <= '9';
  if (!digits) return std::string(yy);
  return std::to_string(FullYear((yy[0] - '0') * 10 + (yy[1] - '0')));
}
