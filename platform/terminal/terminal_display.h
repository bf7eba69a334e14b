// The video memory shown on the terminal through ncursesw: code page 437 as Unicode, the
// attribute bytes as colours (see cell_style.h), only the cells that changed since the last
// picture sent. The 80x25 screen sits at the top left of a larger terminal; a smaller one
// shows a line with the size needed instead, until it grows.
#pragma once

#include <array>

#include "platform/video/display.h"

namespace platform {

class TerminalDisplay : public Display {
 public:
  void Present(const VideoMemory& video) override;
  // The picture stays while a shell runs: it starts under the current screen, cursor shown.
  void Suspend() override;
  void Resume() override;
  void Beep() override;

 private:
  void ShowSizeNeeded();

  std::array<Cell, kScreenRows * kScreenCols> shown_{};  // what the terminal shows now
  int drawnForGeneration_ = -1;
};

}  // namespace platform
