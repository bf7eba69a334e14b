// The month calendar: drawing and keys.
#include "lib/date/date_calendar.h"

#include <algorithm>
#include <string>

#include "lib/date/century.h"
#include "lib/date/date_arithmetic.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/memo/memo_editor.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "lib/shell/command_shell_menu.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"

namespace {

namespace keys = platform::keys;

// The box: rows 1 to 21, columns 49 to 77, its shadow in column 78 and row 22.
constexpr int kTop = 1;
constexpr int kLeft = 49;
constexpr int kWidth = 28;
constexpr int kHeight = 21;
constexpr int kInner = kWidth - 1;  // columns 50 to 76
// Weeks stand on every other row. A month touches at most six of them, so the last lies on row 16.
constexpr int kFirstWeekRow = 6;

// The months run over the years the date field takes, in the order of their four-digit
// years: 69 (1969) to 99, then 11 (2011) to 68 (2068).
constexpr int kFirstYear = 69;
constexpr int kLastYear = 68;
constexpr int kFirstYearAfter1999 = 11;

const char* const kMonthNames[12] = {" January ", "February ", "  March  ", "  April  ",
                                     "   May   ", "  June   ", "  July   ", " August  ",
                                     "September", " October ", "November ", "December "};

int DaysIn(int year, int month) {
  return GetDaysInMonth(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month));
}

struct Colours {
  int foreground, background, chosenForeground, chosenBackground;
};

// A monochrome display shows the chosen day reversed, black on white.
Colours BoxColours() {
  if (Shared().displayType == 0) return {7, 0, 0, 7};
  return {4, 7, 9, 7};
}

// A title of 14 characters leaves 13 spare columns; 6.5 rounds to the even 6 in front, and resize
// adds the other 7 behind. Text longer than the box is cut there, so the frame stays whole.
std::string Centred(const std::string& text) {
  const int before = RoundHalfEven((kInner - static_cast<int>(text.size())) / 2.0);
  std::string line = std::string(std::max(0, before), ' ') + text;
  line.resize(kInner, ' ');
  return line;
}

// One rule across the box: the frame's tees at the ends, the day columns' joints between.
std::string Rule(const std::string& joint) {
  const SharedState& s = Shared();
  std::string line = s.joinLeftTee;
  // Seven cells of three columns and six joints fill the 27 inner columns, and the two tees fall
  // on the frame.
  for (int d = 0; d < 7; ++d) {
    line += Repeat(s.lineHorizontal, 3);
    line += d < 6 ? joint : s.joinRightTee;
  }
  return line;
}

// Paints the frame, headings and an empty grid, which wipes any day numbers, so DrawDays has to
// follow each call. The month must be 1 to 12, as it indexes the name table.
void DrawBox(int year, int month) {
  const SharedState& s = Shared();
  const Colours c = BoxColours();
  Color(c.foreground, c.background);
  PrintAt(kTop, kLeft, s.frameTopLeft + Repeat(s.frameHorizontal, kInner) + s.frameTopRight);
  for (int r = kTop + 1; r < kTop + kHeight - 1; ++r) {
    PrintAt(r, kLeft, s.frameVertical + std::string(kInner, ' ') + s.frameVertical);
  }
  PrintAt(kTop + kHeight - 1, kLeft,
          s.frameBottomLeft + Repeat(s.frameHorizontal, kInner) + s.frameBottomRight);
  DrawWindowShadow(kTop, kLeft, kTop + kHeight - 1, kLeft + kWidth);

  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(kTop + 1, kLeft + 1,
          Centred(std::string(kMonthNames[month - 1]) + " " + std::to_string(FullYear(year))));

  Color(c.foreground, c.background);
  PrintAt(kTop + 2, kLeft, Rule(s.lineTopTee));
  PrintAt(kTop + 3, kLeft + 1,
          "Sun" + s.lineVertical + "Mon" + s.lineVertical + "Tue" + s.lineVertical + "Wed" +
              s.lineVertical + "Thu" + s.lineVertical + "Fri" + s.lineVertical + "Sat");
  PrintAt(kTop + 4, kLeft, Rule(s.lineCross));
  for (int r = kFirstWeekRow; r <= kFirstWeekRow + 10; ++r) {
    std::string line;
    for (int d = 0; d < 7; ++d) line += d < 6 ? "   " + s.lineVertical : "   ";
    PrintAt(r, kLeft + 1, line);
  }
  PrintAt(kFirstWeekRow + 11, kLeft, Rule(s.lineBottomTee));
  PrintAt(kFirstWeekRow + 12, kLeft + 1,
          Centred(std::string("Select date ") + static_cast<char>(24) + static_cast<char>(25) +
                  static_cast<char>(26) + " "));
  PrintAt(kFirstWeekRow + 13, kLeft + 1, Centred(" Different month <PgUp/Dn>"));
  PrintAt(kFirstWeekRow + 14, kLeft + 1, Centred("  Press <Enter> to confirm"));
}

// The days, one week to a row (every other row), the chosen one marked.
void DrawDays(int year, int month, int chosen) {
  const Colours c = BoxColours();
  // The weekday of the 1st is the number of empty cells before it. With the 1st on a Wednesday
  // (3), day 1 is cell 3 at row 6, column 62, and day 5 is cell 7, which starts the next week at
  // row 8, column 50.
  const int first = WeekdayOf(FullYear(year), month, 1);
  const int days = DaysIn(year, month);
  for (int day = 1; day <= days; ++day) {
    const int cell = first + day - 1;
    const int row = kFirstWeekRow + (cell / 7) * 2;
    const int col = kLeft + 1 + (cell % 7) * 4;
    // Every day is painted again on each call, which also returns the previously chosen day to the
    // normal colours.
    if (day == chosen) {
      Color(c.chosenForeground, c.chosenBackground);
    } else {
      Color(c.foreground, c.background);
    }
    std::string text = std::to_string(day);
    PrintAt(row, col, std::string(3 - text.size(), ' ') + text);
  }
}

}  // namespace

int WeekdayOf(int fullYear, int month, int day) {
  // Days since Monday 1 January 1900 in the Gregorian calendar.
  auto leap = [](int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); };
  long days = 0;
  // Years before 1900 would add nothing here, so the result holds from 1900 on.
  for (int y = 1900; y < fullYear; ++y) days += leap(y) ? 366 : 365;
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m < month; ++m) days += kMonthDays[m - 1] + (m == 2 && leap(fullYear));
  days += day - 1;
  // Day 0 is a Monday, while 0 has to mean Sunday, hence the 1 added before the remainder.
  return static_cast<int>((days + 1) % 7);
}

// The three references are changed with each move, so they hold the last marked day after Esc as
// well as after Enter; only the return value tells the two apart.
bool PickCalendarDate(int& year, int& month, int& day) {
  const SharedState& s = Shared();
  std::string saved;
  // The saved area runs to row 22 and column 78, one past the frame on both sides, so that the
  // shadow is removed too.
  SPGETBKG(kTop, kLeft, kTop + kHeight, kLeft + kWidth + 1, saved);
  ShowCursor(false);
  // A day past the month's end moves to its last day, for example 31 to 30 in April. The month
  // must be valid, since clamp needs an upper bound of at least 1.
  day = std::clamp(day, 1, DaysIn(year, month));
  DrawBox(year, month);
  DrawDays(year, month, day);

  bool leftWithEsc = false;
  while (true) {
    const std::string key = platform::WaitKey();
    if (key == keys::Enter) break;
    if (key == keys::Esc) {
      leftWithEsc = true;
      break;
    }
    int target = day;
    if (key == s.keyRight) target = day + 1;
    if (key == s.keyLeft) target = day - 1;
    if (key == s.keyDown) target = day + 7;
    if (key == s.keyUp) target = day - 7;
    // A changed target means an arrow key. Moves that leave the month are ignored: Down on the
    // 28th of a 30-day month aims at 35 and the mark stays.
    if (target != day) {
      if (target >= 1 && target <= DaysIn(year, month)) {
        day = target;
        DrawDays(year, month, day);
      }
      continue;
    }
    if (key == s.keyPageDown && !(year == kLastYear && month == 12)) {
      month = month == 12 ? 1 : month + 1;
      // December 1999 is followed by January 2011, as the years 00 to 10 are not offered.
      if (month == 1) year = year == 99 ? kFirstYearAfter1999 : (year + 1) % 100;
      day = 1;
      DrawBox(year, month);
      DrawDays(year, month, day);
    } else if (key == s.keyPageUp && !(year == kFirstYear && month == 1)) {
      month = month == 1 ? 12 : month - 1;
      // Adding 99 and taking the remainder steps back one year without going negative: 12 gives
      // 111, then 11. January 2011 leads back to December 1999.
      if (month == 12) year = year == kFirstYearAfter1999 ? 99 : (year + 99) % 100;
      // Paging back marks the last day and paging forward the first, in each case the day nearest
      // the month just left.
      day = DaysIn(year, month);
      DrawBox(year, month);
      DrawDays(year, month, day);
    } else if (key == s.keyF6) {
      SPSHELL();
    } else if (key == s.keyF11) {
      EditMemo();
    } else if (key == s.keyF12) {
      A();
    }
  }
  // The cursor is still hidden on return; a caller that goes on editing has to show it again, as
  // SPDATE does.
  SPPUTBKG(kTop, kLeft, saved);
  return leftWithEsc;
}
