// Who is at the keyboard: the Linux login (the effective user's name; the suite stores no
// passwords) and the workstation identification that names a station's cache files.
#pragma once

#include <string>

namespace platform {

// The login name of the effective user; "" when the system knows none.
std::string LoginName();
// Eight characters naming this terminal session ("PTS3    "): the terminal device, or the
// login name when no terminal is attached.
std::string StationId();

}  // namespace platform
