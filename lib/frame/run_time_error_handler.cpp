// The run-time error handler.
#include "lib/frame/run_time_error_handler.h"

#include <algorithm>
#include <cstdio>

#include "lib/frame/print_picture.h"
#include "lib/frame/program_links.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"

namespace ec = platform::error_code;

namespace {

// Pauses between silent retries of a locked file: the first short, since a posting holds its
// locks about a millisecond, then doubling to the long pause, so that the wait does not spin.
constexpr double kFirstRetryPauseSeconds = 0.001;
constexpr double kLongRetryPauseSeconds = 0.03;
constexpr double kSecondsPerDay = 86400;

std::string Tail(const std::string& programName, int location) {
  return PrintUsing(" in program & line #####. ", {programName, location});
}

const char* DeviceText(int code) {
  switch (code) {
    case ec::kDeviceTimeout: return "Device timeout";
    case ec::kDeviceFault: return "Device fault";
    case ec::kOutOfPaper: return "Out of paper";
    case ec::kDeviceUnavailable: return "Device unavailable";
    default: return nullptr;
  }
}

void BlankRow25() {
  Locate(25, 1);
  Print(std::string(79, ' '));
}

}  // namespace

platform::ErrorAction RunTimeErrorHandler::Handle(int code, int location) {
  if (const char* device = DeviceText(code)) return AskToWait(device, location);
  if (code == ec::kPermissionDenied || code == ec::kPathFileAccess) return FileInUse(location);
  ReportAndEnd(code, location);
}

platform::ErrorAction RunTimeErrorHandler::FileInUse(int location) {
  double now = platform::SecondsSinceMidnight();
  if (waitStart == 0) {
    waitStart = now;
    retryPause = kFirstRetryPauseSeconds;
  }
  SharedState& shared = Shared();
  if (shared.fileWaitSeconds == 0) shared.fileWaitSeconds = 20;
  double elapsed = now - waitStart;
  if (elapsed < 0) elapsed += kSecondsPerDay;  // the wait ran past midnight
  if (elapsed < shared.fileWaitSeconds) {
    platform::Sleep(retryPause);
    retryPause = std::min(2 * retryPause, kLongRetryPauseSeconds);
    return platform::ErrorAction::Retry;
  }
  waitStart = 0;
  return AskToWait("File is in use", location);
}

platform::ErrorAction RunTimeErrorHandler::AskToWait(const std::string& message, int location) {
  platform::Beep();
  BlankRow25();
  Locate(25, 6, true);
  Print(message + Tail(programName, location) + "Do you wish to wait?");
  std::string key;
  do key = platform::WaitKey();
  while (key != "Y" && key != "y" && key != "N" && key != "n");
  ShowCursor(false);
  BlankRow25();
  if (key == "N" || key == "n") ExitToRootProgram();
  return platform::ErrorAction::Retry;
}

void RunTimeErrorHandler::ReportAndEnd(int code, int location) {
  std::string line = PrintUsing("Error code #### occured", {code}) + Tail(programName, location);
  PrintLine();
  PrintLine(line);
  // What the failing routine said of the error (a full file, say), under the line.
  const std::string& detail = platform::RunTimeErrorDetail();
  if (!detail.empty()) PrintLine(detail);
  // Also where it outlives the screen, once the terminal is handed back.
  std::fprintf(stderr, "%s\n", line.c_str());
  if (!detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
  EndProgram(kUnexpectedErrorExitCode);
}

RunTimeErrorHandler& ProgramErrorHandler() {
  static RunTimeErrorHandler handler;
  return handler;
}

platform::ErrorAction HandleRunTimeError(int code, int location) {
  return ProgramErrorHandler().Handle(code, location);
}
