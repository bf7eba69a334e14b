// Report lines built in memory.
#include "lib/print/report_line.h"

#include "lib/print/report_channel.h"

// Collects a line in text_, whose size plus one is the print position; Tab pads it with blanks,
// and End sends it through ReportPrintLine and clears it.
void ReportLine::Tab(int column) {
  if (column < 1) column = 1;
  if (static_cast<int>(text_.size()) + 1 > column) End();
  // End has emptied a line that was too long, so this difference cannot fall below zero.
  text_.append(static_cast<std::size_t>(column - 1) - text_.size(), ' ');
}

void ReportLine::PrintUsing(std::string_view picture, std::initializer_list<PictureValue> values) {
  text_ += ::PrintUsing(picture, values);
}

void ReportLine::End() {
  ReportPrintLine(text_);
  text_.clear();
}
