// What a report program writes to the report channel (file 99): text at the print
// position, lines ended by CR LF, tabs to a print position, and printer control strings,
// which do not move the print position.
//
//   ReportTab(10); ReportPrint("Vendor"); ReportTab(40); ReportPrintLine("Balance");
//   ReportControl(Shared().condensedOn);
//   ReportPrintUsing("\\        \\ ###,###.##", {name, balance}); ReportPrintLine();
#pragma once

#include <initializer_list>
#include <string_view>

#include "lib/frame/print_picture.h"

// The text as it stands, at the print position.
void ReportPrint(std::string_view text);
// The text, then CR LF.
void ReportPrintLine(std::string_view text = {});
// A print picture filled with values (lib/frame/print_picture.h), at the print position.
void ReportPrintUsing(std::string_view picture, std::initializer_list<PictureValue> values);
// Moves to print position column with blanks; from a position past it, a new line is
// started first. Columns below 1 count as 1.
void ReportTab(int column);
// A printer control string: sent as it is, the print position stays.
void ReportControl(std::string_view controlString);
// Text in a print mode of the current printer: condensedOn + text + condensedOff, the same
// with the expanded strings, and condensedOn + condensedExpandedOn + text +
// condensedExpandedOff + condensedOff.
void ReportPrintCondensed(std::string_view text);
void ReportPrintExpanded(std::string_view text);
void ReportPrintCondensedExpanded(std::string_view text);
// The next print position, 1 at the start of a line.
int ReportPosition();
