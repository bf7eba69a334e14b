// The browse window's lines, size, place and headings.
#include "lib/lookup/browse_window_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowseWindowLayout, AutomaticLinesFollowTheEntryCount) {
  struct Case {
    int entries, lines;
  } cases[] = {{8, 4}, {10, 4}, {11, 4}, {12, 5}, {20, 9}, {29, 13}, {30, 14}, {500, 14}};
  for (const Case& c : cases) EXPECT_EQ(AutomaticWindowLines(c.entries), c.lines) << c.entries;
}

TEST(BrowseWindowLayout, VendorWindowPlacedAutomatically) {
  BrowseColumns vendor{6, 30, 0, 0, true, false, false};
  BrowseGeometry g = PlaceBrowseWindow(0, 0, 14, vendor);
  EXPECT_EQ(g.width, 43);
  EXPECT_EQ(g.height, 20);
  EXPECT_EQ(g.top, 3);   // rows 3 to 22, shadow row 23
  EXPECT_EQ(g.left, 33); // columns 33 to 75, shadow column 76

  EXPECT_EQ(PlaceBrowseWindow(5, 1, 4, vendor).left, 2);
  EXPECT_EQ(PlaceBrowseWindow(5, 40, 4, vendor).left, 33);  // would pass column 79
  EXPECT_EQ(PlaceBrowseWindow(15, 10, 4, vendor).top, 13);  // would pass row 24
  EXPECT_EQ(PlaceBrowseWindow(15, 10, 4, vendor).left, 10);
}

TEST(BrowseWindowLayout, WindowWiderThanTheScreenIsNarrowed) {
  BrowseColumns wide{6, 40, 20, 20, true, true, true};  // 95 columns as asked
  BrowseGeometry g = PlaceBrowseWindow(0, 0, 14, wide);
  EXPECT_EQ(g.width, 77);
  EXPECT_EQ(g.left, 2);
  EXPECT_EQ(g.columns.colBWidth, 2);
  EXPECT_EQ(g.columns.colAWidth, 20);
  EXPECT_LE(g.left + g.width, 79);  // the shadow still lies on the screen
}

TEST(BrowseWindowLayout, HeadingsAreSpacedAndCentred) {
  EXPECT_EQ(CenteredHeading("Description", 30), "     D e s c r i p t i o n    ");
  EXPECT_EQ(CenteredHeading("Code", 6), " Code ");
  EXPECT_EQ(CenteredHeading("Vendor Name", 6), "Vendor");
  EXPECT_EQ(CenteredHeading("", 5), "     ");
}

}  // namespace
