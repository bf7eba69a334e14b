// The printer set-up's names.
#include "lib/print/printer_catalog.h"

#include <array>

namespace {

// Element 0 is a filler so that the form number is the index. The order is tied to the slots of
// formPrinterTable and to the menu position, so moving an entry changes which slot a name stands
// for.
const std::array<const char*, kFormCount + 1> kForms = {
    "",
    "Reports",
    "Point of Sale Receipts",
    "Point of Sale Invoices",
    "Sales Order Invoices",
    "Picking Slips",
    "Packing Slips & Confirmations",
    "Customer Statements",
    "Vendor Cheques",
    "Payroll Cheques",
    "Purchase Orders",
    "Shipping Labels",
    "Pricing Labels",
    "Warehouse Labels",
    "Address Labels",
    "Vendor Labels",
    "Envelopes",
    "Return to previous menu",
};

// The index is the model number that the slots store, except that entry 16 is stored as 99.
const std::array<const char*, kModelCount + 1> kModels = {
    "",
    "C. Itoh Printer",
    "Canon LBP-8III Laser Beam Printer",
    "Citizen IDP-35XX Printer",
    "Sanyo LX Printer",
    "Epson compatible Printer",
    "Epson ESC/POS Printer",
    "Hewlett Packard Laser Jet II Printer",
    "Hewlett Packard Laser Jet 4 Printer",
    "IBM Pro Printer",
    "Okidata Printer",
    "Star SP300 Printer",
    "Star SP600 Printer",
    "Toshiba Printer",
    "Word Processing Printer",
    "Print to Screen",
    "User Defined Printer",
};

// PortDeviceName cuts the first four characters out of entries 1 to 8, so these must begin with
// the device name.
const std::array<const char*, kPortCount + 1> kPorts = {
    "",         "LPT1:",           "LPT2:",           "LPT3:",
    "LPT4:",    "COM1:",           "COM2:",           "COM3:",
    "COM4:",    "Local Printer 1", "Local Printer 2", "Server Printer 1",
    "Server Printer 2",
};

const std::array<const char*, 4> kSpoolBatches = {"LOCAL1", "LOCAL2", "NETWORK1", "NETWORK2"};

}  // namespace

std::string FormName(int form, const std::string& countryCode) {
  if (form < 1 || form > kFormCount) return "";
  if (countryCode == "U" && form == 8) return "Vendor Checks";
  if (countryCode == "U" && form == 9) return "Payroll Checks";
  return kForms[form];
}

// The stored 99 is turned into 16 first, since it lies outside the table. Entry 17 is answered
// before the range check for the same reason.
std::string PrinterMenuName(int model, bool formsSetUp) {
  if (model == kStoredUserDefined) model = kUserDefinedPrinter;
  if (model == kModelCount + 1) return formsSetUp ? "Return to previous menu" : "No change";
  return model >= 1 && model <= kModelCount ? kModels[model] : "";
}

// Three laser printers have a shorter name here; the others use the menu name, so model 0 gives an
// empty string.
std::string PrinterDisplayName(int model) {
  switch (model) {
    case 2: return "Canon Laser Printer";
    case 7: return "HP Laser II Printer";
    case 8: return "HP Laser 4 Printer";
    default: return PrinterMenuName(model);
  }
}

int DefaultPageLength(int model) { return model == 2 || model == 7 || model == 8 ? 60 : 66; }

std::string PortMenuName(int port) {
  return port >= 1 && port <= kPortCount ? kPorts[port] : "";
}

// Port 5 gives "COM1", without the colon of the menu text. Numbers outside 1 to 8 fall back to
// LPT1.
std::string PortDeviceName(int port) {
  if (port < 1 || port > 8) return "LPT1";
  return std::string(kPorts[port], 4);
}

// Port 11 takes element 2, "NETWORK1".
std::string SpoolBatchName(int port) { return port >= 9 && port <= 12 ? kSpoolBatches[port - 9] : ""; }
