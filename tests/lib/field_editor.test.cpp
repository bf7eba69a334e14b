// The field editors SPINPUT and SPSWITCH: one table of (parameters, initial value, keys) to
// (value, exit key, field on screen, cursor). A script without Enter stops mid-edit, which
// shows the field as the user sees it while typing.
#include "lib/input/field_editor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lib/frame/shared_state.h"
#include "lib/memo/memo_editor.h"
#include "platform/keyboard/key_codes.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;
using testsupport::KeysExhaustedError;

// Row and column count from 1, as SPINPUT takes them. CellAt and substr count from 0, so the
// checks below subtract 1.
constexpr int kRow = 5;
constexpr int kCol = 10;

// One row of the SPINPUT table. The seven integers are handed to SPINPUT in the order they stand
// here, so a swapped pair still compiles and tests something else.
struct FieldCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
  // but letters, digits and underscores.
  const char* name;
  // Two of these are more than flags. In exitKeys, 0 ignores Esc and Up, -1 lets them end the
  // field, and -2 makes Left end it too. In mask, 1 shows dots and -9 selects the long-code entry.
  int maxLen, upperCase, numeric, yesNo, mask, exitKeys, width;
  const char* country;
  std::string initial;
  std::vector<std::string_view> script;  // texts are typed key by key, extended keys whole
  bool ends;                             // false: the script stops in the middle of editing
  std::string value;
  // Empty when Enter or a yes/no answer ended the field. Not compared when ends is false.
  std::string_view exitKey;
  std::string field;  // screen row kRow from column kCol
  // Screen columns count from 1, so 0 is free to mean that the case makes no claim.
  int cursorCol;      // 0: not checked
};

class FieldEditorTable : public ::testing::TestWithParam<FieldCase> {};

// Queues the script, runs SPINPUT once and compares what it left behind. When the script runs dry,
// the key source throws KeysExhaustedError out of SPINPUT. The value and the screen then still
// hold the state reached so far, so the same checks serve finished and unfinished fields.
TEST_P(FieldEditorTable, EditsTheField) {
  const FieldCase& c = GetParam();
  testsupport::ResetMachine();
  Shared().countryCode = c.country;
  testsupport::PlayKeys(c.script);
  // Enter is reported as an empty exit key, so a non-empty start value shows whether SPINPUT wrote
  // one at all.
  std::string exitKey = "unset";
  std::string value = c.initial;
  bool ended = true;
  try {
    SPINPUT(kRow, kCol, c.maxLen, c.upperCase, c.numeric, c.yesNo, c.mask, c.exitKeys, c.width,
            exitKey, value);
  } catch (const KeysExhaustedError&) {
    ended = false;
  }
  // An assertion that stops the test, because the checks below mean nothing if the field ended
  // when it should not have, or the reverse.
  ASSERT_EQ(ended, c.ends);
  EXPECT_EQ(value, c.value);
  if (c.ends) {
    EXPECT_EQ(exitKey, std::string(c.exitKey));
  }
  // Compares as many cells as the expected text has, so trailing blanks in a case are checked too.
  // They prove that the stars stop at maxLen and that the field is blanked out to its width.
  EXPECT_EQ(platform::Video().RowText(kRow).substr(kCol - 1, c.field.size()), c.field);
  if (c.cursorCol) {
    EXPECT_EQ(platform::Video().CursorCol(), c.cursorCol);
  }
  // A field that ended too early would leave keys behind, which the value alone might not show.
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
}

// A string copy of the key, to compare with the exit keys that SPINPUT reports for Esc and for F12
// in a lookup.
const std::string kF10(keys::F10);

// While editing, stars fill the unused places up to maxLen, and they turn into blanks when the
// field ends. The cursor starts behind the value: "ab" at column 10 puts it in 10 + 2 = 12. Width
// 0 starts it on the first character instead, so X turns "abcd" into "Xbcd". In InsertOpensAGap
// the cursor starts in column 14, three Lefts bring it to 11 on the b, and X fills the gap made
// there. Backspace blanks a character without shortening the value, so "ab " keeps three
// characters while the screen shows a star.
INSTANTIATE_TEST_SUITE_P(
    Spinput, FieldEditorTable,
    ::testing::Values(
        FieldCase{"TextStartsBehindTheValue", 6, 0, 0, 0, 0, 0, 8, "U", "ab", {}, false, "ab",
                  "", "ab****  ", 12},
        FieldCase{"UpperCaseTextEndsWithBlanksToWidth", 6, 1, 0, 0, 0, 0, 8, "U", "", {"ab1\r"},
                  true, "AB1", "", "AB1     ", 0},
        FieldCase{"ZeroNumericStartsEmpty", 6, 0, 1, 0, 0, 0, 6, "U", "0.00", {}, false, "", "",
                  "******", 10},
        FieldCase{"NumericTwelveStartsAsTyped", 6, 0, 1, 0, 0, 0, 6, "U", "12", {}, false, "12",
                  "", "12****", 12},
        FieldCase{"NumericTakesOnlyDigitsPointAndMinus", 6, 0, 1, 0, 0, 0, 6, "U", "",
                  {"1a2.-x\r"}, true, "12.-", "", "12.-  ", 0},
        FieldCase{"MaskShowsDots", 4, 0, 0, 0, 1, 0, 4, "U", "", {"pw"}, false, "pw", "",
                  "..**", 12},
        FieldCase{"InitialValueCutToMaxLenAndTrimmed", 4, 0, 0, 0, 0, 0, 4, "U", "ab  cdef", {},
                  false, "ab", "", "ab**", 12},
        FieldCase{"ExitKeysZeroIgnoresEscAndArrowsButLeftMoves", 6, 0, 0, 0, 0, 0, 6, "U", "",
                  {"ab", keys::Esc, keys::Up, keys::Left, "X\r"}, true, "aX", "", "aX    ", 0},
        FieldCase{"EscEndsAsF10", 6, 0, 0, 0, 0, -1, 6, "U", "ab", {keys::Esc}, true, "ab",
                  keys::F10, "ab    ", 0},
        FieldCase{"UpEndsTheField", 6, 0, 0, 0, 0, -1, 6, "U", "ab", {"c", keys::Up}, true,
                  "abc", keys::Up, "abc   ", 0},
        FieldCase{"F9IsAlwaysIgnored", 6, 0, 0, 0, 0, -1, 6, "U", "", {keys::F9, "a\r"}, true,
                  "a", "", "a     ", 0},
        FieldCase{"ExitKeysMinusOneLeftMoves", 6, 0, 0, 0, 0, -1, 6, "U", "abc",
                  {keys::Left, "X\r"}, true, "abX", "", "abX   ", 0},
        FieldCase{"ExitKeysMinusTwoLeftEnds", 6, 0, 0, 0, 0, -2, 6, "U", "abc", {keys::Left},
                  true, "abc", keys::Left, "abc   ", 0},
        FieldCase{"RightStopsOneBehindTheValue", 6, 0, 0, 0, 0, -1, 6, "U", "ab",
                  {keys::Left, keys::Left, keys::Right, keys::Right, keys::Right}, false, "ab",
                  "", "ab****", 12},
        FieldCase{"YesNoOneCharacterEndsOnY", 1, 0, 0, 1, 0, 0, 1, "U", "", {"y"}, true, "Y", "",
                  "Y", 0},
        FieldCase{"YesNoOverwritesTheShownAnswer", 1, 0, 0, 1, 0, 0, 3, "U", "N", {"x1"}, true,
                  "Y", "", "Y  ", 0},
        FieldCase{"YesNoFrenchOuiKey", 1, 0, 0, 1, 0, 0, 1, "F", "", {"o"}, true, "Y", "", "Y",
                  0},
        FieldCase{"YesNoFrenchIgnoresY", 1, 0, 0, 1, 0, 0, 1, "F", "", {"yn"}, true, "N", "",
                  "N", 0},
        FieldCase{"BackspaceLeavesABlankInTheValue", 6, 0, 0, 0, 0, 0, 6, "U", "abc",
                  {keys::Backspace}, false, "ab ", "", "ab****", 12},
        FieldCase{"BackspaceThenTypeReplaces", 6, 0, 0, 0, 0, 0, 6, "U", "abc",
                  {keys::Backspace, "Z\r"}, true, "abZ", "", "abZ   ", 0},
        FieldCase{"InsertOpensAGap", 6, 0, 0, 0, 0, -1, 6, "U", "abcd",
                  {keys::Left, keys::Left, keys::Left, keys::Insert, "X\r"}, true, "aXbcd", "",
                  "aXbcd ", 0},
        FieldCase{"InsertAtTheEndDoesNothing", 6, 0, 0, 0, 0, -1, 6, "U", "ab",
                  {keys::Insert, "c\r"}, true, "abc", "", "abc   ", 0},
        FieldCase{"DeleteClosesTheGap", 6, 0, 0, 0, 0, -1, 6, "U", "abcd",
                  {keys::Left, keys::Left, keys::Delete}, false, "abd", "", "abd***", 12},
        FieldCase{"TabEmptiesTheField", 6, 0, 0, 0, 0, 0, 6, "U", "hello", {keys::Tab}, false,
                  "", "", "******", 10},
        FieldCase{"NothingTakenBeyondMaxLen", 3, 0, 0, 0, 0, 0, 3, "U", "", {"abcd\r"}, true,
                  "abc", "", "abc", 0},
        FieldCase{"WidthZeroStartsAtTheFirstCharacter", 4, 0, 0, 0, 0, 0, 0, "U", "abcd",
                  {"X\r"}, true, "Xbcd", "", "Xbcd", 0},
        FieldCase{"LongCodeThirteenKeepsTwoToThirteen", 12, 1, 0, 0, -9, 0, 13, "U", "",
                  {"abcdefghijklm\r"}, true, "BCDEFGHIJKLM", "", "BCDEFGHIJKLM ", 0},
        FieldCase{"LongCodeTwelveAsTyped", 12, 1, 0, 0, -9, 0, 12, "U", "", {"abcdefghijkl\r"},
                  true, "ABCDEFGHIJKL", "", "ABCDEFGHIJKL", 0},
        FieldCase{"LongCodeEchoesOnlyTheFirstTwelve", 12, 1, 0, 0, -9, 0, 13, "U", "",
                  {"abcdefghijklm"}, false, "ABCDEFGHIJKLM", "", "ABCDEFGHIJKL ", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The same thirteen keys as LongCodeThirteenKeepsTwoToThirteen, where the first character is
// dropped. With this mode set it is the thirteenth, m, that goes.
TEST(FieldEditor, LongCodeModeYKeepsTheFirstTwelve) {
  testsupport::ResetMachine();
  Shared().longCodeMode = "Y";
  testsupport::TypeKeys("abcdefghijklm\r");
  std::string exitKey, value;
  SPINPUT(kRow, kCol, 12, 1, 0, 0, -9, 0, 13, exitKey, value);
  EXPECT_EQ(value, "ABCDEFGHIJKL");
}

// Two calls share one value and one exitKey, so the second edits what the first left. The context
// key alone decides whether F12 ends the field.
TEST(FieldEditor, F12InALookupEndsLikeEscAndMarksTheContext) {
  testsupport::ResetMachine();
  Shared().contextKey = "@SEARCH";
  testsupport::AddKey(keys::F12);
  std::string exitKey, value = "AB";
  SPINPUT(kRow, kCol, 6, 1, 0, 0, 0, -1, 6, exitKey, value);
  EXPECT_EQ(exitKey, kF10);
  // The changed context key is what tells this ending from a plain Esc, as both report F10.
  EXPECT_EQ(Shared().contextKey, "@F12BACK");

  // Outside a lookup F12 runs the (empty) action and editing goes on.
  Shared().contextKey = "";
  // The value is still "AB" and the cursor starts behind it, so C makes "ABC". The empty exit key
  // shows that Enter ended the field and F12 did not.
  testsupport::AddKey(keys::F12);
  testsupport::TypeKeys("C\r");
  SPINPUT(kRow, kCol, 6, 1, 0, 0, 0, -1, 6, exitKey, value);
  EXPECT_EQ(exitKey, "");
  EXPECT_EQ(value, "ABC");
  EXPECT_EQ(Shared().contextKey, "");
}

// Kept outside the function because a plain function has no state of its own to count in.
int memoCalls = 0;
void CountMemoCall() { ++memoCalls; }

TEST(FieldEditor, MemoKeyRunsTheInstalledMemoEditorAndEditingGoesOn) {
  testsupport::ResetMachine();
  // Set back here so that repeating the test in one process still counts from zero.
  memoCalls = 0;
  SetMemoEditor(&CountMemoCall);
  testsupport::AddKey(keys::F11);
  testsupport::TypeKeys("x\r");
  std::string exitKey, value;
  SPINPUT(kRow, kCol, 6, 0, 0, 0, 0, -1, 6, exitKey, value);
  // Taken out before the checks, so that the counter does not stay installed for the tests that
  // follow.
  SetMemoEditor(nullptr);
  EXPECT_EQ(memoCalls, 1);
  EXPECT_EQ(value, "x");
}

// The first call breaks off for want of Enter, which freezes the screen in mid-edit. The second
// call starts from the value "ab" the first one left and ends at once, so the same cell is seen in
// both states.
TEST(FieldEditor, ColoursEditingInInputColourAndLeavesTextColour) {
  testsupport::ResetMachine();
  testsupport::TypeKeys("ab");
  std::string exitKey, value;
  EXPECT_THROW(SPINPUT(kRow, kCol, 4, 0, 0, 0, 0, 0, 4, exitKey, value), KeysExhaustedError);
  // The low four bits of an attribute are the foreground, so the background is not compared here.
  EXPECT_EQ(platform::Video().CellAt(kRow - 1, kCol - 1).attr & 15, Shared().inputColor);
  EXPECT_TRUE(platform::Video().CursorVisible());
  testsupport::TypeKeys("\r");
  SPINPUT(kRow, kCol, 4, 0, 0, 0, 0, 0, 4, exitKey, value);
  EXPECT_EQ(platform::Video().CellAt(kRow - 1, kCol - 1).attr & 15, Shared().textColor);
  EXPECT_FALSE(platform::Video().CursorVisible());
}

// One row of the SPSWITCH table. There is no flag for unfinished fields: each script must end its
// field, as the exception for missing keys is not caught and fails the test.
struct SwitchCase {
  const char* name;
  int numeric, exitKeys;
  // Characters that end the field when typed and stay at the end of the value: "12+" needs no
  // Enter, even in a numeric field.
  std::string extraChars;
  std::vector<std::string_view> script;
  std::string value;
  std::string_view exitKey;
};

class SwitchTable : public ::testing::TestWithParam<SwitchCase> {};

// The field starts empty with room for eight characters and turns letters into capitals, so "ab"
// is expected as "AB".
TEST_P(SwitchTable, EditsTheField) {
  const SwitchCase& c = GetParam();
  testsupport::ResetMachine();
  testsupport::PlayKeys(c.script);
  std::string exitKey = "unset", value;
  SPSWITCH(kRow, kCol, 8, 1, c.numeric, 0, 0, c.exitKeys, 8, c.extraChars, exitKey, value);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(exitKey, std::string(c.exitKey));
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
}

// These cases mark where SPSWITCH parts from SPINPUT: with exitKeys -1, F11 and F12 end the field
// and report an empty exit key, as Enter does. With exitKeys 0, F12 and Up are passed over and
// editing goes on to the Enter.
INSTANTIATE_TEST_SUITE_P(
    Spswitch, SwitchTable,
    ::testing::Values(
        SwitchCase{"ExtraCharacterEndsANumericField", 1, 0, "+", {"12+"}, "12+", ""},
        SwitchCase{"ExtraCharacterEndsATextField", 0, 0, "+", {"ab+"}, "AB+", ""},
        SwitchCase{"NumericRefusesOtherCharacters", 1, 0, "+", {"1x*2\r"}, "12", ""},
        SwitchCase{"LeftAlwaysMoves", 0, -1, "", {"ab", keys::Left, "z\r"}, "AZ", ""},
        SwitchCase{"F11EndsAsEnter", 0, -1, "", {"ab", keys::F11}, "AB", ""},
        SwitchCase{"F12EndsAsEnter", 0, -1, "", {"ab", keys::F12}, "AB", ""},
        SwitchCase{"F12IgnoredWithoutExitKeys", 0, 0, "", {"ab", keys::F12, keys::Up, "\r"},
                   "AB", ""},
        SwitchCase{"PageDownEnds", 0, -1, "", {"ab", keys::PageDown}, "AB", keys::PageDown}),
    [](const auto& info) { return std::string(info.param.name); });

// SPSWITCH's F6 shell: the screen comes back in the colour scheme of the program, by the
// foreground each cell had; a display with a spare page gets its page back unchanged.
TEST(FieldEditor, SwitchShellRepaintsTheScreenFromItsForegrounds) {
  const char* shell = std::getenv("SHELL");
  // Copied before setenv, which may make the pointer from getenv invalid.
  const std::string previousShell = shell ? shell : "";
  ::setenv("SHELL", "/bin/true", 1);  // the interactive shell ends at once
  // Type 3 must come back repainted, type 7 with the attributes it had.
  for (int displayType : {3, 7}) {
    testsupport::ResetMachine();
    SharedState& s = Shared();
    s.displayType = static_cast<std::int16_t>(displayType);
    s.textColor = 7;
    s.backgroundColor = 1;
    s.highlightColor = 14;
    s.highlightBackColor = 4;
    s.frameColor = 11;
    auto& video = platform::Video();
    // The backgrounds differ from the scheme's on purpose, so a cell that was not repainted shows
    // up. Foreground 13 belongs to none of the scheme's colours and tests the fallback.
    const std::uint8_t painted[4] = {platform::MakeAttribute(7, 5), platform::MakeAttribute(14, 0),
                                     platform::MakeAttribute(11, 2), platform::MakeAttribute(13, 6)};
    for (int i = 0; i < 4; ++i) video.CellAt(0, i) = platform::Cell{static_cast<std::uint8_t>('a' + i), painted[i]};
    // F6 does not end the field. Editing goes on after the shell, so the Enter is needed to return
    // from SPSWITCH.
    testsupport::AddKey(keys::F6);
    testsupport::TypeKeys("\r");
    std::string exitKey, value;
    SPSWITCH(kRow, kCol, 4, 0, 0, 0, 0, -1, 4, "", exitKey, value);
    // The foreground stays and picks the background: 14, the highlight colour, gets the highlight
    // background 4, and 7, 11 and 13 get the normal background 1.
    const std::uint8_t repainted[4] = {platform::MakeAttribute(7, 1), platform::MakeAttribute(14, 4),
                                       platform::MakeAttribute(11, 1), platform::MakeAttribute(13, 1)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(video.CellAt(0, i).ch, 'a' + i) << displayType;
      EXPECT_EQ(video.CellAt(0, i).attr, displayType == 7 ? painted[i] : repainted[i])
          << displayType << " cell " << i;
    }
    EXPECT_EQ(video.RowText(kRow).substr(kCol - 1, 4), "    ");
    EXPECT_EQ(testsupport::KeysLeft(), 0u);
  }
  // A variable that was not set is removed again, since an empty SHELL is not the same as none.
  if (shell) {
    ::setenv("SHELL", previousShell.c_str(), 1);
  } else {
    ::unsetenv("SHELL");
  }
}

// The counterpart of the SPINPUT lookup test: with the same context key, F12 gives an empty exit
// key instead of F10 and leaves the context as it was.
TEST(FieldEditor, SwitchDoesNotTreatF12AsTheLookupKey) {
  testsupport::ResetMachine();
  Shared().contextKey = "@SEARCH";
  testsupport::AddKey(keys::F12);
  std::string exitKey = "unset", value;
  SPSWITCH(kRow, kCol, 4, 0, 0, 0, 0, -1, 4, "", exitKey, value);
  EXPECT_EQ(exitKey, "");
  EXPECT_EQ(Shared().contextKey, "@SEARCH");
}

}  // namespace
