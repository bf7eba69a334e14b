// SPREADY's error handling.
#include "lib/print/printer_error_handler.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "lib/frame/print_picture.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/print/printer_texts.h"
#include "lib/screen/screen.h"
#include "lib/shell/file_closing.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"

using platform::ErrorAction;

namespace {

// One flag for the whole program, so that an early removal and the later destructor of the scope
// pop the handler only once between them.
bool& Installed() {
  static bool installed = false;
  return installed;
}

void BlankRow25() {
  Locate(25, 1);
  Print(std::string(79, ' '));
}

// Keys reported as more than one character, and characters not in the list, are dropped without a
// sign to the user.
std::string WaitForOneOf(std::string_view keys) {
  for (;;) {
    std::string key = platform::WaitKey();
    if (key.size() == 1 && keys.find(key[0]) != std::string_view::npos) return key;
  }
}

// Seconds since the wait began, across midnight.
double Elapsed(double start) {
  // A wait begun at 86390 and read at 5 gives -86385, which becomes 15 seconds.
  double elapsed = platform::SecondsSinceMidnight() - start;
  return elapsed < 0 ? elapsed + 86400 : elapsed;
}

}  // namespace

PrinterHandlerScope::PrinterHandlerScope(PrinterErrorHandler& handler) {
  platform::PushErrorHandler(&handler);
  Installed() = true;
}

PrinterHandlerScope::~PrinterHandlerScope() { RemovePrinterHandler(); }

void RemovePrinterHandler() {
  if (!Installed()) return;
  Installed() = false;
  platform::PopErrorHandler();
}

// The message must be printed while the shared colours are still at hand, and the handler must go
// before SPCLOSE, so that an error while closing or transferring is not answered by this handler's
// prompts.
void CancelPrinting(int promptRow, const char* target) {
  Locate(promptRow, 22);
  Color(Shared().promptColor);
  Print(CancelMessage(Shared().countryCode));
  Color(Shared().textColor);
  RemovePrinterHandler();
  SPCLOSE();
  TransferToProgram(target);
}

ErrorAction PrinterErrorHandler::Handle(int code, int location) {
  namespace e = platform::error_code;
  // Tested before anything else, so the wait for a file in use also works in the forms set-up.
  if (code == e::kPermissionDenied || code == e::kPathFileAccess) return FileInUse(location);
  bool device = code == e::kDeviceTimeout || code == e::kDeviceFault || code == e::kOutOfPaper ||
                code == e::kDeviceUnavailable || code == e::kDiskNotReady;
  // A port that the configuration does not list, or lists without a command, is
  // "Port unavailable." wherever the printer routine meets it.
  if ((device || code == e::kBadFileName) && (!context_.formsSetUp || context_.portTest))
    return DeviceError(code);
  // Reached in the forms set-up by device errors outside a port test and by errors of other kinds.
  // Execution goes on after the failing statement; during a port test the flag tells ChoosePort to
  // refuse the port.
  if (context_.formsSetUp) {
    if (context_.portTest) context_.portTestFailed = true;
    return ErrorAction::ResumeNext;
  }
  UnexpectedError(code, location);
}

// Each failed attempt comes back here. A waitStart_ of 0 means that no wait is running, so the
// first failure starts the clock and later ones measure against it; Resolved clears it again.
ErrorAction PrinterErrorHandler::FileInUse(int location) {
  SharedState& s = Shared();
  if (waitStart_ == 0) waitStart_ = platform::SecondsSinceMidnight();
  // The default of 5 seconds is written to the shared state and so stays in force after this call.
  if (s.fileWaitSeconds == 0) s.fileWaitSeconds = 5;
  if (Elapsed(waitStart_) < s.fileWaitSeconds) {
    platform::Sleep(0.05);  // the other user gets the file back sooner
    return ErrorAction::Retry;
  }
  // Cleared before the question, so that a yes is followed by a full new period of silent retries.
  waitStart_ = 0;
  platform::Beep();
  Color(s.textColor);
  BlankRow25();
  Locate(25, 15);
  Color(s.promptColor);
  Print(context_.screenFile ? "Report to screen being used. "
                            : PrintUsing("File is in use at line #####. ", {location}));
  Print("Do you wish to wait?");
  std::string answer = WaitForOneOf("YyNn");
  Color(s.textColor);
  BlankRow25();
  if (answer == "N" || answer == "n") {
    RemovePrinterHandler();
    StartRootProgram();
  }
  return ErrorAction::Retry;
}

// Esc does not come back from CancelPrinting. Space and Enter retry the failed operation, except
// in a port test, where the port counts as refused and ChoosePort offers its list again. The
// message is centred: 50 characters start at column 15.
ErrorAction PrinterErrorHandler::DeviceError(int code) {
  const SharedState& s = Shared();
  std::string message = DeviceMessage(code) + kDeviceQuestion;
  Color(s.textColor);
  BlankRow25();
  Locate(25, static_cast<int>(std::nearbyint(40 - message.size() / 2.0)));
  Color(s.promptColor);
  Print(message);
  std::string key = WaitForOneOf(" \r\x1b");
  Color(s.textColor);
  BlankRow25();
  if (key == "\x1b") CancelPrinting(context_.promptRow, "QUORVANE");
  if (context_.portTest) {
    context_.portTestFailed = true;
    return ErrorAction::ResumeNext;
  }
  return ErrorAction::Retry;
}

void PrinterErrorHandler::UnexpectedError(int code, int location) {
  const SharedState& s = Shared();
  Locate(25, 13);
  Color(s.promptColor);
  Print(PrintUsing("Error code #### occured at line #####. ", {code, location}));
  Print("Press <space> to continue.");
  // What the failing routine said of the error (SCREEN.REP is a link, say), above it.
  if (const std::string& detail = platform::RunTimeErrorDetail(); !detail.empty()) {
    Locate(24, 1);
    Print(detail.substr(0, 79));
    std::fprintf(stderr, "%s\n", detail.c_str());
  }
  WaitForOneOf(" \r");
  Color(s.textColor);
  // As in CancelPrinting, the handler is removed before the files are closed.
  RemovePrinterHandler();
  SPCLOSE();
  TransferToProgram("QUORVANE");
}
