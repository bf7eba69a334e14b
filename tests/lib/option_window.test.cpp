// SPOPTWIN: a table of (style, options, keys) to (choice, returned style, options), each
// checked to leave the screen exactly as it found it; the window's placement rules; and a
// snapshot of an open window.
#include "lib/menu/option_window.h"

#include <gtest/gtest.h>

#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"
#include "platform/keyboard/key_codes.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "tests/lib/screen_snapshot.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;
using testsupport::KeysExhaustedError;

// A screen full of text in several colours, so that a restore that misses a cell shows.
void FillScreen() {
  // Foreground r % 15 + 1 runs from 1 to 15 and background r % 8 from 0 to 7, so the text is not
  // black and, for rows 1 to 24, its colour differs from its background. Row 15, for instance, is
  // colour 1 on 7.
  for (int r = 1; r <= 24; ++r) {
    Color(r % 15 + 1, r % 8);
    Locate(r, 1);
    std::string line;
    while (line.size() < 80) line += "row" + std::to_string(r) + ":";
    // The label is five characters up to row 9 and six from row 10, so 80 is not always a multiple
    // of it: row 10 grows to 84 characters and is cut back to the width of the screen.
    Print(line.substr(0, 80));
  }
  // The status row as the programs leave it: blank in the screen's colours.
  Color(Shared().textColor, Shared().backgroundColor);
  Locate(25, 1);
  Print(std::string(79, ' '));
}

// Puts an empty element 0 in front, so that the first text has index 1 and indexes agree with the
// choice numbers that SPOPTWIN takes and returns.
std::vector<std::string> Options(std::initializer_list<std::string> texts) {
  std::vector<std::string> options{""};
  options.insert(options.end(), texts);
  return options;
}

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> options{""};
  for (int i = 1; i <= n; ++i) options.push_back("Option " + std::to_string(i));
  return options;
}

// One call of SPOPTWIN: style, options, choice and script go in, the fields from chosen onwards
// are what must come out. The count is stored apart from the options because the window can
// shorten the list. The string_views do not own their text, so a case may only use literals or key
// constants that outlive the test run.
struct WindowCase {
  const char* name;
  std::string style;
  std::vector<std::string> options;  // element 0 unused
  int choice;
  std::vector<std::string_view> script;
  int chosen;
  std::string_view endStyle;
  int count;
  int beeps;
  std::vector<std::string> optionsAfter;  // empty: unchanged
};

class OptionWindowTable : public ::testing::TestWithParam<WindowCase> {};

// The order matters: the reset comes before the screen is filled, and the cells are copied before
// the window opens. The keys are checked from both sides, since a window that wants more than the
// script throws KeysExhaustedError and one that closes early leaves KeysLeft above zero.
TEST_P(OptionWindowTable, ChoosesAndRestoresTheScreen) {
  const WindowCase& c = GetParam();
  testsupport::ResetMachine();
  FillScreen();
  const auto before = platform::Video().Cells();
  testsupport::PlayKeys(c.script);
  // SPOPTWIN writes its results back into these arguments, so the constant case is copied into
  // locals. The count leaves out the unused element 0.
  int row = 5, col = 30, count = static_cast<int>(c.options.size()) - 1, choice = c.choice;
  std::vector<std::string> options = c.options;
  std::string style = c.style;
  // The beep counter runs on from call to call, so the difference is what gets compared.
  const int beepsBefore = platform::BeepCount();
  SPOPTWIN(row, col, "Choose", count, options, style, choice);
  EXPECT_EQ(choice, c.chosen);
  EXPECT_EQ(style, std::string(c.endStyle));
  EXPECT_EQ(count, c.count);
  EXPECT_EQ(platform::BeepCount() - beepsBefore, c.beeps);
  EXPECT_EQ(options, c.optionsAfter.empty() ? c.options : c.optionsAfter);
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
  EXPECT_TRUE(platform::Video().Cells() == before) << "screen not restored";
  // The shared colours must come back as well as the cells, or the caller's next print would
  // appear on the window's background.
  EXPECT_EQ(Shared().backgroundColor, 1);
}

const std::string kF10(keys::F10);

INSTANTIATE_TEST_SUITE_P(
    Spoptwin, OptionWindowTable,
    ::testing::Values(
        WindowCase{"NumberedEnterTakesTheBar", "", Numbered(3), 1, {keys::Down, "\r"}, 2, "", 3,
                   0, {}},
        WindowCase{"TenOfTwelveAndZeroIsTheTenth", "", Numbered(12), 1, {"0"}, 10, "", 10, 0,
                   {}},
        WindowCase{"NumberedDigitChooses", "", Numbered(3), 1, {"3"}, 3, "", 3, 0, {}},
        WindowCase{"DigitBeyondTheCountBeeps", "", Numbered(3), 1, {"7", "\r"}, 1, "", 3, 1, {}},
        WindowCase{"UpOnTheFirstGoesToTheLast", "", Numbered(3), 1, {keys::Up, "\r"}, 3, "", 3,
                   0, {}},
        WindowCase{"DownOnTheLastGoesToTheFirst", "", Numbered(3), 3, {keys::Down, "\r"}, 1, "",
                   3, 0, {}},
        WindowCase{"ChoiceZeroStartsOnTheFirst", "", Numbered(3), 0, {"\r"}, 1, "", 3, 0, {}},
        WindowCase{"EscGivesZeroAndF10", "", Numbered(3), 2, {keys::Esc}, 0, keys::F10, 3, 0,
                   {}},
        WindowCase{"PageDownGivesZeroAndTheKey", "", Numbered(3), 2, {keys::PageDown}, 0,
                   keys::PageDown, 3, 0, {}},
        // F6 opens the command-shell menu over the window; Esc leaves that menu again.
        WindowCase{"F6StaysInTheWindow", "", Numbered(3), 1, {keys::F6, keys::Esc, "\r"}, 1, "",
                   3, 0, {}},
        WindowCase{"LetteredQuickKeyInLowerCase", "A", Options({"Alpha", "Beta"}), 1, {"b"}, 2,
                   "", 2, 0, {}},
        WindowCase{"LetteredThirdLetterBeeps", "A", Options({"Alpha", "Beta"}), 1, {"c", "a"},
                   1, "", 2, 1, {}},
        WindowCase{"CompactFirstLetterChooses", "ABC)", Options({"Print", "Screen"}), 1, {"s"},
                   2, "", 2, 0, {}},
        WindowCase{"LeftRightMovesWithRight", "+/-", Options({"One", "Two", "Three"}), 1,
                   {keys::Right, keys::Right, keys::Left, "\r"}, 2, "", 3, 0, {}},
        WindowCase{"LeftRightUpEndsOnTheBar", "+/-", Options({"One", "Two", "Three"}), 1,
                   {keys::Right, keys::Up}, 2, keys::Up, 3, 0, {}},
        WindowCase{"LeftRightPageDownGivesTheBar", "+/-", Options({"One", "Two"}), 2,
                   {keys::PageDown}, 2, keys::PageDown, 2, 0, {}},
        WindowCase{"LeftRightDownDoesNotMove", "+/-", Options({"One", "Two"}), 1, {keys::Down},
                   1, keys::Down, 2, 0, {}},
        WindowCase{"ToggleSpaceAndEnterFlipTheMarks", "A",
                   Options({"Detail [ ]", "Totals [*]", "Done"}), 1,
                   {keys::Esc, " ", "\r", "\r"}, 3, keys::F10, 3, 0,
                   {"", "Detail [*]", "Totals [ ]", "Done"}},
        WindowCase{"ToggleTwiceGivesTheMarkBack", "A", Options({"Detail [ ]", "Done"}), 1,
                   {" ", keys::Up, " ", keys::Esc}, 2, keys::F10, 2, 0, {}},
        WindowCase{"ToggleSpaceOnAPlainShortLineOnlyMovesTheBar", "A",
                   Options({"Detail [ ]", "", "Done"}), 2, {" ", "\r"}, 3, keys::F10, 3, 0,
                   {}},
        WindowCase{"ToggleQuickKeyEndsWithoutToggling", "A", Options({"Detail [ ]", "Done"}), 1,
                   {"a"}, 1, "", 2, 0, {}},
        WindowCase{"MoreLetteredOptionsThanRowsAreCut", "A", Numbered(26), 1, {keys::Up, "\r"},
                   20, "", 20, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The requested row and col, followed by the position that SPOPTWIN must write back into those
// same arguments.
struct PlaceCase {
  const char* name;
  std::string style;
  int optionCount, optionLength, row, col;
  int rowAfter, colAfter;
};

class OptionWindowPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(OptionWindowPlacement, PlacesTheWindowOnTheScreen) {
  const PlaceCase& c = GetParam();
  testsupport::ResetMachine();
  FillScreen();
  const auto before = platform::Video().Cells();
  // One Esc is enough to close these windows, because the options are plain x's without toggle
  // marks.
  testsupport::AddKey(keys::Esc);
  std::vector<std::string> options{""};
  // The texts share one length, so the widest option, and with it the window's width, follows
  // directly from optionLength.
  for (int i = 1; i <= c.optionCount; ++i) options.push_back(std::string(c.optionLength, 'x'));
  int row = c.row, col = c.col, count = c.optionCount, choice = 1;
  std::string style = c.style;
  SPOPTWIN(row, col, "T", count, options, style, choice);
  EXPECT_EQ(row, c.rowAfter);
  EXPECT_EQ(col, c.colAfter);
  EXPECT_TRUE(platform::Video().Cells() == before) << "screen not restored";
}

// W is the text length plus 8 for numbered and lettered windows: 5 + 8 = 13, and 76 - 13 = 63. The
// compact style drops the three characters of "1. ", which gives 10 and column 66. A text of 76
// needs 84 columns and falls back to column 1. The row a window moves to is not the last row that
// fits: with five options row 14 is left alone, while row 20 is moved to 13.
INSTANTIATE_TEST_SUITE_P(
    Spoptwin, OptionWindowPlacement,
    ::testing::Values(
        // Numbered, 5 options: H = 10, so row 0 opens at 23 - 10.
        PlaceCase{"RowZeroOpensAbove", "", 5, 5, 0, 30, 13, 30},
        PlaceCase{"RowTooLowMovesUp", "", 5, 5, 20, 30, 13, 30},
        PlaceCase{"RowThatFitsStays", "", 5, 5, 14, 30, 14, 30},
        PlaceCase{"ColumnOneOpensAtTwo", "", 2, 5, 5, 1, 5, 2},
        // W = 13: a window that would pass column 79 starts at 76 - 13.
        PlaceCase{"ColumnTooFarRightMovesLeft", "", 2, 5, 5, 70, 5, 63},
        PlaceCase{"NegativeColumnMovesLeftOfTheEdge", "", 2, 5, 5, -4, 5, 63},
        PlaceCase{"CompactIsThreeColumnsNarrower", "ABC)", 2, 5, 5, 70, 5, 66},
        PlaceCase{"TooWideForTheScreenStartsAtColumnOne", "", 2, 76, 5, 30, 5, 1},
        PlaceCase{"TooTallForTheScreenStartsAtRowOne", "A", 26, 5, 3, 30, 1, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionWindow, SnapshotOfANumberedWindowWithSeparator) {
  testsupport::ResetMachine();
  std::vector<std::string> options = Options({"Alpha", "Beta", "Gamma"});
  int row = 0, col = 40, count = 3, choice = 2;
  std::string style = "3";
  // No key is queued, so the window throws at its first wait for one, while it is still drawn.
  // That is what leaves it on the screen for the checks below.
  EXPECT_THROW(SPOPTWIN(row, col, "Pick", count, options, style, choice), KeysExhaustedError);
  // Row 0 asks for the row to be worked out, here 23 - 8 = 15.
  EXPECT_EQ(row, 15);  // H = 3 + 4 + 1
  const std::vector<std::string> expected{
      "                                       ╔═══════════╗",
      "                                       ║    Pick   ║░",
      "                                       ╟───────────╢░",
      "                                       ║  1. Alpha ║░",
      "                                       ║  2. Beta  ║░",
      "                                       ║───────────║░",
      "                                       ║  3. Gamma ║░",
      "                                       ╚═══════════╝░",
      "                                        ░░░░░░░░░░░░░",
  };
  for (int i = 0; i < 9; ++i) EXPECT_EQ(snapshot::Row(15 + i), expected[i]) << "row " << 15 + i;
  // The bar in the input colour on the window background, the other lines in textColor.
  const auto& video = platform::Video();
  // CellAt counts rows and columns from 0, whereas Row and Locate count from 1. Cell (18, 41)
  // therefore lies on screen row 19, the line of "2. Beta", where choice 2 puts the bar, and (17,
  // 41) lies on the line of "1. Alpha".
  EXPECT_EQ(video.CellAt(18, 41).attr, platform::MakeAttribute(Shared().inputColor, 8));
  EXPECT_EQ(video.CellAt(17, 41).attr, platform::MakeAttribute(Shared().textColor, 8));
  // Zero-based again: this is the title line, just inside the left border.
  EXPECT_EQ(video.CellAt(15, 40).attr,
            platform::MakeAttribute(Shared().highlightColor, Shared().highlightBackColor));
  // Columns 40 to 52 hold the 13 wide window, so zero-based column 52 is screen column 53, the
  // shadow beside it.
  EXPECT_EQ(video.CellAt(16, 52).attr, platform::MakeAttribute(Shared().promptColor, 0));
  EXPECT_FALSE(video.CursorVisible());
}

TEST(OptionWindow, ToggleWindowShowsTheHintAndBlanksItAfterwards) {
  testsupport::ResetMachine();
  std::vector<std::string> options = Options({"Detail [ ]", "Done"});
  int row = 5, col = 20, count = 2, choice = 1;
  std::string style = "B";
  // Ends by the missing key as well, so row 25 still holds the hint when it is read.
  EXPECT_THROW(SPOPTWIN(row, col, "Print", count, options, style, choice), KeysExhaustedError);
  EXPECT_EQ(snapshot::Row(25), std::string(25, ' ') + "Press <space> to toggle 'on' and 'off'.");
  // Style "B": the separator stands above option 2.
  EXPECT_EQ(snapshot::Row(8), "                   ║  A. Detail [ ] ║░");
  // From row 5 the border, title and rule take rows 5 to 7, option 1 takes row 8 and the separator
  // pushes option 2 from row 9 to row 10.
  EXPECT_EQ(snapshot::Row(9), "                   ║────────────────║░");
  EXPECT_EQ(snapshot::Row(10), "                   ║  B. Done       ║░");

  testsupport::ResetMachine();
  // Down first takes the bar off the marked line, because Esc does not end a toggle window from
  // there.
  testsupport::AddKey(keys::Down);
  testsupport::AddKey(keys::Esc);
  // Row and style are set again since the call writes to both, and the style comes back as the key
  // that ended the window.
  row = 5;
  style = "B";
  SPOPTWIN(row, col, "Print", count, options, style, choice);
  EXPECT_EQ(snapshot::Row(25), "");
  EXPECT_EQ(style, std::string(keys::F10));
}

}  // namespace
