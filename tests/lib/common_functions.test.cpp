// The common functions: rounding, number texts, justification, dates, file names and the
// message-block field and option helpers.
#include "lib/frame/common_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "lib/frame/shared_state.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

namespace {

// Gives the eight raw bytes of a double, the form in which the stored-amount functions take their
// argument.
std::string DoubleBytes(double x) {
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &x, 8);  // the machine is little-endian, like the data files
  return bytes;
}

std::string SingleBytes(float x) {
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &x, 4);
  return bytes;
}

std::string ScreenRow(int row) { return platform::Video().RowText(row); }

}  // namespace

TEST(RoundAmount, RoundsHalvesAwayFromZero) {
  // The comparison is exact, so the result must be the very double nearest to the decimal. 1.005
  // is the telling case: its binary value lies just under the half, and 1.005 * 100 comes to
  // 100.49999999999999, so plain scaling and rounding would give 1.00 instead of 1.01.
  struct Case { double x; int places; double expected; } cases[] = {
      {2.345, 2, 2.35},   {-2.345, 2, -2.35}, {0.0000005, 2, 0},   {-0.0000009, 5, 0},
      {2.344, 2, 2.34},   {1.005, 2, 1.01},   {2.5, 0, 3},         {-2.5, 0, -3},
      {1234567.891, 2, 1234567.89},           {0.125, 2, 0.13},    {99.9999999, 2, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundAmount(c.x, c.places), c.expected) << c.x << " " << c.places;
}

TEST(RoundStoredAmount, PlacesOutsideOneToFiveCountAsFive) {
  // Places 0 and 9 both fall outside 1 to 5 and are taken as 5, so 1.234567 gives 1.23457 either
  // way. RoundAmount differs here: it takes 0 places literally and turns 2.5 into 3.
  EXPECT_EQ(RoundStoredAmount(DoubleBytes(1.234567), 0), 1.23457);
  EXPECT_EQ(RoundStoredAmount(DoubleBytes(1.234567), 9), 1.23457);
  EXPECT_EQ(RoundStoredAmount(DoubleBytes(-1.234567), 2), -1.23);
  EXPECT_EQ(RoundStoredAmount(DoubleBytes(2.345), 2), 2.35);
}

TEST(RoundStoredSingle, RoundsInDoubleAndReturnsASingle) {
  EXPECT_EQ(RoundStoredSingle(SingleBytes(1.23456f), 2), 1.23f);
  // Places 0 again means five. The expected value is the double 1.23457 narrowed to a float,
  // because the narrowing comes after the rounding.
  EXPECT_EQ(RoundStoredSingle(SingleBytes(1.234567f), 0), static_cast<float>(1.23457));
  // 0.125 is exact in binary, so this is a true half, and it goes away from zero to -0.13.
  EXPECT_EQ(RoundStoredSingle(SingleBytes(-0.125f), 2), -0.13f);
}

TEST(RoundFourPlaces, RoundsToFourPlaces) {
  EXPECT_EQ(RoundFourPlaces(1.23456f), 1.2346f);
  EXPECT_EQ(RoundFourPlaces(-1.23454f), -1.2345f);
  EXPECT_EQ(RoundFourPlaces(0.0000001f), 0.0f);
}

TEST(PickLargerSmaller, ChooseByComparison) {
  EXPECT_EQ(PickLarger(1, 2), 2);
  EXPECT_EQ(PickLarger(3, -2), 3);
  EXPECT_EQ(PickSmaller(1, 2), 1);
  EXPECT_EQ(PickSmaller(3, -2), -2);
}

TEST(NumberText, PrintsLikeTheSystem) {
  // A number that is not negative has a blank where the minus would stand, and no zero is written
  // before the point. 0.1 + 0.2 is 0.30000000000000004 as a double and must print as .3, while
  // 12345678901234.56 needs all its sixteen digits.
  struct Case { double x; const char* expected; } cases[] = {
      {0, " 0"},         {0.5, " .5"},       {-0.5, "-.5"},        {1234.5, " 1234.5"},
      {-2.35, "-2.35"},  {100, " 100"},      {0.05, " .05"},       {0.1 + 0.2, " .3"},
      {1234567.89, " 1234567.89"},           {12345678901234.56, " 12345678901234.56"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.x), c.expected) << c.x;
}

TEST(NumberText, SinglesKeepSevenDigits) {
  // The float overload matters: 0.1f widened to a double is about 0.100000001490116, and the extra
  // digits would show if it were printed with the precision of a double.
  EXPECT_EQ(NumberText(0.1f), " .1");
  EXPECT_EQ(NumberText(-1.25f), "-1.25");
  EXPECT_EQ(NumberText(1234.567f), " 1234.567");
  EXPECT_EQ(NumberText(0.3f), " .3");
}

TEST(Val, ReadsTheLeadingNumber) {
  // Reading stops at the first character that cannot continue the number. An exponent without
  // digits is dropped, so "1E" is 1 and "2e+" is 2, and D works like E. Two signs in a row give 0.
  // Too large a number gives infinity with its sign, and too small a one gives 0.
  struct Case { const char* text; double expected; } cases[] = {
      {"", 0},          {"   ", 0},        {"abc", 0},       {"12", 12},       {"  12.5xyz", 12.5},
      {"-3", -3},       {"+4", 4},         {".5", 0.5},      {"1E3", 1000},    {"1E", 1},
      {"7;8;9", 7},     {" -.25 ", -0.25}, {"-", 0},         {"3.", 3},        {"0005", 5},
      {"1D2", 100},     {"-1.5e-2", -0.015}, {"+-5", 0},     {"-+5", 0},       {"2e+", 2},
      {"0.1", 0.1},     {"910615", 910615}, {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}, {"4e-400", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FormatDoubleText, RoundsToFivePlacesAndCuts) {
  EXPECT_EQ(FormatDoubleText(-0.5, 10), "-.5");
  // The width cuts characters off the right without rounding, so 1234.5 in three places becomes
  // 123, which loses the size of the number. Unlike NumberText, there is no leading blank.
  EXPECT_EQ(FormatDoubleText(1234.5, 3), "123");
  EXPECT_EQ(FormatDoubleText(1.234567, 20), "1.23457");
  EXPECT_EQ(FormatDoubleText(0, 5), "0");
  EXPECT_EQ(FormatSingleText(-0.5f, 10), "-.5");
  // The single version keeps four decimal places where the double version keeps five.
  EXPECT_EQ(FormatSingleText(1.23456f, 10), "1.2346");
}

TEST(Justify, PadsOrCuts) {
  EXPECT_EQ(LeftJustify("ab", 4), "ab  ");
  EXPECT_EQ(LeftJustify("abcdef", 4), "abcd");
  EXPECT_EQ(RightJustify("ab", 4), "  ab");
  // A text that is too long loses its left end here, whereas LeftJustify drops the right end.
  EXPECT_EQ(RightJustify("abcdef", 4), "cdef");
  EXPECT_EQ(LeftJustify("ab", 0), "");
}

TEST(FormatDisplayDate, FollowsDateOrder) {
  testsupport::ResetMachine();
  Shared().dateOrder = "2";
  EXPECT_EQ(FormatDisplayDate("991231"), "12.31.99");
  Shared().dateOrder = "3";
  EXPECT_EQ(FormatDisplayDate("991231"), "31.12.99");
  Shared().dateOrder = "1";
  EXPECT_EQ(FormatDisplayDate("991231"), "99.12.31");
  // An empty order falls back to year first, the same as "1".
  Shared().dateOrder = "";
  EXPECT_EQ(FormatDisplayDate("991231"), "99.12.31");
}

TEST(IsLeapYear, ReckonsInTheNineteenHundreds) {
  // Year 0 is 1900, which divides by 100 but not by 400, so it is no leap year although 0 divides
  // by 4.
  EXPECT_FALSE(IsLeapYear(0));
  EXPECT_TRUE(IsLeapYear(96));
  EXPECT_TRUE(IsLeapYear(92));
  EXPECT_FALSE(IsLeapYear(91));
}

TEST(CenterText, BlanksHalfTheRestHalvesToEven) {
  // The line is 79 wide. Ten characters leave 69, half of that is 34.5, and 34 blanks are put in
  // front. Nothing is added behind the text, and texts of 79 or more come back whole.
  EXPECT_EQ(CenterText(std::string(10, 'x')), std::string(34, ' ') + std::string(10, 'x'));
  EXPECT_EQ(CenterText(std::string(11, 'x')), std::string(34, ' ') + std::string(11, 'x'));
  EXPECT_EQ(CenterText(std::string(13, 'x')), std::string(33, ' ') + std::string(13, 'x'));
  EXPECT_EQ(CenterText(std::string(79, 'x')), std::string(79, 'x'));
  EXPECT_EQ(CenterText(std::string(85, 'x')), std::string(85, 'x'));
}

TEST(ShowMessageLine, BlanksToColumn79InStatusColour) {
  testsupport::ResetMachine();
  Shared().statusColor = 14;
  Shared().textColor = 7;
  // The row is filled with marks first, so that each cell the function writes or leaves alone can
  // be told apart.
  for (int col = 1; col <= 80; ++col) {
    platform::Video().Locate(24, col);
    platform::Video().Print("#");
  }
  ShowMessageLine(24, 5, "Hello");
  // Columns 1 to 4 keep their marks, Hello takes 5 to 9, seventy blanks run from 10 to 79, and
  // column 80 is untouched.
  EXPECT_EQ(ScreenRow(24), "####Hello" + std::string(70, ' ') + "#");
  // CellAt counts from zero, so this is row 24, column 79, and the low four bits are the
  // foreground. The next check shows the text colour put back for later printing.
  EXPECT_EQ(platform::Video().CellAt(23, 78).attr & 0x0F, 14);
  EXPECT_EQ(platform::Video().Foreground(), 7);
}

TEST(BuildDataFileName, JoinsDriveDirectoryAndName) {
  testsupport::ResetMachine();
  // A drive gets its colon, a directory gets a closing backslash unless it has one, and a
  // directory of blanks counts as none.
  struct Case { const char* drive; const char* directory; const char* expected; } cases[] = {
      {"F", "DATA", "F:DATA\\APVEND.RND"}, {"", "DATA\\", "DATA\\APVEND.RND"},
      {"", "", "APVEND.RND"},              {"", "   ", "APVEND.RND"},
      {"C", "", "C:APVEND.RND"},           {"F", "\\AP\\DATA", "F:\\AP\\DATA\\APVEND.RND"},
  };
  for (const Case& c : cases) {
    Shared().dataDrive = c.drive;
    Shared().dataDirectory = c.directory;
    EXPECT_EQ(BuildDataFileName("APVEND"), c.expected);
  }
  Shared().dataDrive = "F";
  Shared().dataDirectory = "DATA";
  EXPECT_EQ(BuildWorkFileName("QPRE123456"), "F:DATA\\QPRE123456.NEW");
}

TEST(GetListField, SplitsTrimsAndUnquotes) {
  EXPECT_EQ(GetListField("3;8;12", 2), "8");
  // A field number past the end gives the last field, and zero or less gives the first, so a wrong
  // number yields a neighbour and not an empty text.
  EXPECT_EQ(GetListField("3;8;12", 5), "12");
  EXPECT_EQ(GetListField("3;8;12", 0), "3");
  EXPECT_EQ(GetListField("3;8;12", -4), "3");
  // Outer blanks go first, then the quotes, and what stood between the quotes keeps its blanks.
  // The next line shows that a missing closing quote does no harm to the field.
  EXPECT_EQ(GetListField("  \"  Vendor code  \"  ", 1), "  Vendor code  ");
  EXPECT_EQ(GetListField("a; \"b;", 2), "b");
  EXPECT_EQ(GetListField("", 3), "");
}

TEST(FindBracketOption, FindsOptionsByKeyOrNumber) {
  const char* text = "Age report by [D]ays or [C]alendar month";
  // With a letter as key the result is the option's place among the brackets, 0 for none, and case
  // counts.
  EXPECT_EQ(FindBracketOption(text, "C", 0), 2);
  EXPECT_EQ(FindBracketOption(text, "D", 0), 1);
  EXPECT_EQ(FindBracketOption(text, "X", 0), 0);
  EXPECT_EQ(FindBracketOption(text, "c", 0), 0);
  // With "@" the number picks an option and the result is the column of its letter, counted from
  // 1: the C in the second bracket is at column 26.
  EXPECT_EQ(FindBracketOption(text, "@", 2), 26);
  EXPECT_EQ(FindBracketOption(text, "@", 3), 0);
  // "*" counts brackets with longer words too, so the first is Print with its P in column 2. "@"
  // passes over Print and finds the S in column 13.
  EXPECT_EQ(FindBracketOption("[Print] or [S]", "*", 1), 2);
  EXPECT_EQ(FindBracketOption("[Print] or [S]", "@", 1), 13);
  EXPECT_EQ(FindBracketOption("ab[", "@", 1), 0);
}
