// The terminal factory and the frame's switches.
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <memory>

#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_display.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_session.h"

namespace platform {

bool StartTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;  // TERM unknown
  del_curterm(cur_term);
  Terminal().Install();
  InstallDisplay(std::make_unique<TerminalDisplay>());
  InstallKeySource(std::make_unique<TerminalKeys>());
  return true;
}

void SetMonochrome(bool monochrome) { Terminal().SetMonochrome(monochrome); }

void PrepareForExec() {
  if (!Terminal().Active()) return;
  CurrentDisplay().Present(Video());
  Terminal().HandBack();
}

}  // namespace platform
