/*
 * Counts each beep, then passes it on to the current display.
 */
#include "platform/speaker/speaker.h"

#include "platform/video/display.h"

namespace platform {
namespace {
int beeps = 0;
}

void Beep() {
  ++beeps;
  CurrentDisplay().Beep();
}

int BeepCount() { return beeps; }

}  // namespace platform
