// The terminal factory and the frame's switches.
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/keyboard/keyboard.h"
#include "platform/transfer/program_exec.h"

#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_display.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_session.h"

namespace platform {

namespace {

// Why the screen cannot be shown here; "" when it can.
std::string TerminalUnusable() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return "standard input and output are not a terminal";
  const char* term = std::getenv("TERM");
  std::string name = term != nullptr && *term != '\0' ? term : "(none)";
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK)
    return "the terminal type TERM=" + name + " is not known here";
  // A terminal that cannot place the cursor (TERM=dumb) cannot show a screen of fields.
  char* cup = tigetstr("cup");
  bool addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!addressable) return "the terminal type TERM=" + name + " cannot place the cursor";
  return "";
}

// In place of the terminal's keys where there is no terminal: the first wait for a key ends
// the program with the reason, before anything is asked that nobody can see.
class NoTerminalKeys : public KeySource {
 public:
  explicit NoTerminalKeys(std::string reason) : reason_(std::move(reason)) {}
  std::optional<std::string> Read(bool wait) override {
    if (!wait) return std::nullopt;
    std::fprintf(stderr,
                 "%s: cannot show its screen: %s. Start the suite on a terminal of at least "
                 "80x25 (xterm, the Linux console, tmux or screen), or headless under quorun.\n",
                 RunningProgramName().c_str(), reason_.c_str());
    std::exit(1);
  }

 private:
  std::string reason_;
};

}  // namespace

bool StartTerminal() {
  if (std::string reason = TerminalUnusable(); !reason.empty()) {
    InstallKeySource(std::make_unique<NoTerminalKeys>(reason));
    return false;
  }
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
