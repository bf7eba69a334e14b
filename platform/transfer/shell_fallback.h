// The command shell of RunShellCommand: in the terminal, the command shell of the terminal
// layer (the terminal handed over meanwhile; an empty command an interactive shell).
// Headless, the command runs through /bin/sh with its input from /dev/null, and no
// interactive shell is started: nobody could type into it.
#pragma once

#include <string>

namespace platform {

void RunThroughShell(const std::string& command);

}  // namespace platform
