// The names the printer set-up shows: the 17 forms, the 16 printer models (and the 17th
// menu entry), the 12 ports with their spool batch files, and each model's page length.
//
//   FormName(8, "U") == "Vendor Checks";  PrinterDisplayName(8) == "HP Laser 4 Printer"
#pragma once

#include <string>

inline constexpr int kFormCount = 17;       // the 17th is "Return to previous menu"
inline constexpr int kModelCount = 16;
inline constexpr int kPrintToScreen = 15;
inline constexpr int kUserDefinedPrinter = 16;
inline constexpr int kStoredUserDefined = 99;  // how the user-defined printer is stored
inline constexpr int kPortCount = 12;

std::string FormName(int form, const std::string& countryCode);
// Model menu entry 1-16; entry 17 reads "No change", or "Return to previous menu" in the
// forms set-up.
std::string PrinterMenuName(int model, bool formsSetUp = false);
// The name in the "Ready" prompt.
std::string PrinterDisplayName(int model);
// "60" lines for the laser printers (2, 7, 8), "66" for all others.
int DefaultPageLength(int model);
// An entered page length must be above 2 and below 100.
inline bool IsAcceptedPageLength(int lines) { return lines > 2 && lines < 100; }

// Port menu entry 1-12, its four-character printerPort ("LPT1" for the spool ports) and
// the spool batch file name of ports 9-12 ("" for the others).
std::string PortMenuName(int port);
std::string PortDeviceName(int port);
std::string SpoolBatchName(int port);
