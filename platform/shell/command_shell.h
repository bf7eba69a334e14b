// The command shell: a command, an interactive shell or a batch file run through /bin/sh
// with the terminal handed over (the display suspends while it runs and redraws after).
// A batch file is run as a file, never pasted into a command line, so that its name can
// hold any character.
//
//   platform::RunShell("");                 // the user's interactive shell
//   platform::RunShellFile("QUOSHEL2.BAT");  // /bin/sh ./QUOSHEL2.BAT
#pragma once

#include <string>

namespace platform {

// Runs the command through /bin/sh -c, or with an empty command the interactive shell
// ($SHELL, else /bin/sh), and waits for it. Returns its exit status (128 + the signal that
// ended it; 127 when it could not be started).
int RunShell(const std::string& commandOrEmpty);

// Runs the file as a shell script: /bin/sh FILE.
int RunShellFile(const std::string& path);

}  // namespace platform
