// Runs a command through /bin/sh (an interactive shell when the command is empty) with the
// terminal handed back meanwhile. Headless, the command's input is /dev/null and no
// interactive shell is started: nobody could type into it.
#pragma once

#include <string>

namespace platform {

void RunThroughShell(const std::string& command);

}  // namespace platform
