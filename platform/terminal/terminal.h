// The terminal as the program frame sees it: start it when the program runs on one, switch
// it to monochrome, and hand it over cleanly before another program is exec'd.
//
//   if (!headless) platform::StartTerminal();
//   platform::SetMonochrome(Shared().displayType == 0);
#pragma once

namespace platform {

// When standard input and output are a terminal that the terminal library knows and that
// can place the cursor, installs the terminal display and key source (ncurses starts on the
// first picture or key) and returns true. Otherwise returns false, and the first wait for a
// key ends the program with the reason on stderr and exit status 1.
bool StartTerminal();

// White, bright and reverse only, as on a monochrome adapter.
void SetMonochrome(bool monochrome);

// Before an exec: shows the last picture and puts the terminal back in cooked mode, the
// picture left on the screen, so that the next program takes it over without a flicker.
// When the exec fails, the next picture or key takes the terminal back.
void PrepareForExec();

}  // namespace platform
