// Drawing of the suite programs' screens (see suite_screen.h).
#include "suite/common/suite_screen.h"

#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"

namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The result is exactly width characters long, cut or padded. An odd blank goes to the right: 4
// characters in 79 get 37 blanks before them and 38 after.
std::string Centered(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text.substr(0, width);
  int left = (width - static_cast<int>(text.size())) / 2;
  std::string out(left, ' ');
  out += text;
  out.resize(width, ' ');
  return out;
}

}  // namespace

// Leaves the cursor and colours where it put them, so later output must set its own.
void ShowAt(int row, int col, std::string_view text, int foreground, int background) {
  Locate(row, col);
  Color(foreground, background);
  Print(text);
}

void ShowAt(int row, int col, std::string_view text, int foreground) {
  ShowAt(row, col, text, foreground, Shared().backgroundColor);
}

// The colours are set before Cls so that the cleared screen takes them. Callers draw their own
// text afterwards, since this wipes whatever was there.
void DrawSuiteScreen(const std::string& title) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  ShowCursor(false);
  std::string horizontal = Repeat(s.frameHorizontal, kFrameInner);
  ShowAt(1, 1, s.frameTopLeft + horizontal + s.frameTopRight, s.frameColor);
  for (int row = 2; row <= 22; ++row) {
    ShowAt(row, 1, s.frameVertical, s.frameColor);
    ShowAt(row, 80, s.frameVertical, s.frameColor);
  }
  // Drawn after the loop because the tees replace the plain side pieces it put on row 3.
  ShowAt(3, 1, s.frameLeftTee + horizontal + s.frameRightTee, s.frameColor);
  ShowAt(23, 1, s.frameBottomLeft + horizontal + s.frameBottomRight, s.frameColor);
  ShowAt(2, 3, title, s.highlightColor, s.highlightBackColor);
  if (!s.companyName.empty()) {
    std::string company = s.companyName.substr(0, 40);
    // Right-aligned to end at column 78: a name of 12 characters starts at column 67.
    ShowAt(2, 79 - static_cast<int>(company.size()), company, s.textColor);
  }
}

void ShowStatus(const std::string& text) {
  ShowAt(24, 1, Centered(text, 79), Shared().statusColor);
}

// Cut or padded to 78 characters, so a shorter help text wipes all of the one before it.
void ShowHelp(const std::string& text) {
  std::string line = text.substr(0, 78);
  line.resize(78, ' ');
  ShowAt(25, 2, line, Shared().promptColor);
}

// Empty text gives no lines. Width must be at least 1, or the loop would not move forward.
std::vector<std::string> WrapLines(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  const std::size_t w = static_cast<std::size_t>(width);
  while (at < text.size()) {
    if (text.size() - at <= w) {
      lines.push_back(text.substr(at));
      break;
    }
    // The search includes the position just past the line, so a word that fills the width exactly
    // stays whole: "abc def" at width 3 gives "abc" and "def". A blank at the line's own start
    // does not count, since breaking there would give an empty line.
    std::size_t blank = text.rfind(' ', at + w);
    std::size_t end = blank != std::string::npos && blank > at ? blank : at + w;
    lines.push_back(text.substr(at, end - at));
    // Only the one blank at the break is dropped; a second one would begin the next line.
    at = end < text.size() && text[end] == ' ' ? end + 1 : end;
  }
  return lines;
}
