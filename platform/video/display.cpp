/*
 * Keeps the one installed display, at first a NullDisplay, and hands it the shared video memory to
 * present.
 */
#include "platform/video/display.h"

namespace platform {
namespace {

class NullDisplay : public Display {
 public:
  void Present(const VideoMemory&) override {}
};

std::unique_ptr<Display>& Installed() {
  static std::unique_ptr<Display> display = std::make_unique<NullDisplay>();
  return display;
}

}  // namespace

Display& CurrentDisplay() { return *Installed(); }

void InstallDisplay(std::unique_ptr<Display> display) {
  // A null pointer puts a NullDisplay back, so CurrentDisplay can dereference without a check.
  Installed() = display ? std::move(display) : std::make_unique<NullDisplay>();
}

void PresentScreen() { CurrentDisplay().Present(Video()); }

}  // namespace platform
