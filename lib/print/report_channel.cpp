// The report channel's print statements over the platform's channel.
#include "lib/print/report_channel.h"

#include <string>

#include "lib/frame/shared_state.h"
#include "platform/ports/print_channel.h"

// Sends report text and printer control strings to the platform's channel by two separate calls,
// WriteToChannel and WriteControl, so that control strings stay out of the print position that
// ReportTab works from. The print mode functions wrap ReportPrint in the current control strings
// of the shared state.
void ReportPrint(std::string_view text) { platform::WriteToChannel(text); }

void ReportPrintLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  platform::WriteToChannel(line);
}

void ReportPrintUsing(std::string_view picture, std::initializer_list<PictureValue> values) {
  platform::WriteToChannel(PrintUsing(picture, values));
}

void ReportTab(int column) {
  if (column < 1) column = 1;
  std::string move;
  int position = platform::PrintPosition();
  // From position 45, ReportTab(40) writes CR LF and 39 blanks; at position 40 it writes nothing.
  if (position > column) {
    move = "\r\n";
    position = 1;
  }
  move.append(static_cast<std::size_t>(column - position), ' ');
  if (!move.empty()) platform::WriteToChannel(move);
}

void ReportControl(std::string_view controlString) {
  // A mode without control strings sends nothing here, and its text still prints.
  if (!controlString.empty()) platform::WriteControl(controlString);
}

void ReportPrintCondensed(std::string_view text) {
  ReportControl(Shared().condensedOn);
  ReportPrint(text);
  ReportControl(Shared().condensedOff);
}

void ReportPrintExpanded(std::string_view text) {
  ReportControl(Shared().expandedOn);
  ReportPrint(text);
  ReportControl(Shared().expandedOff);
}

void ReportPrintCondensedExpanded(std::string_view text) {
  const SharedState& s = Shared();
  // Condensed is switched on first and off last, so the two modes nest.
  ReportControl(s.condensedOn + s.condensedExpandedOn);
  ReportPrint(text);
  ReportControl(s.condensedExpandedOff + s.condensedOff);
}

int ReportPosition() { return platform::PrintPosition(); }
