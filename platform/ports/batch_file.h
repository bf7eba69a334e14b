// The printer's batch files in the current directory: the spool command files LOCAL1.BAT,
// LOCAL2.BAT, NETWORK1.BAT, NETWORK2.BAT, and the serial settings files COM1PORT.BAT ..
// COM4PORT.BAT. A batch file runs through /bin/sh as a file, never as text pasted into a
// command line.
#pragma once

#include <string>

namespace platform {

// Opens the spool batch file, creating it when missing: one with content is run (the
// terminal handed over for the time it runs), an empty one is deleted again. True when it
// was run.
bool RunSpoolBatchFile(const std::string& name);

// The first line of a text file read as data ("" when it cannot be read).
std::string ReadFirstLine(const std::string& name);

}  // namespace platform
