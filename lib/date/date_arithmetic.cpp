// Day counts and date texts.
#include "lib/date/date_arithmetic.h"

#include "lib/date/century.h"
#include "lib/frame/common_functions.h"

namespace {

// Computes day counts and long date texts from yymmdd strings, which DatePart cuts into numbers at
// offsets 0, 2 and 4. SPDAYS subtracts days of the year, which DayOfYear adds up from this table.
constexpr int kDayTable[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const char* const kMonthNames[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};

int DatePart(std::string_view date, std::size_t at) {
  // A date too short for the pair counts as 0 there.
  return at < date.size() ? static_cast<int>(Val(date.substr(at, 2))) : 0;
}

int TableDays(int month) {
  if (month < 1 || month > 12) return 0;
  return kDayTable[month - 1];
}

int DayOfYear(std::string_view date) {
  int year = DatePart(date, 0), month = DatePart(date, 2), day = DatePart(date, 4);
  int days = day;
  for (int m = 1; m < month && m <= 12; ++m) days += TableDays(m);
  // Before March the leap day has not yet passed, so January and February dates do not count it.
  if (month >= 3 && IsLeapYear(static_cast<std::int16_t>(year))) ++days;
  return days;
}

}  // namespace

void SPDAYS(std::string_view fromDate, std::string_view toDate, std::int16_t& days,
            std::int16_t monthMode) {
  int years = DatePart(toDate, 0) - DatePart(fromDate, 0);
  if (monthMode != 0) {
    // From 930115 to 930302 this gives 2 months, or 60 days.
    days = static_cast<std::int16_t>((years * 12 + DatePart(toDate, 2) - DatePart(fromDate, 2)) * 30);
    return;
  }
  // From 951231 to 960301 this is 61 + 365 - 365 = 61.
  days = static_cast<std::int16_t>(DayOfYear(toDate) + 365 * years - DayOfYear(fromDate));
}

void SPREPDAT(std::string_view date, std::string& text) {
  int month = DatePart(date, 2);
  std::string name = month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
  std::string year(date.substr(0, std::min<std::size_t>(2, date.size())));
  text = name + " " + std::to_string(DatePart(date, 4)) + ", " + FullYearText(year);
}

std::int16_t GetDaysInMonth(std::int16_t year, std::int16_t month) {
  if (month == 2 && IsLeapYear(year)) return 29;
  return static_cast<std::int16_t>(TableDays(month));
}
