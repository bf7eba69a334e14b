// formPrinterTable of the shared state: the printer chosen for each form, one 4-byte slot
// per form. Slot f is at bytes 4(f - 1) + 1 to 4f:
//
//   offset  size  meaning
//   0       2     printer model, int16 little-endian (99 = user-defined)
//   2       2     port number 1-12, int16 little-endian (0 counts as port 1)
//
// A table shorter than a slot reads as zeros there; writing a slot pads it with NULs.
#pragma once

#include <string>

struct FormPrinter {
  int model = 0;
  int port = 1;
};

FormPrinter ReadFormSlot(const std::string& table, int form);
void WriteFormSlot(std::string& table, int form, const FormPrinter& printer);
