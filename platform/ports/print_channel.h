// The report channel, file 99: the one output of every printed report, opened to a printer
// port or to the screen-report file. Bytes go out raw, nothing is added or wrapped. The
// channel tracks its print position as the printer sees it: printable characters move it,
// a backspace moves it back, a carriage return or line feed sets it to 1, and control
// strings sent with WriteControl do not move it.
//
//   OpenPrintChannel(ResolvePort(...), ParseSerialSettings(""));
//   WriteToChannel("Page 1\r\n");   // PrintPosition() == 1 again
//
// A failing open, write or close raises the system's error code (68, 25, 24, 64, 70) to the
// installed handler, which retries it or goes on.
#pragma once

#include <string>
#include <string_view>

#include "platform/ports/port_table.h"
#include "platform/ports/serial_settings.h"

namespace platform {

// Both close the channel first; true when it is open afterwards.
bool OpenPrintChannel(const PortTarget& target, const SerialSettings& settings);
bool OpenExclusiveChannelFile(const std::string& path);

bool PrintChannelOpen();
void WriteToChannel(std::string_view bytes);
void WriteControl(std::string_view bytes);
// The next print position, 1 for the start of a line.
int PrintPosition();
// Ends the output (a spooling command runs now); nothing happens when it is not open.
void ClosePrintChannel();

}  // namespace platform
