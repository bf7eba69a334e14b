/*
 * Keeps a teletype-style text screen as an array of cells, a cursor and two colours. Print writes
 * each character with the attribute of the moment and leaves a due wrap to the next character,
 * when NewLine moves down or scrolls. Callers share the single screen that Video returns.
 */
#include "platform/video/video_memory.h"

#include <algorithm>

namespace platform {

std::uint8_t MakeAttribute(int foreground, int background) {
  // Foreground 30 on background 1 gives 0x80 | 0x10 | 0x0E = 0x9E.
  int blink = (foreground & 16) ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | ((background & 7) << 4) | (foreground & 15));
}

VideoMemory::VideoMemory() { Clear(); }

void VideoMemory::Locate(int row, int col) {
  cursorRow_ = std::clamp(row, 1, kScreenRows);
  cursorCol_ = std::clamp(col, 1, kScreenCols);
}

void VideoMemory::SetColor(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
}

void VideoMemory::SetForeground(int foreground) { foreground_ = foreground; }

void VideoMemory::Print(std::string_view text) {
  for (char c : text) {
    // Column 81 marks a pending wrap; without this step CellAt would run into the next row, or
    // past the array on row 25.
    if (cursorCol_ > kScreenCols) NewLine();
    CellAt(cursorRow_ - 1, cursorCol_ - 1) = Cell{static_cast<std::uint8_t>(c), Attribute()};
    ++cursorCol_;
  }
}

void VideoMemory::NewLine() {
  cursorCol_ = 1;
  if (cursorRow_ < kScreenRows) {
    ++cursorRow_;
  } else {
    ScrollUp();
  }
}

void VideoMemory::ScrollUp() {
  std::copy(cells_.begin() + kScreenCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenCols, cells_.end(), Cell{' ', Attribute()});
}

void VideoMemory::Clear() {
  cells_.fill(Cell{' ', Attribute()});
  cursorRow_ = 1;
  cursorCol_ = 1;
}

std::string VideoMemory::RowText(int row) const {
  std::string text(kScreenCols, ' ');
  for (int c = 0; c < kScreenCols; ++c) text[c] = static_cast<char>(CellAt(row - 1, c).ch);
  return text;
}

std::string VideoMemory::ScreenText() const {
  std::string text;
  for (int r = 1; r <= kScreenRows; ++r) text += RowText(r) + '\n';
  return text;
}

VideoMemory& Video() {
  static VideoMemory video;
  return video;
}

}  // namespace platform
