// Where the browse window (SPWINDOW) stands and how its columns are headed: the automatic
// number of lines, the size from the columns, the placement on the screen, and the headings
// spaced out and centred over their columns.
//
//   AutomaticWindowLines(30)                 -> 14
//   CenteredHeading("Description", 30)       -> "     D e s c r i p t i o n    "
#pragma once

#include <string>
#include <string_view>

inline constexpr int kMaxWindowLines = 14;

// The largest of 4 to 14 below the whole part of entries / 2; 4 when there is none.
int AutomaticWindowLines(int entries);

// Cut to width; letter-spaced when twice its length is below the width; centred with the
// right margin (width - length) / 2 rounded, halves to even.
std::string CenteredHeading(std::string_view heading, int width);

struct BrowseColumns {
  int keyLen = 0;
  int descWidth = 0;  // 0 when there is no master file
  int colAWidth = 0;  // show widths; 0 when the column is absent
  int colBWidth = 0;
  bool hasDesc = false, hasColA = false, hasColB = false;
};

struct BrowseGeometry {
  int top = 0, left = 0, lines = 0;
  int height = 0, width = 0;
  BrowseColumns columns;  // as shown, after a window too wide for the screen was narrowed
};

// Sizes and places the window: top and left below 1 are automatic, and a window that would
// pass row 24 or column 79 is moved up or left. A window wider than the screen allows is
// narrowed, taking the excess from column B, then column A, then the description, so that
// it always fits between columns 2 and 79 and what it saves can be restored.
BrowseGeometry PlaceBrowseWindow(int top, int left, int lines, BrowseColumns columns);
