// The suite's programs outside the payables module that the module starts (REPO, QSAC,
// QJBM, QPYC, QPYM) stand in here as small programs: each shows what it is and who started
// it, and transfers back to the payables menu on a key.
#pragma once

#include <string>
#include <vector>

// A program of the module the stand-in starts on a key (QPYC: R for the check register).
struct StandInStart {
  char key;
  std::string program;
  std::string text;  // the line that offers it
};

// Runs a stand-in: code and title, then any lines of its own (what it received). The key
// of a start transfers to its program with callerProgram the stand-in's code; any other
// key returns to the payables menu.
[[noreturn]] void RunStandIn(const std::string& code, const std::string& title,
                             const std::vector<std::string>& lines = {},
                             const std::vector<StandInStart>& starts = {});
