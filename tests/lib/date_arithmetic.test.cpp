// Day counts between dates, long date texts and days of a month.
#include "lib/date/century.h"
#include "lib/date/date_arithmetic.h"

#include <gtest/gtest.h>

TEST(SPDAYS, CountsCalendarDays) {
  // The result is the difference between the days of the year, plus 365 for each year between:
  // 960215 to 960315 is 75 - 46 = 29. The last case is 9 * 365 + 364 = 3649.
  struct Case { const char* from; const char* to; int days; } cases[] = {
      {"951231", "960301", 61},  {"950301", "950301", 0},   {"950310", "950301", -9},
      {"960101", "970101", 365}, {"960215", "960315", 29},  {"950215", "950315", 28},
      {"960301", "950301", -366},  // 60 - 365 - 61
      {"900101", "991231", 9 * 365 + 364},
  };
  for (const Case& c : cases) {
    // Starts from a value no case expects, so a call that failed to set the result would show.
    std::int16_t days = 12345;
    SPDAYS(c.from, c.to, days, 0);
    EXPECT_EQ(days, c.days) << c.from << " -> " << c.to;
  }
}

TEST(SPDAYS, MonthModeCountsThirtyDayMonths) {
  std::int16_t days = 0;
  // Months apart times 30, with the day of the month left out: 31 January to 1 February is 30, and
  // 15 March back to 1 January is -60.
  SPDAYS("950131", "950201", days, 1);
  EXPECT_EQ(days, 30);
  SPDAYS("951215", "960115", days, 1);
  EXPECT_EQ(days, 30);
  SPDAYS("960315", "960101", days, 1);
  EXPECT_EQ(days, -60);
}

TEST(SPREPDAT, MonthNameDayAndCentury) {
  std::string text;
  SPREPDAT("991231", text);
  EXPECT_EQ(text, "December 31, 1999");
  SPREPDAT("930105", text);
  EXPECT_EQ(text, "January 5, 1993");
  SPREPDAT("920229", text);
  EXPECT_EQ(text, "February 29, 1992");
  // The years 11-68 are of this century.
  SPREPDAT("261227", text);
  EXPECT_EQ(text, "December 27, 2026");
  SPREPDAT("680229", text);
  EXPECT_EQ(text, "February 29, 2068");
}

TEST(FullYear, SlidingWindowOf69To68) {
  // Two-digit years from 69 up belong to the 1900s, those up to 68 to the 2000s.
  for (auto [yy, full] : {std::pair{69, 1969}, {99, 1999}, {11, 2011}, {26, 2026}, {68, 2068}})
    EXPECT_EQ(FullYear(yy), full) << yy;
  EXPECT_EQ(FullYearText("91"), "1991");
  EXPECT_EQ(FullYearText("26"), "2026");
  // A blank year stays blank and gets no century.
  EXPECT_EQ(FullYearText("  "), "  ");
}

TEST(GetDaysInMonth, TableAndLeapFebruary) {
  EXPECT_EQ(GetDaysInMonth(96, 2), 29);
  EXPECT_EQ(GetDaysInMonth(0, 2), 28);
  EXPECT_EQ(GetDaysInMonth(95, 2), 28);
  EXPECT_EQ(GetDaysInMonth(95, 1), 31);
  EXPECT_EQ(GetDaysInMonth(95, 4), 30);
  EXPECT_EQ(GetDaysInMonth(95, 12), 31);
  // A month outside the table gives 0 days instead of an error.
  EXPECT_EQ(GetDaysInMonth(95, 13), 0);
}
