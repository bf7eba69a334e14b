// Small drawing steps the frames, grids and pop-up windows share: a centring column rounded
// halves-to-even, a run of one box character, text written at a place without running
// past column 80, and the shadow of a pop-up window.
//
//   PrintAt(5, 10, Repeat(Shared().frameHorizontal, 20));
#pragma once

#include <string>
#include <string_view>

// x rounded to the nearest whole number, a half going to the even neighbour (the way the
// screens centre their titles and columns).
int RoundHalfEven(double x);
// text repeated n times; nothing for n of 0 or less.
std::string Repeat(std::string_view text, int n);
// Writes text from (row, col) in the current colours, cut at column 80 so that a line never
// wraps onto the next row; nothing when col is past 80.
void PrintAt(int row, int col, std::string_view text);
// The light-shade shadow of the pop-up window over rows top to bottom and columns left to
// right: the column right of it from row top + 1 down, and the row below it from column
// left + 1 across, in promptColor on black.
void DrawWindowShadow(int top, int left, int bottom, int right);
