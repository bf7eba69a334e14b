// RunSwitchShell: SPSWITCH's own F6 shell.
#include "lib/input/switch_shell.h"

#include <array>

#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"
#include "platform/video/video_memory.h"

namespace {

// The colours a cell is written back in, from the foreground it had: the screen's own colour
// pairs come back whole, anything else on the screen background.
std::uint8_t RepaintAttribute(std::uint8_t attribute) {
  const SharedState& s = Shared();
  const int foreground = attribute > 16 ? attribute - 16 * (attribute / 16) : attribute;
  if (foreground == s.textColor) return platform::MakeAttribute(s.textColor, s.backgroundColor);
  if (foreground == s.highlightColor) {
    return platform::MakeAttribute(s.highlightColor, s.highlightBackColor);
  }
  if (foreground == s.frameColor) return platform::MakeAttribute(s.frameColor, s.backgroundColor);
  return platform::MakeAttribute(foreground, s.backgroundColor);
}

}  // namespace

void RunSwitchShell() {
  platform::VideoMemory& video = platform::Video();
  const int cursorRow = video.CursorRow();
  const int cursorCol = video.CursorCol();
  // Displays 7 to 10 kept a spare page and copied it back whole.
  const bool sparePage = Shared().displayType >= 7 && Shared().displayType <= 10;
  const auto saved = video.Cells();

  Color(7, 0);
  Cls();
  Print("Enter 'EXIT' when you are ready to return to the ");
  PrintLine("QUORVANE accounting system.");
  RunShellCommand("");

  if (sparePage) {
    video.Cells() = saved;
  } else {
    auto& cells = video.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i] = platform::Cell{saved[i].ch, RepaintAttribute(saved[i].attr)};
    }
  }
  Locate(cursorRow, cursorCol);
}
