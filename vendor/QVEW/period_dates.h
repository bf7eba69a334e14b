// The date range of the vendor inquiry: the first and last day of the fiscal period that
// holds a date, reckoned from the period end dates of the fiscal years that are set up.
//
//   FiscalCalendar c;   // from SYSPARAM records 3-5
//   PeriodStartDate(c, "920315")   // "920301" with calendar-month periods
//   PeriodEndDate(c, "920315")     // "920331"
#pragma once

#include <array>
#include <string>

namespace qvew {

struct FiscalCalendar {
  // Year 1 last, 2 current, 3 next (element 0 unused); periodEnd[y][p] for p 1-12.
  std::array<bool, 4> setUp{};
  std::array<std::array<std::string, 13>, 4> periodEnd{};

  bool AnySetUp() const { return setUp[1] || setUp[2] || setUp[3]; }
  // Period 12's end of the latest year set up.
  std::string LatestYearEnd() const;
};

// The day after the last period end before d. So that the range never starts after it
// ends: when no period end lies before d, the first day of the earliest year's first period
// month (or d itself when d is earlier still); when d lies after every period end, the start
// of the last period.
std::string PeriodStartDate(const FiscalCalendar& calendar, const std::string& d);
// The first period end on or after d; the latest year's end when d lies after every one.
std::string PeriodEndDate(const FiscalCalendar& calendar, const std::string& d);
// The yymmdd date after d (years of two digits, the leap years of the date routines).
std::string DayAfter(const std::string& d);

}  // namespace qvew
