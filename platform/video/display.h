// What shows the video memory: the ncursesw terminal, or nothing (headless). The keyboard
// presents the screen before every wait for a key, so a display sees each settled picture.
#pragma once

#include <memory>

#include "platform/video/video_memory.h"

namespace platform {

class Display {
 public:
  virtual ~Display() = default;
  // Shows the cells that changed since the last call, and the cursor.
  virtual void Present(const VideoMemory& video) = 0;
  // Hands the terminal back (a command shell runs) and takes it again afterwards.
  virtual void Suspend() {}
  virtual void Resume() {}
  virtual void Beep() {}
};

// The display of the running program; headless (draws nothing) until one is installed.
Display& CurrentDisplay();
void InstallDisplay(std::unique_ptr<Display> display);
// Presents the video memory on the current display.
void PresentScreen();

}  // namespace platform
