// SPREADY's main flow: the form's printer, the "Ready" prompt, the channel.
#include "lib/print/printer_selection.h"

#include <cmath>

#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/print/form_printer_table.h"
#include "lib/print/printer_catalog.h"
#include "lib/print/printer_texts.h"
#include "lib/print/spready.h"
#include "lib/print/user_defined_printer.h"
#include "lib/screen/screen.h"
#include "platform/keyboard/keyboard.h"
#include "platform/ports/print_channel.h"

void SPREADY(std::int16_t, std::int16_t setupMode, std::int16_t& formNumber,
             std::int16_t promptRow) {
  PrinterSelection(setupMode, formNumber, promptRow).Run();
}

// handler_ keeps a reference to context_, so context_ has to stay declared before it. formNumber_
// refers to the caller's own variable, which TakeFormPrinter may change.
PrinterSelection::PrinterSelection(std::int16_t setupMode, std::int16_t& formNumber,
                                   std::int16_t promptRow)
    : setupMode_(setupMode), formNumber_(formNumber), handler_(context_) {
  context_.promptRow = promptRow;
}

void PrinterSelection::Run() {
  // Stands first so that table, dialog and channel errors all reach this handler; its destructor
  // removes it on return.
  PrinterHandlerScope scope(handler_);
  SharedState& s = Shared();
  TakeFormPrinter();

  if (s.reportToScreen != 0) {
    // The last report went to the screen file: back to the printer's own page length.
    s.reportToScreen = 0;
    UseModel(storedModel_);
    s.pageLength = static_cast<std::int16_t>(DefaultPageLength(storedModel_));
  }

  if (setupMode_ == -2) {
    FormsSetUp();
  } else if (model_ == kPrintToScreen) {
    UseModel(kPrintToScreen);
    OpenScreenReport();
  } else {
    // Mode -3 skips the prompt and goes straight on with the stored printer.
    if (setupMode_ != -3) toScreen_ = !ReadyPrompt();
    if (toScreen_) {
      // The screen was chosen in the dialog for this report only. The stored model is put back so
      // that the slot written below does not become "Print to Screen".
      model_ = storedModel_;
      s.printerModel = static_cast<std::int16_t>(
          storedModel_ == kUserDefinedPrinter ? kStoredUserDefined : storedModel_);
    } else if (storedModel_ == 0) {
      model_ = 0;
    }
    if (formNumber_ > 0) StoreFormSlot(form_, model_, port_);
  }

  if (!toScreen_) OpenChannel(false);
}

void PrinterSelection::TakeFormPrinter() {
  SharedState& s = Shared();
  // Numbers up to 1 become 1, and the caller sees the change. The pair -2 and -2 is kept, because
  // FormsSetUp reads it as the request to fill all slots.
  if (formNumber_ <= 1 && !(formNumber_ == -2 && setupMode_ == -2)) formNumber_ = 1;
  form_ = formNumber_ < 1 ? 1 : formNumber_;
  FormPrinter printer = ReadFormSlot(s.formPrinterTable, form_);
  port_ = printer.port;
  s.printerPort = PortDeviceName(port_);
  storedModel_ = printer.model == kStoredUserDefined ? kUserDefinedPrinter : printer.model;
  model_ = storedModel_;
  // The shared state keeps the stored form of the number, 99 for the user-defined printer, while
  // the members use 16.
  s.printerModel = static_cast<std::int16_t>(printer.model);
}

// Returns false only when the dialog ended with the report to the screen. F9 is ignored in mode 0;
// otherwise the prompt is shown again after the dialog with the model it left. The member hides
// the function that builds the text, hence the leading :: on those calls.
bool PrinterSelection::ReadyPrompt() {
  const SharedState& s = Shared();
  ShowReadyPrompt(::ReadyPrompt(model_, s.countryCode));
  for (;;) {
    std::string key = platform::WaitKey();
    if (key == " " || key == "\r") break;
    if (key == "\x1b") CancelPrinting(context_.promptRow, ("MENU" + s.programSuffix).c_str());
    if (key == s.keyF9 && setupMode_ != 0) {
      BlankPrompt();
      if (!SetUpDialog()) return false;
      // Shown again in English, whatever the language.
      ShowReadyPrompt(::ReadyPrompt(model_, "U"));
    }
  }
  BlankPrompt();
  return true;
}

void PrinterSelection::ShowReadyPrompt(const std::string& prompt) {
  BlankPrompt();
  if (prompt.empty()) return;
  // A prompt of 30 characters starts at column 25.
  Locate(context_.promptRow, static_cast<int>(std::nearbyint(40 - prompt.size() / 2.0)));
  Color(Shared().promptColor);
  Print(prompt);
  Color(Shared().textColor);
}

void PrinterSelection::BlankPrompt() {
  Color(Shared().textColor);
  Locate(context_.promptRow, 1);
  Print(std::string(79, ' '));
}

// Takes 16 or 99 for the user-defined printer and sets only the shared strings and printerModel.
// Neither model_ nor the form's slot changes, so callers do that themselves.
void PrinterSelection::UseModel(int model) {
  SharedState& s = Shared();
  if (model == kUserDefinedPrinter || model == kStoredUserDefined)
    SetControlStrings(s, UserDefinedControlStrings());
  else
    SetControlStrings(s, ModelControlStrings(model));
  s.printerModel = static_cast<std::int16_t>(model == kUserDefinedPrinter ? kStoredUserDefined
                                                                          : model);
}

// The slot holds 99 where model_ holds 16; TakeFormPrinter and the forms set-up turn it back when
// reading.
void PrinterSelection::StoreFormSlot(int form, int model, int port) {
  int stored = model == kUserDefinedPrinter ? kStoredUserDefined : model;
  WriteFormSlot(Shared().formPrinterTable, form, {stored, port});
}

std::string PrinterSelection::PrinterTitle(int form) const {
  if (form == 1) return "Select report printer";
  std::string name = FormName(form, Shared().countryCode);
  // The last letter is cut to make the name singular: "Picking Slips" gives "Select Picking Slip
  // Printer".
  return "Select " + name.substr(0, name.size() - 1) + " Printer";
}

std::string PrinterSelection::PortTitle(int form) const {
  if (form == 1) return "Select Report Printer Port";
  std::string name = FormName(form, Shared().countryCode);
  return "Select " + name.substr(0, name.size() - 1) + " Port";
}
