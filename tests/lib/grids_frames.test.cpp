// Snapshots of the screens' common look: SPBORDER, SPAPBOX, the SPGDBODY grid, the SPGDHALF
// form with its legend line, and the SPSPEC report-options screen; and the legend and grid
// geometry at its edges.
#include <gtest/gtest.h>

#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/frames.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "platform/video/video_memory.h"
#include "tests/lib/screen_snapshot.h"
#include "tests/support/test_keys.h"

namespace {

using snapshot::Row;

std::string Spaces(int n) { return std::string(n, ' '); }

// The second argument counts the rows between the edges, so the bottom edge is in row 1 + 20 + 1 =
// 22. The frame is 1 + 77 + 1 = 79 columns wide and leaves column 80 free. Row drops trailing
// blanks, so an untouched row compares equal to an empty string.
TEST(Frames, BorderOverRowsOneToTwentyTwo) {
  testsupport::ResetMachine();
  SPBORDER(1, 20);
  EXPECT_EQ(Row(1), "╔" + Repeat("═", 77) + "╗");
  EXPECT_EQ(Row(2), "║" + Spaces(77) + "║");
  EXPECT_EQ(Row(21), "║" + Spaces(77) + "║");
  EXPECT_EQ(Row(22), "╚" + Repeat("═", 77) + "╝");
  EXPECT_EQ(Row(23), "");
  EXPECT_EQ(platform::Video().CellAt(0, 0).attr & 15, Shared().frameColor);
  // The frame colour must not stay set, or text written after the border would take it.
  EXPECT_EQ(platform::Video().Foreground(), Shared().textColor);
}

// The sizes work as distances from the top left corner at row 2, column 1: the divider stands in
// column 1 + 34 = 35, the right edge in 1 + 78 = 79 and the bottom edge in row 2 + 17 = 19.
TEST(Frames, VendorMaintenanceBox) {
  testsupport::ResetMachine();
  SPAPBOX(2, 1, 34, 78, 17);
  const std::string top = "╔" + Repeat("═", 33) + "╤" + Repeat("═", 43) + "╗";
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Row(2), top);
  EXPECT_EQ(Row(3), "║" + Spaces(33) + "│" + Spaces(43) + "║");
  EXPECT_EQ(Row(18), "║" + Spaces(33) + "│" + Spaces(43) + "║");
  EXPECT_EQ(Row(19), "╚" + Repeat("═", 33) + "╧" + Repeat("═", 43) + "╝");
  EXPECT_EQ(Row(20), "");
  // The box keeps the PC's double-line characters whatever the shared state holds.
  Shared().frameTopLeft = "+";
  SPAPBOX(2, 1, 34, 78, 17);
  EXPECT_EQ(Row(2), top);
}

// The grid takes rows 3 to 8: top edge, headings, separator, two body rows and bottom edge.
TEST(Grids, GridSnapshotWithLegend) {
  testsupport::ResetMachine();
  Cls();
  // The lists count from 1, so element 0 is a filler. The blanks behind a legend text keep room
  // for the value shown after it.
  const std::vector<std::string> legend{"", "Vendor            ", "Page    "};
  const std::vector<std::string> headings{"", "Acct", "Description", "Qty"};
  const std::vector<int> widths{0, 8, 20, 10};
  std::vector<int> legendColumns;
  SPGDBODY(3, 2, 2, legend, 3, headings, widths, legendColumns);
  // total = 9 + 21 + 11 = 41; left = (78 - 41) / 2 + 1 = 19.5, to the even 20.
  const std::string left = Spaces(19);
  EXPECT_EQ(Row(1), "  Vendor             " + Spaces(47) + " Page");
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(Row(3), left + "╔" + Repeat("═", 8) + "╤" + Repeat("═", 20) + "╤" + Repeat("═", 10) + "╗");
  // Qty is spread to "Q t y" because its column has room to spare. Acct and Description keep their
  // form and are just centred.
  EXPECT_EQ(Row(4), left + "║  Acct  │    Description     │  Q t y   ║");
  EXPECT_EQ(Row(5), left + "╠" + Repeat("═", 8) + "╪" + Repeat("═", 20) + "╪" + Repeat("═", 10) + "╣");
  EXPECT_EQ(Row(6), left + "║" + Spaces(8) + "│" + Spaces(20) + "│" + Spaces(10) + "║");
  EXPECT_EQ(Row(7), Row(6));
  EXPECT_EQ(Row(8), left + "╚" + Repeat("═", 8) + "╧" + Repeat("═", 20) + "╧" + Repeat("═", 10) + "╝");
  EXPECT_EQ(Row(9), "");
  // The column for the value is the item's start plus its text without trailing blanks plus 2: 2 +
  // 6 + 2 = 10 for Vendor and 69 + 4 + 2 = 75 for Page.
  EXPECT_EQ(legendColumns, (std::vector<int>{0, 10, 75}));
  // Headings in the highlight colours, lines in the frame colour.
  const auto& video = platform::Video();
  // Cells count from 0: row 3, column 22 is the A of Acct, and column 19 below is the left edge.
  EXPECT_EQ(video.CellAt(3, 22).attr,
            platform::MakeAttribute(Shared().highlightColor, Shared().highlightBackColor));
  EXPECT_EQ(video.CellAt(3, 19).attr,
            platform::MakeAttribute(Shared().frameColor, Shared().backgroundColor));
  EXPECT_EQ(video.CellAt(0, 2).attr,
            platform::MakeAttribute(Shared().highlightColor, Shared().highlightBackColor));
}

// Spreading Qty must not change the caller's list, or a second drawing would start from "Q t y"
// and come out differently.
TEST(Grids, RedrawingWithTheSameHeadingsLooksTheSame) {
  testsupport::ResetMachine();
  std::vector<std::string> headings{"", "Qty"};
  const std::vector<int> widths{0, 10};
  std::vector<int> legendColumns;
  SPGDBODY(3, 1, 0, {}, 1, headings, widths, legendColumns);
  const std::string first = Row(4);
  SPGDBODY(3, 1, 0, {}, 1, headings, widths, legendColumns);
  EXPECT_EQ(Row(4), first);
  EXPECT_EQ(headings[1], "Qty");
}

// The limit case for spreading: "A c c t" would take 7 of the 8 columns, yet the heading is left
// alone.
TEST(Grids, HeadingOfFourOverEightStaysAsItIs) {
  testsupport::ResetMachine();
  std::vector<int> legendColumns;
  SPGDBODY(3, 1, 0, {}, 1, {"", "Acct"}, {0, 8}, legendColumns);
  // total 9: left = (78 - 9) / 2 + 1 = 35.5, to the even 36.
  EXPECT_EQ(Row(4), Spaces(35) + "║  Acct  ║");
}

// The three columns need 3 * 31 + 1 = 94 places, so centring would give a start left of the
// screen. The grid starts in column 1 instead, and 1 + 30 + 1 + 30 + 1 leaves 17 places for the
// last column.
TEST(Grids, GridWiderThanTheScreenIsCutAtColumn80) {
  testsupport::ResetMachine();
  std::vector<int> legendColumns;
  SPGDBODY(3, 1, 0, {}, 3, {"", "A", "B", "C"}, {0, 30, 30, 30}, legendColumns);
  EXPECT_EQ(Row(3), "╔" + Repeat("═", 30) + "╤" + Repeat("═", 30) + "╤" + Repeat("═", 17));
  EXPECT_EQ(Row(4), "║" + Spaces(14) + "A" + Spaces(15) + "│" + Spaces(14) + "B" + Spaces(15) +
                        "│" + Spaces(14) + "C");
  EXPECT_EQ(Row(7), "╚" + Repeat("═", 30) + "╧" + Repeat("═", 30) + "╧" + Repeat("═", 17));
  EXPECT_EQ(Row(8), "");  // nothing wrapped onto the next row
}

// An item takes its length plus 2, here 10 columns, so one that ends in column 78 starts in 69.
TEST(Grids, LegendOfOneItemEndsInColumn78) {
  testsupport::ResetMachine();
  std::vector<int> legendColumns;
  SPGDBODY(3, 1, 1, {"", "Invoices"}, 1, {"", "A"}, {0, 4}, legendColumns);
  EXPECT_EQ(Row(1), Spaces(68) + " Invoices");
  EXPECT_EQ(legendColumns[1], 69 + 8 + 2);
}

// Each item takes 42 columns. The first starts in column 2 and reaches 43, while the last is still
// set to end in 78 and so starts in 37, over the tail of the first.
TEST(Grids, LegendTooWideForTheLineRunsItemsTogether) {
  testsupport::ResetMachine();
  const std::vector<std::string> legend{"", std::string(40, 'a'), std::string(40, 'b')};
  std::vector<int> legendColumns;
  SPGDHALF(3, 20, 2, legend, 1, {"", "Name"}, legendColumns);
  EXPECT_EQ(legendColumns[1], 2 + 40 + 2);
  EXPECT_EQ(legendColumns[2], 37 + 40 + 2);
}

// The item of plus signs counts in the layout and gets its value column, 38 + 4 + 2 = 44, so a
// caller can fill the place later.
TEST(Grids, PlaceholderKeepsItsRoomAndShowsNothing) {
  testsupport::ResetMachine();
  const std::vector<std::string> legend{"", "Vendor  ", "++++", "Page  "};
  std::vector<int> legendColumns;
  SPGDHALF(3, 20, 3, legend, 1, {"", "Name"}, legendColumns);
  // total = 10 + 6 + 8 = 24; gap = (77 - 24) / 2 = 26.
  EXPECT_EQ(Row(1), "  Vendor  " + Spaces(26 + 6 + 26 + 2) + " Page");
  EXPECT_EQ(legendColumns, (std::vector<int>{0, 10, 38 + 4 + 2, 71 + 4 + 2}));
}

TEST(Grids, FormSnapshotWithLegend) {
  testsupport::ResetMachine();
  Cls();
  const std::vector<std::string> legend{"", "Vendor            ", "Page    "};
  const std::vector<std::string> labels{"", "Name", "Address", "Terms"};
  // One element more than the legend needs: the last 99 must survive, which shows that the call
  // writes no further than the item count.
  std::vector<int> legendColumns{0, 99, 99, 99};
  SPGDHALF(3, 12, 2, legend, 3, labels, legendColumns);
  EXPECT_EQ(Row(1), "  Vendor             " + Spaces(47) + " Page");
  // The form has no heading row, so the labels start right below the top edge and the bottom edge
  // is in row 3 + 3 + 1 = 7. Its width is fixed at 79 columns: 12 for the labels leave 64 for the
  // values.
  EXPECT_EQ(Row(3), "╔" + Repeat("═", 12) + "╤" + Repeat("═", 64) + "╗");
  EXPECT_EQ(Row(4), "║ Name       │" + Spaces(64) + "║");
  EXPECT_EQ(Row(5), "║ Address    │" + Spaces(64) + "║");
  EXPECT_EQ(Row(6), "║ Terms      │" + Spaces(64) + "║");
  EXPECT_EQ(Row(7), "╚" + Repeat("═", 12) + "╧" + Repeat("═", 64) + "╝");
  EXPECT_EQ(legendColumns, (std::vector<int>{0, 10, 75, 99}));
  // Labels are in the text colour, unlike the grid's headings, which are highlighted.
  EXPECT_EQ(platform::Video().CellAt(3, 2).attr & 15, Shared().textColor);
}

// With an item count of 0, neither row 1 nor the caller's columns may be touched.
TEST(Grids, NoLegendLeavesTheColumnsAlone) {
  testsupport::ResetMachine();
  std::vector<int> legendColumns{0, 5};
  SPGDHALF(3, 12, 0, {}, 1, {"", "Name"}, legendColumns);
  EXPECT_EQ(legendColumns, (std::vector<int>{0, 5}));
  EXPECT_EQ(Row(1), "");
}

TEST(Frames, OptionsScreenSnapshot) {
  testsupport::ResetMachine();
  // The 42 belongs to the empty second prompt and must come back unchanged, as a prompt without
  // text gets no answer column.
  std::vector<int> answerColumns{0, 0, 42, 0};
  SPSPEC("Aged Payables", 3, {"", "Print detail", "", "Aging date"}, answerColumns);
  EXPECT_EQ(Row(1), "╔" + Repeat("═", 61) + " Aged Payables ═╗");
  EXPECT_EQ(Row(2), "║" + Spaces(77) + "║");
  // Prompt i stands in row i + 2, and the empty one still uses up row 4. The question mark is
  // added by the call.
  EXPECT_EQ(Row(3), "║   Print detail?" + Spaces(61) + "║");
  EXPECT_EQ(Row(4), "║" + Spaces(77) + "║");
  EXPECT_EQ(Row(5), "║   Aging date?" + Spaces(63) + "║");
  EXPECT_EQ(Row(21), "║" + Spaces(77) + "║");
  EXPECT_EQ(Row(22), "╚" + Repeat("═", 77) + "╝");
  EXPECT_EQ(Row(23), "");
  // The answer starts two columns behind the question mark: "Print detail" has it in column 1 + 3
  // + 12 + 1 = 17, which gives 19, and "Aging date" has it in 15, which gives 17.
  EXPECT_EQ(answerColumns, (std::vector<int>{0, 19, 42, 17}));
  // The title ends in column 76.
  EXPECT_EQ(platform::Video().RowText(1).substr(62, 14), " Aged Payables");
  // Cell 63 is the A of the title, which is written in the text colour although it sits in the
  // frame's top line.
  EXPECT_EQ(platform::Video().CellAt(0, 63).attr & 15, Shared().textColor);
}

}  // namespace
