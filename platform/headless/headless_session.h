// A program's side of a headless run under quorun: the key source that asks the harness for
// each key (sending the screen as it stands), the transfer reports, and the last screen at
// exit. Inactive (every call a no-op) unless the program inherited the harness socket.
#pragma once

#include <string>

namespace platform::headless {

// Connects to the harness when QUORVANE_HEADLESS_FD names the socket: installs the key
// source and sends the last screen at exit. True when the program runs headless.
bool StartHeadlessIfRequested();
bool HeadlessActive();

// Tells the harness about a transfer about to be made.
void ReportTransfer(const std::string& from, const std::string& to,
                    const std::string& callerProgram);

}  // namespace platform::headless
