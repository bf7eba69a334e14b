// How a program of the module is linked to the others: how it arrived (the transfer block,
// the program that really made the transfer) and the ways it ends (a transfer to the next
// program, a fresh start of the root program, an end at once after an unexpected error).
// The program frame and the error handler go through these, so that tests can start a
// program as if transferred to and watch it end (their replacements throw instead).
//
//   Links().startRoot = [] { throw RootStarted{}; };   // in a test
#pragma once

#include <functional>
#include <string>

struct ProgramLinks {
  // Default: ReceiveTransfer.
  std::function<bool()> receiveTransfer;
  // Default: RealSender.
  std::function<std::string()> realSender;
  // Default: StartRootProgram.
  std::function<void()> startRoot;
  // Default: TransferToProgram(name).
  std::function<void(const std::string&)> transfer;
  // Default: presents the screen and ends the process with the exit code.
  std::function<void(int)> end;
};

ProgramLinks& Links();
// Puts back the defaults.
void ResetProgramLinks();

// Each calls its link and never returns (a replacement that returns aborts the program).
[[noreturn]] void ExitToRootProgram();
[[noreturn]] void ExitToProgram(const std::string& programName);
[[noreturn]] void EndProgram(int exitCode);
