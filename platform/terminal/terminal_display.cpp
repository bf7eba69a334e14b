// Drawing the video memory with ncursesw.
#include "platform/terminal/terminal_display.h"

#include <curses.h>

#include <algorithm>
#include <string>

#include "platform/terminal/cp437.h"
#include "platform/terminal/terminal_session.h"

namespace platform {
namespace {

void DrawCell(int row0, int col0, const Cell& cell, ColourDepth depth) {
  CellStyle style = StyleOfAttribute(cell.attr, depth);
  wchar_t glyph[2] = {style.hidden ? L' ' : static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), 0};
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  cchar_t character;
  setcchar(&character, glyph, attributes, style.pair, nullptr);
  // At the bottom-right corner of the terminal this reports an error (the cursor cannot
  // move on) but the cell is drawn.
  mvwadd_wch(stdscr, row0, col0, &character);
}

}  // namespace

void TerminalDisplay::Present(const VideoMemory& video) {
  TerminalSession& terminal = Terminal();
  terminal.EnsureActive();
  if (!terminal.Active()) return;
  terminal.ApplyPendingResize();
  bool everything = drawnForGeneration_ != terminal.Generation();
  if (everything) {
    drawnForGeneration_ = terminal.Generation();
    werase(stdscr);
    clearok(curscr, TRUE);
  }
  if (terminal.TooSmall()) {
    ShowSizeNeeded();
    return;
  }
  int rows = kScreenRows;
  int cols = kScreenCols;
  ColourDepth depth = terminal.Depth();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const Cell& cell = video.CellAt(r, c);
      Cell& shown = shown_[r * kScreenCols + c];
      if (everything || cell != shown) {
        DrawCell(r, c, cell, depth);
        shown = cell;
      }
    }
  }
  int cursorRow = video.CursorRow() - 1;
  int cursorCol = video.CursorCol() - 1;
  bool cursorShown = video.CursorVisible();
  if (cursorShown) wmove(stdscr, cursorRow, cursorCol);
  curs_set(cursorShown ? 1 : 0);
  wnoutrefresh(stdscr);
  doupdate();
}

// A cut picture would hide the questions of the bottom rows: one line says what is needed
// until the terminal grows (the resize redraws the whole picture).
void TerminalDisplay::ShowSizeNeeded() {
  // The sizes first, so that a narrow terminal still shows them.
  std::string text = std::to_string(kScreenCols) + "x" + std::to_string(kScreenRows) +
                     " needed, " + std::to_string(COLS) + "x" + std::to_string(LINES) +
                     " here: please enlarge the terminal.";
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, text.c_str(), COLS);
  curs_set(0);
  wnoutrefresh(stdscr);
  doupdate();
  // Whatever shows when it grows is drawn afresh.
  drawnForGeneration_ = -1;
}

void TerminalDisplay::Suspend() {
  if (!Terminal().Active()) return;
  Present(Video());
  // The shell starts where the program's cursor stands (home after a cleared screen), even
  // when the program kept it hidden and the terminal's cursor was left elsewhere.
  wmove(stdscr, std::min(Video().CursorRow(), LINES) - 1, std::min(Video().CursorCol(), COLS) - 1);
  wnoutrefresh(stdscr);
  doupdate();
  curs_set(1);
  Terminal().HandBack();
}

void TerminalDisplay::Resume() {
  Terminal().EnsureActive();
  Present(Video());
}

void TerminalDisplay::Beep() {
  Terminal().EnsureActive();
  if (Terminal().Active()) beep();
}

}  // namespace platform
