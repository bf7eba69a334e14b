// Looking at a file by its DOS name without opening it under a file number and without
// creating it: what the command-shell menu asks of its batch files.
//
//   std::int64_t length = ProbeFileLength("QUOSHEL2.BAT");   // -1: no such file
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The length of the file in bytes, or -1 when there is none, it cannot be read, or the name
// stands for something other than a plain file (a directory, a pipe).
std::int64_t ProbeFileLength(const std::string& dosName);

}  // namespace platform
