// The screens of the suite's own programs (start-up, menus, stand-ins): a double frame
// over rows 1-23 with the title and the company on row 2, a status row 24 and a help
// row 25, drawn with the box characters and colours of the shared state.
//
//   DrawSuiteScreen("Accounts Payable Menu");
//   ShowAt(5, 4, "A  QVND  Vendor maintenance", Shared().textColor);
#pragma once

#include <string>
#include <string_view>
#include <vector>

void DrawSuiteScreen(const std::string& title);
// Writes text at (row, col) in the colours given (background: the shared background).
void ShowAt(int row, int col, std::string_view text, int foreground);
void ShowAt(int row, int col, std::string_view text, int foreground, int background);
// Row 24, centred in statusColor; an empty text blanks the row.
void ShowStatus(const std::string& text);
// Row 25 from column 2 in promptColor.
void ShowHelp(const std::string& text);
// text in lines of at most width characters, broken after a blank where there is one and
// within a word (a long path) where there is none.
std::vector<std::string> WrapLines(const std::string& text, int width);
// The inner width of the frame (columns 2-79).
inline constexpr int kFrameInner = 78;
