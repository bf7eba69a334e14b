// The common page head.
#include "reports/frame/page_head.h"

#include "lib/frame/shared_state.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"

// Prints the top of each report page and keeps lineCount in step with the lines sent. The company
// line is built in pieces on one print line, and the other heading lines follow it.
void PrintCompanyAndPage(ReportState& state, const std::string& pagePicture) {
  ReportPrint(state.headingCompany);
  ReportTab(125);
  ReportPrintUsing(pagePicture, {static_cast<int>(state.pageNumber)});
  ReportPrintLine();
}

void ReportPageHead(ReportState& state, const ReportTexts& texts,
                    const std::vector<std::string>& headingLines, bool blankLineFirst) {
  const SharedState& s = Shared();
  // Must see the old page's lineCount, which is replaced only at the end.
  SPTOF(state.pageNumber, state.lineCount);
  int lines = 0;
  PrintCompanyAndPage(state, texts.pagePicture);
  ++lines;
  if (blankLineFirst) {
    ReportPrintLine();
    ++lines;
  }
  SPTITLE(texts.title, 132, s.wideReportsCondensed);
  SPTITLE(state.reportDateText, 132, s.wideReportsCondensed);
  ReportPrintLine();
  // Two heading lines give 1 + 3 + 2 + 2 = 8 lines, or 9 with blankLineFirst.
  lines += 3;
  for (const std::string& line : headingLines) {
    ReportPrintLine(line);
    ++lines;
  }
  ReportPrintLine(std::string(132, '-'));
  ReportPrintLine();
  lines += 2;
  state.lineCount = static_cast<std::int16_t>(lines);
}
