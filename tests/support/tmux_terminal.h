// For the tests that run a program in a real terminal: a detached tmux session on a private
// server (its socket in the test's own directory), driven with send-keys and read with
// capture-pane.
//
//   Tmux(socket, "new-session -d -x 80 -y 25 -s probe " + ShellQuoted(command));
//   ASSERT_TRUE(WaitUntil([&] { return Tmux(socket, "capture-pane -p -t probe").find("KEYS:") != npos; }));
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

bool TmuxAvailable();
// text in single quotes for /bin/sh.
std::string ShellQuoted(const std::string& text);
// What the command (through /bin/sh) wrote on its output.
std::string CommandOutput(const std::string& command);
// tmux on the server of socket, without the user's own tmux configuration; its output.
std::string Tmux(const std::filesystem::path& socket, const std::string& arguments);
// Asks ready every 50 ms until it holds or 10 seconds have passed.
bool WaitUntil(const std::function<bool()>& ready);

}  // namespace testsupport
