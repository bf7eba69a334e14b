// The test page of the printer set-up: the printer's settings, then one line in each of
// its print modes, on the chosen port.
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/print/page_helpers.h"
#include "lib/print/printer_catalog.h"
#include "lib/print/printer_selection.h"
#include "lib/print/report_channel.h"

// Prints by way of the report channel and keeps its own count of lines: printLine adds one per
// line, while ReportPrint and ReportControl add none, so text sent through those two is counted by
// the empty printLine that ends it. SPTOF gets the page and line counters at 0 before the first
// line and again after the last, and the two SPSPOOL calls enclose everything printed. For form 1
// the shared page length is replaced by length_ before the channel is opened, and the old value is
// put back as the last step, so a new exit in between must restore it too.
void PrinterSelection::PrintTestPage(int form) {
  SharedState& s = Shared();
  const std::int16_t pageLength = s.pageLength;
  if (form == 1) s.pageLength = static_cast<std::int16_t>(length_);
  OpenChannel(true);

  std::int16_t page = 0, line = 0;
  auto printLine = [&](const std::string& text) {
    ReportPrintLine(text);
    ++line;
  };
  SPSPOOL(1, s.spoolParameter, -1);
  SPTOF(page, line);

  // Form 1 is condensed only when its wide reports are; the heading of the other forms is
  // condensed in any case.
  if ((form == 1 && wideCondensed_) || form != 1) ReportControl(s.condensedOn);
  printLine(FormatDisplayDate(s.accountingDate));
  printLine("");
  std::string name = FormName(form, s.countryCode);
  // The last character of the form's name is dropped; an empty name leaves just " Printer
  // Settings", because the count then wraps round to npos.
  std::string title = name.substr(0, name.size() - 1) + " Printer Settings";
  bool unexpanded = model_ == 3 || model_ == 6 || model_ == 11 || model_ == 12;
  if (unexpanded) {
    printLine(title);
    printLine(std::string(title.size(), '-'));
  } else {
    ReportControl(s.expandedOn);
    ReportPrint(title);
    ReportControl(s.expandedOff);
    printLine("");
    // An expanded character is two columns wide, so the rule needs two dashes for each: a title of
    // 24 characters gets 48.
    printLine(std::string(2 * title.size(), '-'));
  }
  ReportControl(s.condensedOff);
  printLine("");
  printLine("");
  printLine("     Printer: " + PrinterMenuName(model_));
  printLine("Printer Port: " + (port_ >= 9 ? "Execute " + SpoolBatchName(port_) : s.printerPort));
  if (form == 1) {
    printLine(std::string("Wide Reports: ") + (wideCondensed_ ? "" : "Not ") + "Condensed");
    printLine(" Page Length: " + std::to_string(length_) + " Lines");
  }
  printLine("");
  printLine("");

  // One line in each print mode, an empty line between them.
  auto between = [&](const std::string& on, std::string_view text, const std::string& off) {
    ReportControl(on);
    ReportPrint(text);
    ReportControl(off);
    // The first empty line ends the text just printed, the second is the blank line between the
    // modes.
    printLine("");
    printLine("");
  };
  between("", "Normal.", "");
  between(s.condensedOn, "Condensed.", s.condensedOff);
  between(s.expandedOn, "Expanded.", s.expandedOff);
  between(s.condensedOn + s.condensedExpandedOn, "Condensed-Expanded.",
          s.condensedExpandedOff + s.condensedOff);
  between(s.doubleStrikeOn, "Double Strike.", s.doubleStrikeOff);
  between(s.twelveCpiOn, "12 Characters Per Inch.", s.twelveCpiOff);
  printLine("Normal again.");

  SPTOF(page, line);
  SPSPOOL(1, s.spoolParameter, 0);
  s.pageLength = pageLength;
}
