// The ways a program of the module ends: a transfer to the next program, a fresh start of
// the root program, or an end at once after an unexpected error. The error handler and the
// program frame go through these, so that tests can watch a program end (their replacements
// throw instead of ending the process).
//
//   Exits().startRoot = [] { throw RootStarted{}; };   // in a test
#pragma once

#include <functional>
#include <string>

struct ProgramExits {
  // Default: StartRootProgram.
  std::function<void()> startRoot;
  // Default: TransferToProgram(name).
  std::function<void(const std::string&)> transfer;
  // Default: presents the screen and ends the process with the exit code.
  std::function<void(int)> end;
};

ProgramExits& Exits();
// Puts back the defaults.
void ResetProgramExits();

// Each calls its exit and never returns (a replacement that returns aborts the program).
[[noreturn]] void ExitToRootProgram();
[[noreturn]] void ExitToProgram(const std::string& programName);
[[noreturn]] void EndProgram(int exitCode);
