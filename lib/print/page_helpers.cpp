// The report page helpers.
#include "lib/print/page_helpers.h"

#include <cmath>

#include "lib/frame/shared_state.h"
#include "lib/print/report_channel.h"

namespace {

// Where a text of the given width starts when centred in the report width; halves go to
// the even neighbour. A text wider than the report starts at column 1.
int CentredColumn(int reportWidth, int textWidth) {
  int column = static_cast<int>(std::nearbyint((reportWidth - textWidth) / 2.0 + 1));
  return column < 1 ? 1 : column;
}

std::string LetterSpaced(const std::string& title) {
  std::string spaced;
  for (std::size_t i = 0; i < title.size(); ++i) {
    if (i > 0) spaced += ' ';
    spaced += title[i];
  }
  return spaced;
}

}  // namespace

void SPSPOOL(std::int16_t, std::int16_t, std::int16_t atStart) {
  const SharedState& s = Shared();
  if (atStart == 0 && s.printerModel == 8 && s.reportToScreen == 0) ReportControl("\x1b" "E");
}

void SPTOF(std::int16_t& page, std::int16_t& line) {
  ++page;
  if (line <= 0 || Shared().reportToScreen != 0) return;
  for (int l = line + 1; l <= Shared().pageLength; ++l) ReportPrintLine();
  line = 0;
}

void SPTITLE(const std::string& title, std::int16_t reportWidth, std::int16_t condensed) {
  const SharedState& s = Shared();
  int length = static_cast<int>(title.size());
  if (reportWidth <= 80) {
    ReportTab(CentredColumn(reportWidth, length));
    ReportPrintLine(title);
    return;
  }
  const std::string& on = condensed != 0 ? s.condensedExpandedOn : s.expandedOn;
  const std::string& off = condensed != 0 ? s.condensedExpandedOff : s.expandedOff;
  if (on.empty()) {
    std::string spaced = LetterSpaced(title);
    ReportTab(CentredColumn(reportWidth, static_cast<int>(spaced.size())));
    ReportPrintLine(spaced);
    return;
  }
  ReportTab(CentredColumn(reportWidth, 2 * length));
  ReportControl(on);
  ReportPrint(title);
  ReportControl(off);
  ReportPrintLine();
}
