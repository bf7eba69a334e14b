// The legend line over the grids and forms.
#include <algorithm>

#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "platform/video/video_memory.h"

namespace {

bool IsPlaceholder(const std::string& item) {
  return !item.empty() && item.find_first_not_of('+') == std::string::npos;
}

// Where the caller writes the value behind an item: after the item's text up to its first
// pair of adjacent blanks, one blank further.
int ValueColumn(int openingColumn, const std::string& item) {
  std::size_t pair = item.find("  ");
  int before = pair == std::string::npos ? static_cast<int>(item.size()) : static_cast<int>(pair);
  return openingColumn + before + 2;
}

}  // namespace

void DrawLegendLine(int legendCount, const std::vector<std::string>& legend,
                    std::vector<int>& legendColumns) {
  if (legendCount <= 0) return;
  const SharedState& s = Shared();
  if (static_cast<int>(legendColumns.size()) <= legendCount) legendColumns.resize(legendCount + 1);
  auto item = [&](int i) -> std::string {
    return i < static_cast<int>(legend.size()) ? legend[i] : std::string();
  };
  std::fill(legendColumns.begin() + 1, legendColumns.begin() + legendCount + 1, 0);

  const int row = platform::Video().CursorRow();
  int col = platform::Video().CursorCol();
  auto show = [&](int i, int at) {
    const std::string text = item(i);
    if (!IsPlaceholder(text)) {
      Color(s.highlightColor, s.highlightBackColor);
      PrintAt(row, at, " " + text + " ");
    }
    legendColumns[i] = ValueColumn(at, text);
  };

  if (legendCount > 1) {
    int total = 0;
    for (int i = 1; i <= legendCount; ++i) total += static_cast<int>(item(i).size()) + 2;
    // Items too wide for one line are written side by side rather than spread.
    const int gap = std::max(0, (77 - total) / (legendCount - 1));
    Color(s.textColor, s.backgroundColor);
    PrintAt(row, col, " ");
    ++col;
    for (int i = 1; i < legendCount; ++i) {
      show(i, col);
      col += static_cast<int>(item(i).size()) + 2;
      Color(s.textColor, s.backgroundColor);
      PrintAt(row, col, std::string(gap, ' '));
      col += gap;
    }
  }
  show(legendCount, std::max(1, 77 - static_cast<int>(item(legendCount).size())));
  Color(s.textColor, s.backgroundColor);
}
