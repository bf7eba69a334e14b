// The inquiry's period start and end dates.
#include "vendor/QVEW/period_dates.h"

#include <algorithm>

#include "lib/frame/common_functions.h"

namespace qvew {
namespace {

// Keeps the last two digits with a leading zero, so 7 gives "07"; n must not be negative.
std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::string FiscalCalendar::LatestYearEnd() const {
  for (int y = 3; y >= 1; --y) {
    if (setUp[y]) return periodEnd[y][12];
  }
  return {};
}

std::string DayAfter(const std::string& d) {
  // Two digits per month, so month mm starts at offset 2 * (mm - 1). A month outside 1 to 12 skips
  // the lookup and counts as 31 days.
  static const char* kDays = "312831303130313130313031";
  int yy = static_cast<int>(Val(d.substr(0, 2)));
  int mm = static_cast<int>(Val(d.substr(2, 2)));
  int dd = static_cast<int>(Val(d.substr(4, 2))) + 1;
  int days = mm >= 1 && mm <= 12 ? (kDays[2 * (mm - 1)] - '0') * 10 + kDays[2 * mm - 1] - '0' : 31;
  if (mm == 2 && IsLeapYear(static_cast<std::int16_t>(yy))) days = 29;
  if (dd > days) {
    dd = 1;
    ++mm;
  }
  // The year wraps within two digits: "991231" gives "000101".
  if (mm > 12) {
    mm = 1;
    yy = (yy + 1) % 100;
  }
  return TwoDigits(yy) + TwoDigits(mm) + TwoDigits(dd);
}

std::string PeriodStartDate(const FiscalCalendar& c, const std::string& date) {
  // A date after the last period end starts the range of that last period.
  const std::string d = std::min(date, c.LatestYearEnd());
  std::string r;
  for (int y = 1; y <= 3; ++y) {
    if (!c.setUp[y]) continue;
    for (int p = 1; p <= 12; ++p) {
      // Years and periods run upward, so the last match is the latest end before d. The comparison
      // is strict because a period's end still belongs to it: "920331" finds "920229" and so
      // starts at "920301".
      if (c.periodEnd[y][p] < d) r = c.periodEnd[y][p];
    }
  }
  if (!r.empty()) return DayAfter(r);
  for (int y = 1; y <= 3; ++y) {
    if (!c.setUp[y]) continue;
    const std::string monthStart = c.periodEnd[y][1].substr(0, 4) + "01";
    return d < monthStart ? d : monthStart;
  }
  // Reached only when no year is set up; d is then empty, as LatestYearEnd is.
  return d;
}

std::string PeriodEndDate(const FiscalCalendar& c, const std::string& d) {
  std::string r = c.LatestYearEnd();
  for (int y = 3; y >= 1; --y) {
    if (!c.setUp[y]) continue;
    for (int p = 12; p >= 1; --p) {
      // Scanning backward leaves the earliest end on or after d as the last one stored.
      if (!(c.periodEnd[y][p] < d)) r = c.periodEnd[y][p];
    }
  }
  return r;
}

}  // namespace qvew
