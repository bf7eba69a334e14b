/*
 * Runs shell commands and gives back their output, with a wrapper that sends tmux commands to one
 * private socket. Since tmux answers before the program in the pane has reacted, callers poll the
 * screen through WaitUntil.
 */
#include "tests/support/tmux_terminal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace testsupport {

bool TmuxAvailable() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string CommandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[4096];
    std::size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) text.append(chunk, got);
    pclose(pipe);
  }
  return text;
}

std::string Tmux(const std::filesystem::path& socket, const std::string& arguments) {
  // Error messages of tmux are returned along with its normal output.
  return CommandOutput("tmux -S " + ShellQuoted(socket.string()) + " -f /dev/null " + arguments +
                       " 2>&1");
}

bool WaitUntil(const std::function<bool()>& ready) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace testsupport
