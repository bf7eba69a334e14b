// The forms set-up (setupMode -2): a printer and port for each kind of printed form.
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/print/form_printer_table.h"
#include "lib/print/option_pick.h"
#include "lib/print/printer_catalog.h"
#include "lib/print/printer_selection.h"

namespace {
constexpr int kPricingLabels = 12;
constexpr int kSlotCount = 16;
}  // namespace

void PrinterSelection::FormsSetUp() {
  SharedState& s = Shared();
  context_.formsSetUp = true;
  // TakeFormPrinter lets -2 through only together with setupMode -2. One dialog, run as form 1,
  // then fills all 16 slots before single forms are offered.
  if (formNumber_ == -2) {
    form_ = 1;
    SetUpDialog();
    for (int form = 1; form <= kSlotCount; ++form) StoreFormSlot(form, model_, port_);
  }
  std::vector<std::string> forms;
  for (int form = 1; form <= kFormCount; ++form) forms.push_back(FormName(form, s.countryCode));
  for (;;) {
    int form = PickOption("Select a form", forms, 1);
    if (form < 1 || form == kFormCount) break;
    if (form == kPricingLabels) {
      SPSPACE("Set up in Inventory Utilities.", 25, 0);
      break;
    }
    FormPrinter printer = ReadFormSlot(s.formPrinterTable, form);
    form_ = form;
    model_ = printer.model == kStoredUserDefined ? kUserDefinedPrinter : printer.model;
    port_ = printer.port;
    s.printerPort = PortDeviceName(port_);
    if (form == 1) {
      SetUpDialog();
    } else {
      int chosen = ChooseModel(form);
      // Esc (0) and the last entry (17) fall through, so the slot is written back with the model
      // and port just read from it.
      if (chosen >= 1 && chosen <= kModelCount) {
        model_ = chosen;
        if (chosen != kPrintToScreen) ChoosePort(form);
      }
    }
    StoreFormSlot(form, model_, port_);
  }
  // Leaves exactly 64 bytes, whichever slots were written.
  s.formPrinterTable.resize(4 * kSlotCount, '\0');
  form_ = 1;
  RestoreFormOnePrinter();
  port_ = ReadFormSlot(s.formPrinterTable, 1).port;
  s.printerPort = PortDeviceName(port_);
  context_.formsSetUp = false;
}

// The shared control strings describe one printer at a time, so they are loaded again from slot 1.
// While another form is being set up, model_ is left alone, because the caller has yet to store it
// in that form's slot.
void PrinterSelection::RestoreFormOnePrinter() {
  FormPrinter printer = ReadFormSlot(Shared().formPrinterTable, 1);
  int model = printer.model == kStoredUserDefined ? kUserDefinedPrinter : printer.model;
  if (form_ == 1) model_ = model;
  UseModel(model);
}
