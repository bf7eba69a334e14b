// SPDATE: editing, validation and the calendar hand-off of the date field.
#include "lib/date/date_entry.h"

#include <algorithm>

#include "lib/date/date_arithmetic.h"
#include "lib/date/date_calendar.h"
#include "lib/date/fiscal_period.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/memo/memo_editor.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "lib/shell/command_shell_menu.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"

namespace {

namespace keys = platform::keys;

// Where the year, month and day stand in the display order (0-based offsets of the pairs).
struct DateOrder {
  // The letters show in unfilled positions, and the whole pattern as a field value stands for no
  // date.
  std::string pattern;
  int year, month, day;
};

// Any setting other than "2" or "3" gives year, month, day.
DateOrder CurrentOrder() {
  const std::string& order = Shared().dateOrder;
  if (order == "2") return {"mmddyy", 4, 0, 2};
  if (order == "3") return {"ddmmyy", 4, 2, 0};
  return {"yymmdd", 0, 2, 4};
}

// The test keeps substr from throwing on a start past the end; a partly filled date gives short or
// empty pairs.
std::string Pair(const std::string& text, std::size_t at) {
  return at < text.size() ? text.substr(at, 2) : std::string();
}

// The three offsets differ, so each pair is placed once. In the order mmddyy, 930105 becomes
// 010593.
std::string ToDisplayOrder(const std::string& yymmdd, const DateOrder& o) {
  std::string parts[3] = {Pair(yymmdd, 0), Pair(yymmdd, 2), Pair(yymmdd, 4)};
  std::string out;
  for (int at = 0; at < 6; at += 2) {
    if (at == o.year) out += parts[0];
    if (at == o.month) out += parts[1];
    if (at == o.day) out += parts[2];
  }
  return out;
}

std::string ToYymmdd(const std::string& shown, const DateOrder& o) {
  return Pair(shown, o.year) + Pair(shown, o.month) + Pair(shown, o.day);
}

// Each full pair before the position adds one column for its dot: positions 2, 3 and 5 stand 1, 3
// and 6 columns right of col.
int ScreenColumn(int col, int position) { return col + (position - 1) + (position - 1) / 2; }

void DrawField(int row, int col, const std::string& date, const DateOrder& o) {
  std::string text;
  for (int p = 1; p <= 6; ++p) {
    const char c = p <= static_cast<int>(date.size()) ? date[p - 1] : ' ';
    text += c == ' ' ? o.pattern[p - 1] : c;
    if (p == 2 || p == 4) text += '.';
  }
  Locate(row, col);
  Print(text);
}

// Takes the date in display order. The month is checked before the day because GetDaysInMonth
// gives 0 for a month outside 1 to 12.
bool IsCorrectDate(const std::string& date, const DateOrder& o) {
  const int yy = static_cast<int>(Val(Pair(date, o.year)));
  const int mm = static_cast<int>(Val(Pair(date, o.month)));
  const int dd = static_cast<int>(Val(Pair(date, o.day)));
  if (yy < 11 || yy > 99 || mm < 1 || mm > 12 || dd < 1) return false;
  return dd <= GetDaysInMonth(static_cast<std::int16_t>(yy), static_cast<std::int16_t>(mm));
}

enum class Verdict { kAccepted, kNotCorrect, kOutsideFiscalYears };

// Mode -2 also accepts a field left empty, modes 0 and -3 ask only for a real date, and the other
// modes also want it inside the fiscal years. An empty text in mode -2 is changed to the pattern,
// so the caller's text may differ afterwards.
Verdict Validate(std::string& date, int checkMode, const DateOrder& o) {
  const std::string yymmdd = ToYymmdd(date, o);
  // The shared period is set before any test, so it changes even when the date is then refused.
  Shared().enteredPeriod = static_cast<std::int16_t>(FiscalPeriodOf(yymmdd));
  if (checkMode == -2) {
    if (date.empty()) date = o.pattern;
    if (date == o.pattern || date == "000000") return Verdict::kAccepted;
    return IsCorrectDate(date, o) ? Verdict::kAccepted : Verdict::kNotCorrect;
  }
  if (!IsCorrectDate(date, o)) return Verdict::kNotCorrect;
  if (checkMode == 0 || checkMode == -3) return Verdict::kAccepted;
  return InsideFiscalYears(yymmdd, Shared().enteredPeriod) ? Verdict::kAccepted
                                                          : Verdict::kOutsideFiscalYears;
}

void ShowDateError(Verdict verdict) {
  const SharedState& s = Shared();
  platform::Beep();
  // The cursor's place and visibility are read before the message moves it, and put back last so
  // that typing goes on where it stopped.
  const int cursorRow = platform::Video().CursorRow();
  const int cursorCol = platform::Video().CursorCol();
  const bool cursorShown = platform::Video().CursorVisible();
  std::string saved;
  SPGETBKG(25, 1, 25, 80, saved);
  Color(s.textColor, s.backgroundColor);
  Locate(25, 1);
  Print(std::string(79, ' '));
  SPSPACE(verdict == Verdict::kNotCorrect ? "Date is not correct."
                                          : "Date is outside the three fiscal periods.",
          25, s.promptColor);
  SPPUTBKG(25, 1, saved);
  Color(s.inputColor);
  Locate(cursorRow, cursorCol);
  ShowCursor(cursorShown);
}

// The calendar remembers the day last chosen within the program run.
int lastYear = -1, lastMonth = 1, lastDay = 1;

// Opens the calendar on the date (or the accounting date, or the last day chosen) and puts
// the day picked into date. True when the calendar was left with Esc.
bool PickFromCalendar(std::string& date, const DateOrder& o) {
  int year, month, day;
  // Fills year, month and day even when it answers false, so the values to use are those of the
  // last call that succeeded.
  auto usable = [&](const std::string& shown) {
    year = static_cast<int>(Val(Pair(shown, o.year)));
    month = static_cast<int>(Val(Pair(shown, o.month)));
    day = static_cast<int>(Val(Pair(shown, o.day)));
    return shown.size() == 6 && shown.find_first_not_of("0123456789") == std::string::npos &&
           month >= 1 && month <= 12 && day >= 1;
  };
  // The accounting date is tried only when the field's own date fails, as a second call would
  // overwrite the first one's values. When both fail, all three are set anew below.
  if (!usable(date) && !usable(ToDisplayOrder(Shared().accountingDate, o))) {
    if (lastYear < 0) {
      year = 90;
      month = 1;
      day = 1;
    } else {
      year = lastYear;
      month = lastMonth;
      day = lastDay;
    }
  }
  const bool leftWithEsc = PickCalendarDate(year, month, day);
  // The day is remembered after Esc as well.
  lastYear = year;
  lastMonth = month;
  lastDay = day;
  // Gives two digits with a leading zero, 7 as "07"; the number must lie between 0 and 99.
  auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
  date = ToDisplayOrder(two(year) + two(month) + two(day), o);
  return leftWithEsc;
}

// Left, Right, F5 and F6 are not listed because SPDATE acts on them inside the field. Esc arrives
// here already changed to F10.
bool IsEndingKey(const std::string& key) {
  const SharedState& s = Shared();
  for (const std::string* k : {&s.keyUp, &s.keyDown, &s.keyPageUp, &s.keyPageDown, &s.keyHome,
                               &s.keyF1, &s.keyF2, &s.keyF3, &s.keyF4, &s.keyF7, &s.keyF8,
                               &s.keyF9, &s.keyF10, &s.keyF11, &s.keyF12}) {
    if (key == *k) return true;
  }
  return false;
}

}  // namespace

// The caller's date is yymmdd on the way in and out, while shown keeps the display order in
// between. Mode -3 works through the calendar alone; the other modes edit key by key. Both loops
// end only on an accepted date, whichever key was pressed.
void SPDATE(int row, int col, int allowExitKeys, int checkMode, std::string& exitKey,
            std::string& date) {
  const SharedState& s = Shared();
  const DateOrder o = CurrentOrder();
  Color(s.inputColor);
  std::string shown = date.substr(0, 6);
  // For an all-blank text the search gives npos, and npos + 1 is 0, so the whole text is erased.
  shown.erase(shown.find_last_not_of(' ') + 1);
  shown = ToDisplayOrder(shown, o);
  // Missing pairs are filled with pattern letters: 9301 becomes 9301dd, and an empty date the
  // whole pattern.
  shown += o.pattern.substr(shown.size());
  exitKey = "";

  int position = 1;
  auto cursorToPosition = [&] {
    // Position 7 means the field is full; the cursor then stands one column after the last digit.
    Locate(row, ScreenColumn(col, std::min(position, 6)) + (position > 6 ? 1 : 0));
  };
  if (checkMode != -3) {
    DrawField(row, col, shown, o);
    // A given date starts with the cursor on its last digit, so typing one digit there replaces it
    // and completes the field at once.
    position = shown == o.pattern ? 1 : 6;
    cursorToPosition();
    ShowCursor(true);
  }

  if (checkMode == -3) {
    while (true) {
      const bool leftWithEsc = PickFromCalendar(shown, o);
      // Esc in the calendar is reported as F10, though the day marked there is still taken over.
      if (allowExitKeys) exitKey = leftWithEsc ? s.keyF10 : "";
      const Verdict verdict = Validate(shown, checkMode, o);
      if (verdict == Verdict::kAccepted) break;
      ShowDateError(verdict);
    }
  } else {
    while (true) {
      std::string key = platform::WaitKey();
      if (key == keys::Esc) key = s.keyF10;
      bool enter = key == keys::Enter;
      const bool calendar = key == s.keyF5;
      if (enter || calendar) exitKey = "";
      if (IsEndingKey(key)) {
        if (key == s.keyF11) EditMemo();
        if (key == s.keyF12) A();
        if (key == s.keyF11 || key == s.keyF12) cursorToPosition();
        // Without exit keys the memo and F12 calls still run, but the key does not end the entry.
        if (!allowExitKeys) continue;
        exitKey = key == s.keyF11 || key == s.keyF12 ? "" : key;
        // An exit key goes through the same tests as Enter, so it cannot leave the field with a
        // date that is refused.
        enter = true;
      } else if (key == s.keyRight) {
        if (static_cast<int>(shown.size()) > position) ++position;
        cursorToPosition();
        continue;
      } else if (key == s.keyLeft) {
        if (position > 1) --position;
        cursorToPosition();
        continue;
      } else if (key == keys::Tab) {
        shown.clear();
        position = 1;
        DrawField(row, col, shown, o);
        cursorToPosition();
        continue;
      } else if (key == keys::Backspace) {
        if (position > 1) {
          --position;
          // The digit becomes a blank instead of being removed, so the digits after it keep their
          // positions.
          if (position <= static_cast<int>(shown.size())) shown[position - 1] = ' ';
          Locate(row, ScreenColumn(col, position));
          Print(std::string(1, o.pattern[position - 1]));
          cursorToPosition();
        }
        continue;
      } else if (key == s.keyF6) {
        SPSHELL();
        cursorToPosition();
        continue;
      } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9' && position < 7) {
        // After Tab the text is empty and grows by one character with each digit.
        if (static_cast<int>(shown.size()) < position) shown.resize(position, ' ');
        shown[position - 1] = key[0];
        Locate(row, ScreenColumn(col, position));
        Print(key);
        ++position;
        cursorToPosition();
        // The sixth digit acts as Enter. If the date is refused, position stays 7 and further
        // digits are ignored until Left, Backspace or Tab moves it.
        if (position < 7) continue;
        enter = true;
        exitKey = "";
      }
      if (!enter && !calendar) continue;

      const bool complete = shown.size() == 6 && shown.find(' ') == std::string::npos;
      // An unfinished date is passed over without a message, except in mode -2, where Validate
      // must see the empty field.
      if (!complete && checkMode != -2) continue;
      Verdict verdict = Validate(shown, checkMode, o);
      // The calendar opens only from a value that passed; in mode -2 that may be the bare pattern,
      // which the accounting date replaces as the starting day.
      if (verdict == Verdict::kAccepted && calendar) {
        if (shown == o.pattern) shown = ToDisplayOrder(s.accountingDate, o);
        const bool leftWithEsc = PickFromCalendar(shown, o);
        if (allowExitKeys) exitKey = leftWithEsc ? s.keyF10 : "";
        Color(s.inputColor);
        DrawField(row, col, shown, o);
        position = 6;
        cursorToPosition();
        ShowCursor(true);
        // The picked day is tested again because the calendar also offers days outside the fiscal
        // years.
        verdict = Validate(shown, checkMode, o);
      }
      if (verdict == Verdict::kAccepted) break;
      ShowDateError(verdict);
    }
  }

  Color(s.textColor, s.backgroundColor);
  // Drawing again in the text colours shows that the field is no longer being edited; mode -3
  // never drew one.
  if (checkMode != -3) DrawField(row, col, shown, o);
  ShowCursor(false);
  // A field left empty in mode -2 comes back as the letters yymmdd, whatever the display order, so
  // callers of that mode must expect it.
  date = ToYymmdd(shown, o);
}
