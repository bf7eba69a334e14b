// The speaker: a beep goes to the display (BEL on a terminal); tests count them.
#pragma once

namespace platform {

void Beep();
int BeepCount();  // beeps since the program started

}  // namespace platform
