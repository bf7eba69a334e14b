// The state and steps of one SPREADY call: the main flow, the printer set-up dialog (F9),
// the port choice, the test page, the forms set-up and the opening of the channel. Internal
// to lib/print; SPREADY (spready.h) is the routine programs call.
#pragma once

#include <cstdint>
#include <string>

#include "lib/print/control_strings.h"
#include "lib/print/printer_error_handler.h"

class PrinterSelection {
 public:
  PrinterSelection(std::int16_t setupMode, std::int16_t& formNumber, std::int16_t promptRow);
  void Run();

 private:
  // Main flow.
  void TakeFormPrinter();
  bool ReadyPrompt();  // false when the report goes to the screen file
  void ShowReadyPrompt(const std::string& prompt);
  void BlankPrompt();
  void OpenChannel(bool forTest);
  void OpenScreenReport();
  void StoreFormSlot(int form, int model, int port);

  // Printer set-up dialog; false when it ended with the report to the screen.
  bool SetUpDialog();
  // The model window; the chosen model (0 for "No change" or Esc).
  int ChooseModel(int form);
  void DrawSetUpWindow();
  void WideReportsStep(std::string& key);
  void LengthStep(std::string& key);
  void PortStep(std::string& key);
  void TestStep(std::string& key);
  void Hint(const std::string& text);
  // Port choice: port_ and printerPort become the chosen port; they stay on Esc and when
  // the chosen port does not open.
  void ChoosePort(int form);
  void RunSpoolBatch(int port);
  void PrintTestPage(int form);

  // Forms set-up.
  void FormsSetUp();
  void UseModel(int model);
  void RestoreFormOnePrinter();

  std::string PrinterTitle(int form) const;
  std::string PortTitle(int form) const;

  std::int16_t setupMode_;
  std::int16_t& formNumber_;
  int form_ = 1;
  int model_ = 0;        // the model as chosen, 1-16 (user-defined as 16) or 0
  int storedModel_ = 0;  // the form's model as it was stored (99 read as 16)
  int port_ = 1;
  bool toScreen_ = false;

  // The dialog's answers.
  bool wideCondensed_ = true;
  int length_ = 66;

  PrinterErrorContext context_;
  PrinterErrorHandler handler_;
};
