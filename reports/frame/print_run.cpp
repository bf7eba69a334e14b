// The start and end of a report's print run, the progress line and the cancel key.
#include "reports/frame/print_run.h"

#include <cstdint>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "lib/print/spready.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/keyboard/keyboard.h"
#include "records/record_bytes.h"
#include "reports/frame/question_loop.h"

// Brackets a report body with the spool start and end, condensed print and the progress display.
// BeginReportPrint resets the counters and must come before ShowProgressCode, because it works out
// the column the code is shown in. The body calls PollCancel itself as it prints.
void BeginReportPrint(ReportState& state, const ReportTexts& texts, int promptRow,
                      const PrintRunChoices& choices) {
  SharedState& s = Shared();
  state.pageNumber = 0;
  state.lineCount = 0;
  state.headingCompany = records::TrimRight(s.companyName);
  SPSPOOL(1, s.spoolParameter, -1);
  std::int16_t form = 1;
  SPREADY(1, -1, form, static_cast<std::int16_t>(promptRow));
  if (choices.condensed && s.wideReportsCondensed != 0) ReportControl(s.condensedOn);
  Color(s.textColor);
  PrintAt(promptRow, 1, std::string(79, ' '));
  PrintAt(promptRow, 30, texts.progress);
  // The text starts at column 30, so position p in it is on screen column p + 29: position 18 is
  // column 47.
  state.vendorCodeColumn = static_cast<std::int16_t>(FindBracketOption(texts.progress, "*", 1) + 29);
  ShowHint(texts.escHint);
}

void EndReportPrint(ReportState& state, const PrintRunChoices& choices) {
  SharedState& s = Shared();
  if (choices.fillLastPage) {
    // A local page number is passed, so state.pageNumber is left alone by this last break.
    std::int16_t page = 0;
    SPTOF(page, state.lineCount);
  }
  // The same test as at the start: pass both ends the same choices, or condensed print stays on.
  if (choices.condensed && s.wideReportsCondensed != 0) ReportControl(s.condensedOff);
  SPSPOOL(1, s.spoolParameter, 0);
  Color(s.textColor);
  PrintAt(24, 1, std::string(24, ' '));
}

void ReportPrintRun(ReportState& state, const ReportTexts& texts, int promptRow,
                    const std::function<void()>& body, const PrintRunChoices& choices) {
  BeginReportPrint(state, texts, promptRow, choices);
  body();
  EndReportPrint(state, choices);
}

void ShowProgressCode(const ReportState& state, int row, const std::string& code) {
  Color(Shared().textColor);
  // Justified to 6 characters so that a short code covers a longer one shown before it.
  PrintAt(row, state.vendorCodeColumn, LeftJustify(code, 6));
}

// True only tells the caller to stop its own walk. reportCancelled is not set here, so a run
// halted while printing can still exit to the screen report.
bool PollCancel(ReportState& state, const std::string& cancelText, int column) {
  if (platform::InKey() != "\x1b") return false;
  ReportTab(column);
  ReportPrintLine(cancelText);
  ++state.lineCount;
  return true;
}
