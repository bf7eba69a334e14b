// SPSHELL: the command-shell menu that F6 opens from any field. The user leaves for an
// interactive command shell or runs one of the site's batch files QUOSHEL1.BAT to
// QUOSHEL9.BAT (current directory), and comes back to the same screen and cursor.
//
//   if (key == Shared().keyF6) SPSHELL();
#pragma once

#include <string>
#include <vector>

void SPSHELL();

// The digits n of the QUOSHELn.BAT files with content, in order. An empty one is deleted;
// nothing is created and no file number is used, so a file the caller holds stays open.
std::vector<int> ShellBatchDigits();
