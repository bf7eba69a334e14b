// SPREADY's own error handling, on top of the program's handler for the time the printer
// routine runs. Device errors ask on row 25 whether to go on (Space, Enter) or cancel
// (Esc); a file in use (SCREEN.REP of another user) is retried silently, then asked about;
// anything else is shown with its code and ends in QUORVANE. In the forms set-up only the
// file-in-use wait is kept and every other error is passed over.
#pragma once

#include "platform/errors/run_time_error.h"

struct PrinterErrorContext {
  int promptRow = 24;
  bool formsSetUp = false;
  bool portTest = false;        // the port choice is opening a port to test it
  bool portTestFailed = false;  // ... and it could not be opened
  bool screenFile = false;      // SCREEN.REP is being opened
};

class PrinterErrorHandler : public platform::ErrorHandler {
 public:
  explicit PrinterErrorHandler(PrinterErrorContext& context) : context_(context) {}
  platform::ErrorAction Handle(int code, int location) override;
  void Resolved() override { waitStart_ = 0; }

 private:
  platform::ErrorAction FileInUse(int location);
  platform::ErrorAction DeviceError(int code);
  [[noreturn]] void UnexpectedError(int code, int location);

  PrinterErrorContext& context_;
  double waitStart_ = 0;
};

// Installs the handler for the time a SPREADY call runs; leaving the routine early (a
// transfer) removes it first, so that the program's own handler sees what follows.
class PrinterHandlerScope {
 public:
  explicit PrinterHandlerScope(PrinterErrorHandler& handler);
  ~PrinterHandlerScope();
  PrinterHandlerScope(const PrinterHandlerScope&) = delete;
  PrinterHandlerScope& operator=(const PrinterHandlerScope&) = delete;
};
void RemovePrinterHandler();

// Esc at the prompt or at a device error: the cancel message on promptRow from column 22,
// the files closed, and the transfer (MENU from the prompt, QUORVANE from an error).
[[noreturn]] void CancelPrinting(int promptRow, const char* target);
