// Centring, character runs, clipped writes and window shadows for the library's screens.
#include "lib/screen/drawing.h"

#include <cmath>

#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"
#include "platform/video/video_memory.h"

// Draws text so that it stays inside the screen: DrawWindowShadow writes through PrintAt, which
// cuts at the edges, so a window may touch them. RoundHalfEven relies on the default
// floating-point rounding mode, where 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

std::string Repeat(std::string_view text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

void PrintAt(int row, int col, std::string_view text) {
  if (col > platform::kScreenCols || row < 1 || row > platform::kScreenRows) return;
  if (col < 1) {
    // Text starting left of the screen loses its hidden part: "abcdef" at column -2 loses 3
    // characters and shows "def" from column 1.
    if (static_cast<int>(text.size()) <= 1 - col) return;
    text.remove_prefix(1 - col);
    col = 1;
  }
  std::size_t room = platform::kScreenCols - col + 1;
  Locate(row, col);
  Print(text.substr(0, room));
}

void DrawWindowShadow(int top, int left, int bottom, int right) {
  const std::string shade(1, '\xb0');
  Color(Shared().promptColor, 0);
  for (int r = top + 1; r <= bottom; ++r) PrintAt(r, right + 1, shade);
  // For a window over rows 5 to 8 and columns 10 to 20, the side shadow is column 21 on rows 6 to
  // 8 and this one is row 9, columns 11 to 21.
  PrintAt(bottom + 1, left + 1, Repeat(shade, right - left + 1));
}
