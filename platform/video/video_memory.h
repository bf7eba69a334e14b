// The text video memory of the PC: 80 x 25 cells of a code-page-437 character byte and an
// attribute byte, the cursor, and the current colours. Library code writes only here; a
// display (terminal or headless) shows it. Rows and columns are 1-based in the interface,
// as the programs count them.
//
//   Video().Locate(24, 1); Video().SetColor(14, 1); Video().Print("Please wait ...");
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Attribute byte of a foreground 0-31 (16-31 blink) and background 0-7.
std::uint8_t MakeAttribute(int foreground, int background);

class VideoMemory {
 public:
  VideoMemory();

  // 0-based access to the raw cells, for the save/restore copies and the displays.
  Cell& CellAt(int row0, int col0) { return cells_[row0 * kScreenCols + col0]; }
  const Cell& CellAt(int row0, int col0) const { return cells_[row0 * kScreenCols + col0]; }
  const std::array<Cell, kScreenRows * kScreenCols>& Cells() const { return cells_; }
  std::array<Cell, kScreenRows * kScreenCols>& Cells() { return cells_; }

  // Cursor, 1-based.
  void Locate(int row, int col);
  int CursorRow() const { return cursorRow_; }
  // A character written into column 80 leaves the cursor there with the wrap pending, so
  // that a field ending at the right edge does not scroll the screen.
  int CursorCol() const { return cursorCol_ > kScreenCols ? kScreenCols : cursorCol_; }
  void ShowCursor(bool visible) { cursorVisible_ = visible; }
  bool CursorVisible() const { return cursorVisible_; }

  // Current colours; what Print writes with.
  void SetColor(int foreground, int background);
  void SetForeground(int foreground);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  std::uint8_t Attribute() const { return MakeAttribute(foreground_, background_); }

  // Teletype output at the cursor: characters advance the cursor, column 80 wraps to the
  // next row, and a line end on row 25 scrolls the screen up.
  void Print(std::string_view text);
  void NewLine();
  void Clear();  // blanks every cell in the current colours, cursor home
  void ScrollUp();

  // Rows 1-25 as text, trailing blanks kept; for headless dumps and tests.
  std::string RowText(int row) const;
  std::string ScreenText() const;  // 25 lines, each ending in '\n'

 private:
  std::array<Cell, kScreenRows * kScreenCols> cells_{};
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  bool cursorVisible_ = false;
  int foreground_ = 7;
  int background_ = 0;
};

// The one video memory of the running program.
VideoMemory& Video();

}  // namespace platform
