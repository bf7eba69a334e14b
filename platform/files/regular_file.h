// Opening a file that must be a regular file: the data files, the work files and the
// screen-report file SCREEN.REP. A symbolic link at the last component is never followed
// (a link planted in the data or current directory would have the program write through
// it), and a pipe, directory or device under the name is refused rather than opened: the
// open itself never waits (a pipe with no writer would block it for ever).
//
//   std::string refusal;
//   int fd = OpenRegularFile("/data/APVEND.RND", O_RDWR, 0, refusal);
//   if (fd < 0 && !refusal.empty()) ...   // "/data/APVEND.RND is a symbolic link, ..."
#pragma once

#include <string>

namespace platform {

// flags as for open(2) (O_CREAT allowed); the descriptor, or minus the errno. When the name
// is not a regular file, or the file or its directory cannot be written, refusal says so
// in words that name the file; it is left empty for the other failures (a missing file,
// a full disk, ...).
int OpenRegularFile(const std::string& path, int flags, int mode, std::string& refusal);

// The whole of a regular file (a viewer's read); false, with refusal said where there is one,
// when it cannot be read.
bool ReadRegularFile(const std::string& path, std::string& content, std::string& refusal);

}  // namespace platform
