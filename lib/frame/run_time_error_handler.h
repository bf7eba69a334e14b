// The program's one run-time error handler. A locked file (70, 75) is retried silently for
// fileWaitSeconds (20 when unset), the pause between tries growing from 1 ms to 30 ms, then the user is asked on row 25 whether to wait; a device
// error (24, 25, 27, 68) is asked at once; "N" starts the root program afresh, anything else
// retries. Every other error prints "Error code #### occured in program & line #####. " and
// ends the program.
//
//   platform::ScopedErrorHandler installed(&ProgramErrorHandler());
#pragma once

#include <string>

#include "platform/errors/run_time_error.h"

class RunTimeErrorHandler : public platform::ErrorHandler {
 public:
  // HandleRunTimeError: decides on the error raised at location; may not return.
  platform::ErrorAction Handle(int code, int location) override;
  // The retried operation succeeded: the next conflict gets its full silent wait.
  void Resolved() override { waitStart = 0; }

  // Time of day in seconds at which the current file-in-use wait began; 0 when none runs.
  double waitStart = 0;
  // The pause before the next silent retry of that wait.
  double retryPause = 0;
  // Shown in the messages; QUTL and QFRM set it to the program they are about to start.
  std::string programName;

 private:
  platform::ErrorAction FileInUse(int location);
  platform::ErrorAction AskToWait(const std::string& message, int location);
  [[noreturn]] void ReportAndEnd(int code, int location);
};

// The running program's handler.
RunTimeErrorHandler& ProgramErrorHandler();
platform::ErrorAction HandleRunTimeError(int code, int location);

// Exit code of a program ended by an unexpected run-time error.
inline constexpr int kUnexpectedErrorExitCode = 2;
