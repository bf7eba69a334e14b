// The browse window's size, place and headings; see the header.
#include "lib/lookup/browse_window_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Screen columns computed by halving round to the nearest integer, halves to even.
int HalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// Works out the window's size and place by plain arithmetic, with no drawing and no state kept
// between calls. PlaceBrowseWindow first narrows the columns to fit, then derives the width from
// what is left, and only then corrects top and left, which depend on the final size.
constexpr int kWidestWindow = 77;  // columns 2 to 78, the shadow in 79

int WindowWidth(const BrowseColumns& c) {
  int present = (c.hasDesc ? 1 : 0) + (c.hasColA ? 1 : 0) + (c.hasColB ? 1 : 0);
  return c.keyLen + c.descWidth + c.colAWidth + c.colBWidth + present + 6;
}

// Takes no more than the column has, so a width never goes below 0, and leaves the rest for the
// next column: an excess of 10 empties a column of 8 and takes 2 from the next.
void Narrow(int& width, int& excess) {
  int cut = std::min(width, excess);
  width -= cut;
  excess -= cut;
}

}  // namespace

int AutomaticWindowLines(int entries) {
  int half = entries / 2;
  for (int lines = kMaxWindowLines; lines >= 4; --lines)
    if (lines < half) return lines;
  return 4;
}

std::string CenteredHeading(std::string_view heading, int width) {
  if (width <= 0) return {};
  std::string text(heading.substr(0, std::min<std::size_t>(heading.size(), width)));
  if (2 * static_cast<int>(text.size()) < width && !text.empty()) {
    std::string spaced;
    for (char c : text) {
      if (!spaced.empty()) spaced += ' ';
      spaced += c;
    }
    text = spaced;
  }
  int length = static_cast<int>(text.size());
  int right = HalfEven((width - length) / 2.0);
  return std::string(width - length - right, ' ') + text + std::string(right, ' ');
}

BrowseGeometry PlaceBrowseWindow(int top, int left, int lines, BrowseColumns columns) {
  BrowseGeometry g;
  int excess = WindowWidth(columns) - kWidestWindow;
  if (excess > 0) {
    Narrow(columns.colBWidth, excess);
    Narrow(columns.colAWidth, excess);
    Narrow(columns.descWidth, excess);
  }
  g.columns = columns;
  g.lines = lines;
  g.height = lines + 6;
  g.width = WindowWidth(columns);
  // 14 lines make a height of 20, so a top of 5 would reach row 25 and becomes 3.
  if (top < 1 || top + g.height > 24) top = 23 - g.height;
  if (left == 1) left = 2;
  if (left < 1 || left + g.width > 79) left = 76 - g.width;
  if (left < 2) left = 2;  // only a window of 75 to 77 columns gets here
  g.top = top;
  g.left = left;
  return g;
}
