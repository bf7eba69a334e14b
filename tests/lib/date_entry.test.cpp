// SPDATE: typing in the three date orders, the validation of calendar dates, the fiscal-period
// check against the three fiscal years, the exit keys, and the month calendar.
#include "lib/date/date_entry.h"

#include <gtest/gtest.h>

#include "lib/date/date_calendar.h"
#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "tests/lib/screen_snapshot.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;
using testsupport::KeysExhaustedError;

constexpr int kRow = 10;
constexpr int kCol = 30;

// "@" and the twelve month ends of calendar year 19yy.
std::string CalendarYear(int yy) {
  static const char* ends[12] = {"0131", "0228", "0331", "0430", "0531", "0630",
                                 "0731", "0831", "0930", "1031", "1130", "1231"};
  std::string text = "@";
  for (const char* end : ends) text += std::to_string(yy) + end;
  return text;
}

// The periods run on through the three tables in this order: 1 to 12 for last year, 13 to 24 for
// this year and 25 to 36 for next year.
void UseFiscalYears(std::string last, std::string current, std::string next) {
  Shared().lastFiscalYear = std::move(last);
  Shared().thisFiscalYear = std::move(current);
  Shared().nextFiscalYear = std::move(next);
}

// Screen columns count from 1 and substr from 0, hence the one taken off. Eight characters cover
// six digits and two dots.
std::string FieldText() { return platform::Video().RowText(kRow).substr(kCol - 1, 8); }

// The date goes in and comes out as yymmdd whatever the display order is; just the typed keys and
// the field text follow dateOrder.
struct TypingCase {
  const char* name;
  const char* dateOrder;
  std::string initial;
  std::vector<std::string_view> script;
  std::string date;
  std::string field;
};

class DateTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(DateTyping, TypesInTheDisplayOrder) {
  const TypingCase& c = GetParam();
  testsupport::ResetMachine();
  Shared().dateOrder = c.dateOrder;
  testsupport::PlayKeys(c.script);
  // The exit key starts with a value that cannot come back, so the later check proves that SPDATE
  // empties it when the field ends without an exit key.
  std::string exitKey = "unset", date = c.initial;
  SPDATE(kRow, kCol, 0, 0, exitKey, date);
  EXPECT_EQ(date, c.date);
  EXPECT_EQ(exitKey, "");
  EXPECT_EQ(FieldText(), c.field);
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
}

// Typing the sixth digit ends the field without Enter. A given date opens with the cursor on its
// last digit: for 02.15.91, Backspace clears the 9 before the cursor, and "92" then fills both
// year digits. Three times Left goes from the last digit to the 1 of the day, where the 2 turns 15
// into 25. Tab goes back to an empty field.
INSTANTIATE_TEST_SUITE_P(
    Spdate, DateTyping,
    ::testing::Values(
        TypingCase{"MonthDayYearEndsOnTheSixthDigit", "2", "", {"123199"}, "991231", "12.31.99"},
        TypingCase{"DayMonthYear", "3", "", {"311299"}, "991231", "31.12.99"},
        TypingCase{"YearMonthDay", "1", "", {"991231"}, "991231", "99.12.31"},
        TypingCase{"GivenDateAcceptedWithEnter", "2", "910215", {"\r"}, "910215", "02.15.91"},
        TypingCase{"TabStartsAgain", "2", "910215", {"\t", "070491"}, "910704", "07.04.91"},
        TypingCase{"BackspaceClearsTheDigitBefore", "2", "910215", {"\b", "92"}, "920215",
                   "02.15.92"},
        TypingCase{"LeftAndRightMoveOverTheDigits", "2", "910215",
                   {keys::Left, keys::Left, keys::Left, "2", keys::Right, "\r"}, "910225",
                   "02.25.91"},
        TypingCase{"LettersAndArrowsWithoutExitKeysAreIgnored", "2", "",
                   {"x", keys::Up, keys::Esc, "010291"}, "910102", "01.02.91"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DateEntry, EmptyFieldShowsThePattern) {
  testsupport::ResetMachine();
  std::string exitKey, date;
  // With no key to read, SPDATE draws the field and throws at its first wait. The tests use this
  // to look at a screen that is still waiting for the user.
  EXPECT_THROW(SPDATE(kRow, kCol, 0, 0, exitKey, date), KeysExhaustedError);
  EXPECT_EQ(FieldText(), "mm.dd.yy");
  EXPECT_EQ(platform::Video().CursorCol(), kCol);
  Shared().dateOrder = "3";
  EXPECT_THROW(SPDATE(kRow, kCol, 0, 0, exitKey, date), KeysExhaustedError);
  EXPECT_EQ(FieldText(), "dd.mm.yy");
}

// The message is used for refused cases alone; accepted ones leave it empty.
struct ValidationCase {
  const char* name;
  int checkMode;
  std::string typed;   // six digits, month-day-year
  bool accepted;
  std::string message;  // shown on row 25 when refused
};

class DateValidation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(DateValidation, AcceptsOnlyCorrectDates) {
  const ValidationCase& c = GetParam();
  testsupport::ResetMachine();
  UseFiscalYears(CalendarYear(90), CalendarYear(91), CalendarYear(92));
  testsupport::TypeKeys(c.typed);
  std::string exitKey, date;
  // The beep count is a running total, so a test compares it with the value from before the call.
  const int beepsBefore = platform::BeepCount();
  if (c.accepted) {
    SPDATE(kRow, kCol, 0, c.checkMode, exitKey, date);
    // Turns the typed mmddyy into yymmdd: 022992 becomes 92 and 0229, so 920229.
    EXPECT_EQ(date, c.typed.substr(4, 2) + c.typed.substr(0, 4));
    EXPECT_EQ(platform::BeepCount(), beepsBefore);
    return;
  }
  // Refused: the message waits on row 25 for the space bar.
  EXPECT_THROW(SPDATE(kRow, kCol, 0, c.checkMode, exitKey, date), KeysExhaustedError);
  EXPECT_EQ(platform::BeepCount(), beepsBefore + 1);
  EXPECT_NE(snapshot::Row(25).find(c.message), std::string::npos) << snapshot::Row(25);
  // Confirmed, the row is restored and the user stays in the field until a good date.
  testsupport::ResetMachine();
  UseFiscalYears(CalendarYear(90), CalendarYear(91), CalendarYear(92));
  // The blank confirms the message, Tab clears the refused digits, and 120191 is a date good in
  // both check modes, since it lies within the 1991 table.
  testsupport::TypeKeys(c.typed + " \t120191");
  // The call that threw may have changed the date, and the second run must begin with an empty
  // field.
  date.clear();
  SPDATE(kRow, kCol, 0, c.checkMode, exitKey, date);
  EXPECT_EQ(date, "911201");
  EXPECT_EQ(snapshot::Row(25), "");
}

const char kNotCorrect[] = "Date is not correct.";
const char kOutside[] = "Date is outside the three fiscal periods.";

// The calendar check comes before the fiscal one: 29 February 1993 also lies after the three
// years, yet the message is that the date is not correct. Of the two-digit years, 00 and 10 are
// refused and 11 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Spdate, DateValidation,
    ::testing::Values(
        ValidationCase{"February29th93IsRefused", 0, "022993", false, kNotCorrect},
        ValidationCase{"February29th92IsAccepted", 0, "022992", true, ""},
        ValidationCase{"Year00IsRefused", 0, "010100", false, kNotCorrect},
        ValidationCase{"Year10IsRefused", 0, "010110", false, kNotCorrect},
        ValidationCase{"Year11IsAccepted", 0, "010111", true, ""},
        ValidationCase{"Month13IsRefused", 0, "130191", false, kNotCorrect},
        ValidationCase{"April31stIsRefused", 0, "043191", false, kNotCorrect},
        ValidationCase{"DayZeroIsRefused", 0, "040091", false, kNotCorrect},
        ValidationCase{"FiscalCheckRefusesAWrongDateAsNotCorrect", 1, "022993", false,
                       kNotCorrect},
        ValidationCase{"FiscalCheckRefusesADateAfterTheThreeYears", 1, "010193", false,
                       kOutside},
        ValidationCase{"FiscalCheckRefusesADateBeforeTheFirstMonth", 1, "123189", false,
                       kOutside},
        ValidationCase{"NoFiscalCheckAcceptsAnyCorrectDate", 0, "010193", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Check mode 0 requires a date. Mode -2, tested further down, lets the same empty field through.
TEST(DateEntry, EnterOnAnEmptyFieldIsNotCorrect) {
  testsupport::ResetMachine();
  testsupport::TypeKeys("\r");
  std::string exitKey, date;
  EXPECT_THROW(SPDATE(kRow, kCol, 0, 0, exitKey, date), KeysExhaustedError);
  EXPECT_NE(snapshot::Row(25).find(kNotCorrect), std::string::npos);
}

// The period is expected for refused dates too, since SPDATE stores it in shared state before it
// decides. 0 means that no table holds the date.
struct FiscalCase {
  const char* name;
  std::string last, current, next;
  std::string date;  // yymmdd
  int period;
  bool accepted;
};

class FiscalPeriodCheck : public ::testing::TestWithParam<FiscalCase> {};

TEST_P(FiscalPeriodCheck, GivesThePeriodAndChecksIt) {
  const FiscalCase& c = GetParam();
  testsupport::ResetMachine();
  Shared().dateOrder = "1";
  UseFiscalYears(c.last, c.current, c.next);
  // Enter on the given date is enough to run the check, so no digits need typing.
  testsupport::TypeKeys("\r");
  std::string exitKey, date = c.date;
  if (c.accepted) {
    SPDATE(kRow, kCol, 0, 1, exitKey, date);
    EXPECT_EQ(date, c.date);
  } else {
    EXPECT_THROW(SPDATE(kRow, kCol, 0, 1, exitKey, date), KeysExhaustedError);
    EXPECT_NE(snapshot::Row(25).find(kOutside), std::string::npos);
  }
  EXPECT_EQ(Shared().enteredPeriod, c.period);
}

// This year's table starting a month early, so that December 1990 lies in two years.
std::string OverlappingYear() { return "@901231" + CalendarYear(91).substr(1, 66); }

// The period is that of the first month end not before the date, searched from last year on:
// 920615 reaches June of next year, 24 + 6 = 30. In the overlap, 901215 is found as period 12
// before this year's 13 is tried. A date before the tables also meets the first month end, so
// 891231 gets period 1 and must be refused by a rule of its own. If last year is empty, that rule
// moves to period 13.
INSTANTIATE_TEST_SUITE_P(
    Spdate, FiscalPeriodCheck,
    ::testing::Values(
        FiscalCase{"FirstPeriodOfLastYear", CalendarYear(90), CalendarYear(91), CalendarYear(92),
                   "900115", 1, true},
        FiscalCase{"FirstPeriodOfThisYear", CalendarYear(90), CalendarYear(91), CalendarYear(92),
                   "910101", 13, true},
        FiscalCase{"LastPeriodOfNextYear", CalendarYear(90), CalendarYear(91), CalendarYear(92),
                   "921231", 36, true},
        FiscalCase{"MidNextYear", CalendarYear(90), CalendarYear(91), CalendarYear(92), "920615",
                   30, true},
        FiscalCase{"AfterTheThreeYears", CalendarYear(90), CalendarYear(91), CalendarYear(92),
                   "930101", 0, false},
        FiscalCase{"BeforeTheFirstFiscalMonth", CalendarYear(90), CalendarYear(91),
                   CalendarYear(92), "891231", 1, false},
        FiscalCase{"OverlapGoesToLastYear", CalendarYear(90), OverlappingYear(), CalendarYear(92),
                   "901215", 12, true},
        FiscalCase{"EmptyNextYearIsSkipped", CalendarYear(90), CalendarYear(91), "", "920115", 0,
                   false},
        FiscalCase{"WithoutLastYearTheFirstMonthRuleAppliesToThisYear", "", CalendarYear(91),
                   CalendarYear(92), "901215", 13, false},
        FiscalCase{"WithoutLastYearThisYearsFirstMonthIsInside", "", CalendarYear(91),
                   CalendarYear(92), "910115", 13, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DateEntry, EnteredPeriodIsComputedWithoutTheFiscalCheck) {
  testsupport::ResetMachine();
  UseFiscalYears(CalendarYear(90), CalendarYear(91), CalendarYear(92));
  testsupport::TypeKeys("061591");
  std::string exitKey, date;
  SPDATE(kRow, kCol, 0, 0, exitKey, date);
  // June is the sixth month of this year, 12 + 6 = 18.
  EXPECT_EQ(Shared().enteredPeriod, 18);
  // The field now holds the date from the first call, so Tab clears it before the new digits. June
  // 1993 is in none of the tables: the period goes back to 0, not staying at 18, and the date is
  // still accepted because mode 0 has no fiscal check.
  testsupport::TypeKeys("\t061593");
  SPDATE(kRow, kCol, 0, 0, exitKey, date);
  EXPECT_EQ(date, "930615");
  EXPECT_EQ(Shared().enteredPeriod, 0);
}

TEST(DateEntry, OptionalDateComesBackAsThePattern) {
  testsupport::ResetMachine();
  testsupport::TypeKeys("\r");
  std::string exitKey, date;
  // A caller that allows an empty date must be ready for two forms of it: an empty field comes
  // back as the letters yymmdd, and 000000 comes back as it went in.
  SPDATE(kRow, kCol, 0, -2, exitKey, date);
  EXPECT_EQ(date, "yymmdd");
  testsupport::TypeKeys("\r");
  date = "000000";
  SPDATE(kRow, kCol, 0, -2, exitKey, date);
  EXPECT_EQ(date, "000000");
}

TEST(DateEntry, ExitKeysEndOnlyAValidDate) {
  testsupport::ResetMachine();
  testsupport::AddKey(keys::Up);
  std::string exitKey, date = "910215";
  // The third argument, 1 here, lets Up and Esc end the field. With 0, as in the typing cases
  // above, they are ignored.
  SPDATE(kRow, kCol, 1, 0, exitKey, date);
  EXPECT_EQ(exitKey, std::string(keys::Up));

  testsupport::AddKey(keys::Esc);
  SPDATE(kRow, kCol, 1, 0, exitKey, date);
  // Esc is reported as F10, so a caller need not look for Esc itself.
  EXPECT_EQ(exitKey, std::string(keys::F10));

  // Up on a wrong date is refused; once corrected and confirmed with Enter the field ends
  // with Enter's exit key, not the refused Up.
  date = "910231";
  const int beepsBefore = platform::BeepCount();
  testsupport::AddKey(keys::Up);
  testsupport::TypeKeys(" ");
  // From the last digit, three steps left reach the first digit of the day. Typing 28 over the 31
  // leaves the cursor in the year, and Enter ends the field.
  for (int i = 0; i < 3; ++i) testsupport::AddKey(keys::Left);
  testsupport::TypeKeys("28\r");
  SPDATE(kRow, kCol, 1, 0, exitKey, date);
  EXPECT_EQ(platform::BeepCount(), beepsBefore + 1);
  EXPECT_EQ(date, "910228");
  EXPECT_EQ(exitKey, "");
}

TEST(DateCalendar, WeekdaysAreGregorian) {
  // The year is given with its century, and the result runs from 0 for Sunday to 6 for Saturday.
  // 1900 and 2000 test the century rule from both sides: divisible by 100 is no leap year unless
  // divisible by 400.
  EXPECT_EQ(WeekdayOf(1980, 1, 1), 2);   // Tuesday
  EXPECT_EQ(WeekdayOf(1900, 1, 1), 1);   // Monday
  EXPECT_EQ(WeekdayOf(1900, 3, 1), 4);   // 1900 had no 29 February: Thursday
  EXPECT_EQ(WeekdayOf(1999, 12, 31), 5); // Friday
  EXPECT_EQ(WeekdayOf(1992, 2, 29), 6);  // Saturday
  EXPECT_EQ(WeekdayOf(2000, 3, 1), 3);   // 2000 had its 29 February: Wednesday
  EXPECT_EQ(WeekdayOf(2026, 12, 27), 0); // Sunday
}

TEST(DateCalendar, ShowsAMonthOfThisCenturyWithItsOwnWeekdays) {
  testsupport::ResetMachine();
  Shared().accountingDate = "261201";
  std::string exitKey, date;
  // Mode -3 goes straight to the calendar, and as the date is empty it opens on the month of the
  // accounting date. With no keys it throws while the calendar is still drawn.
  EXPECT_THROW(SPDATE(kRow, kCol, 1, -3, exitKey, date), KeysExhaustedError);
  EXPECT_EQ(snapshot::Row(2), "                                                ║      December  2026       ║░");
  // 1 December 2026 is a Tuesday.
  EXPECT_EQ(snapshot::Row(6), "                                                ║   │   │  1│  2│  3│  4│  5║░");
}

TEST(DateCalendar, ShowsJanuary1980WithTheFirstUnderTuesday) {
  testsupport::ResetMachine();
  Shared().accountingDate = "800101";
  std::string exitKey, date;
  EXPECT_THROW(SPDATE(kRow, kCol, 1, -3, exitKey, date), KeysExhaustedError);
  const std::vector<std::string> expected{
      "                                                ╔═══════════════════════════╗",
      "                                                ║       January  1980       ║░",
      "                                                ╟───┬───┬───┬───┬───┬───┬───╢░",
      "                                                ║Sun│Mon│Tue│Wed│Thu│Fri│Sat║░",
      "                                                ╟───┼───┼───┼───┼───┼───┼───╢░",
      "                                                ║   │   │  1│  2│  3│  4│  5║░",
      "                                                ║   │   │   │   │   │   │   ║░",
      "                                                ║  6│  7│  8│  9│ 10│ 11│ 12║░",
  };
  for (int i = 0; i < 8; ++i) EXPECT_EQ(snapshot::Row(1 + i), expected[i]) << "row " << 1 + i;
  // Weeks begin on row 6 and take two rows each with the line between them, so the fifth week,
  // from the 27th on, is on row 14.
  EXPECT_EQ(snapshot::Row(14), "                                                ║ 27│ 28│ 29│ 30│ 31│   │   ║░");
  EXPECT_EQ(snapshot::Row(17), "                                                ╟───┴───┴───┴───┴───┴───┴───╢░");
  EXPECT_EQ(snapshot::Row(18), "                                                ║      Select date \x18\x19\x1a      ║░");
  EXPECT_EQ(snapshot::Row(21), "                                                ╚═══════════════════════════╝░");
  EXPECT_EQ(snapshot::Row(22), "                                                 ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░");
  // The chosen day (the 1st) in bright blue on white, the others red on white.
  EXPECT_EQ(platform::Video().CellAt(5, 59).attr, platform::MakeAttribute(9, 7));
  EXPECT_EQ(platform::Video().CellAt(5, 63).attr, platform::MakeAttribute(4, 7));
}

// On a monochrome display the chosen day was drawn black on black, out of sight.
TEST(DateCalendar, MonochromeShowsTheChosenDayBlackOnWhite) {
  testsupport::ResetMachine();
  // Display type 0 selects the monochrome colours, where the chosen day must stand out by reversed
  // black and white instead of by hue.
  Shared().displayType = 0;
  Shared().accountingDate = "800101";
  std::string exitKey, date;
  EXPECT_THROW(SPDATE(kRow, kCol, 1, -3, exitKey, date), KeysExhaustedError);
  EXPECT_EQ(platform::Video().CellAt(5, 59).attr, platform::MakeAttribute(0, 7));  // the 1st
  EXPECT_EQ(platform::Video().CellAt(5, 63).attr, platform::MakeAttribute(7, 0));  // the 2nd
}

// The exit key is what SPDATE reports after the calendar closes: empty for Enter, F10 for Esc.
struct CalendarCase {
  const char* name;
  std::string date;
  std::vector<std::string_view> script;  // after F5
  std::string picked;
  std::string_view exitKey;
};

class CalendarKeys : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(CalendarKeys, PicksTheDay) {
  const CalendarCase& c = GetParam();
  testsupport::ResetMachine();
  // Each row gets its own letter, b to y, so a row that is not restored, or is restored in the
  // wrong place, shows up.
  for (int r = 1; r <= 24; ++r) {
    platform::Video().Locate(r, 1);
    platform::Video().Print(std::string(80, static_cast<char>('a' + r)));
  }
  const auto before = platform::Video().Cells();
  testsupport::AddKey(keys::F5);
  testsupport::PlayKeys(c.script);
  std::string exitKey, date = c.date;
  // One call covers field and calendar: F5 opens the calendar, and choosing a day there ends the
  // field as well, with no further key needed.
  SPDATE(kRow, kCol, 1, 0, exitKey, date);
  EXPECT_EQ(date, c.picked);
  EXPECT_EQ(exitKey, std::string(c.exitKey));
  // Only the field itself has changed.
  auto after = platform::Video().Cells();
  // The eight cells of the field may differ, so they are copied from the earlier picture. After
  // that the whole screen can be compared at once.
  for (int col = kCol - 1; col < kCol + 7; ++col) {
    after[(kRow - 1) * 80 + col] = before[(kRow - 1) * 80 + col];
  }
  EXPECT_TRUE(after == before) << "the calendar did not restore the screen";
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
}

// Page Down lands on the first day of the next month and Page Up on the last day of the one
// before. The calendar passes over 2000 to 2010, years the field refuses, so December 1999 and
// January 2011 are neighbours, and it stops at January 1969 and December 2068. Arrows stay inside
// the month: from 10 May, Right, Down, Down and Left go 11, 18, 25, 24.
INSTANTIATE_TEST_SUITE_P(
    Spdate, CalendarKeys,
    ::testing::Values(
        CalendarCase{"EnterTakesTheDayOfTheField", "951215", {"\r"}, "951215", ""},
        CalendarCase{"PageDownFromDecemberGivesJanuaryFirst", "951215", {keys::PageDown, "\r"},
                     "960101", ""},
        CalendarCase{"PageUpFromJanuaryGivesDecemberLast", "960110", {keys::PageUp, "\r"},
                     "951231", ""},
        CalendarCase{"ArrowsMoveByDayAndWeek", "950510",
                     {keys::Right, keys::Down, keys::Down, keys::Left, "\r"}, "950524", ""},
        CalendarCase{"MovesStopAtTheMonthsEdges", "950528",
                     {keys::Down, keys::Right, keys::Right, keys::Right, keys::Right, "\r"},
                     "950531", ""},
        CalendarCase{"PageDownFromDecember1999GoesOnInJanuary2011", "991215",
                     {keys::PageDown, "\r"}, "110101", ""},
        CalendarCase{"PageUpFromJanuary2011GoesBackToDecember1999", "110115",
                     {keys::PageUp, "\r"}, "991231", ""},
        CalendarCase{"PageDownStopsAtDecember2068", "681215", {keys::PageDown, "\r"}, "681215",
                     ""},
        CalendarCase{"PageUpStopsAtJanuary1969", "690115", {keys::PageUp, "\r"}, "690115", ""},
        CalendarCase{"EscTakesTheDayAndEndsAsF10", "950510", {keys::Right, keys::Esc}, "950511",
                     keys::F10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DateCalendar, F5OnAnEmptyOptionalDateOpensOnTheAccountingDate) {
  testsupport::ResetMachine();
  Shared().accountingDate = "920310";
  testsupport::AddKey(keys::F5);
  testsupport::TypeKeys("\r");
  std::string exitKey, date;
  // The field is empty, so the calendar takes its starting day from the accounting date, and Enter
  // returns that day instead of the empty pattern.
  SPDATE(kRow, kCol, 0, -2, exitKey, date);
  EXPECT_EQ(date, "920310");
}

TEST(DateCalendar, CalendarOnlyModeOpensAgainUntilTheDateIsValid) {
  testsupport::ResetMachine();
  Shared().accountingDate = "000115";
  // January 2000 (refused: the field takes the years 11 to 99), then Page Up to December 1999.
  testsupport::TypeKeys("\r ");
  testsupport::AddKey(keys::PageUp);
  testsupport::TypeKeys("\r");
  std::string exitKey, date;
  const int beepsBefore = platform::BeepCount();
  SPDATE(kRow, kCol, 0, -3, exitKey, date);
  EXPECT_EQ(date, "991231");
  EXPECT_EQ(platform::BeepCount(), beepsBefore + 1);
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
}

}  // namespace
