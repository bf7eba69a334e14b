// The screen statements the routines are written in: place the cursor, set the colours,
// print at the cursor. A thin layer over the video memory so that ported screens read like
// the original ones.
//
//   Locate(24, 1); Color(Shared().statusColor); Print(CenterText("Please wait ..."));
#pragma once

#include <string_view>

void Locate(int row, int col);
void Locate(int row, int col, bool cursorVisible);
void ShowCursor(bool visible);
// Sets the foreground only, or foreground and background.
void Color(int foreground);
void Color(int foreground, int background);
// Writes at the cursor, the cursor moving on; PrintLine ends the line (row 25 scrolls).
void Print(std::string_view text);
void PrintLine(std::string_view text = {});
// Blanks the screen in the current colours; cursor home.
void Cls();
