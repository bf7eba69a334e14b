// The vendor counts and the options screen of the report programs.
#include "reports/frame/options_screen.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/frames.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "records/vendor_records.h"
#include "reports/frame/report_exit.h"

namespace {

// Reads the vendor counts and message texts, draws the options screen and leaves at once when
// there are no active vendors. StartReportOptions runs these steps in order and needs the data
// files open and the texts already read. The counts and prompts go into ReportState, where the
// later questions and the exit find them.
std::int16_t ActiveVendors() {
  if (platform::FileLength(kVendorFile) == 0) return 0;
  std::string bytes;
  platform::GetRecord(kVendorFile, 1, bytes);
  return records::VendorControlRecord::Decode(bytes).activeVendors;
}

}  // namespace

void ReadVendorCounts(ReportState& state) {
  state.indexEntryCount = ReadCount16(kVendorIndexFile);
  state.activeVendors = ActiveVendors();
}

void DrawReportOptions(ReportState& state, const MessageBlock& block, const std::string& title) {
  const MessageSection& section = block.Section("DSPC");
  int lines = section.headerNumbers.empty() ? 0 : section.headerNumbers[0];
  std::vector<std::string> promptLines = block.Lines("DSPC", lines);
  state.prompts.assign(1, "");
  for (int i = 1; i <= lines; ++i) {
    state.prompts.push_back(GetListField(promptLines[i], 1));
    if (GetListField(promptLines[i], 2) == "+") state.prompts.emplace_back();
  }
  ShowCursor(false);
  // Counts screen rows, the empty ones included, not section lines.
  int count = static_cast<int>(state.prompts.size()) - 1;
  SPSPEC(title, count, state.prompts, state.answerColumns);
}

ReportTexts ReadReportTexts(const ProgramFrame& frame, const ReportTextMessages& m) {
  // The initializers below follow the field order of ReportTexts, so a change to either must be
  // made in both.
  auto text = [&](int i) { return i > 0 ? frame.Message(i) : std::string(); };
  return {text(m.title),       text(m.progress), text(m.escHint), text(m.cancel),
          text(m.pagePicture), text(m.toScreen), text(m.toMenu)};
}

void StartReportOptions(ProgramFrame& frame, ReportState& state, const ReportTexts& texts,
                        const std::string& emptyMessage) {
  Cls();
  ShowCursor(false);
  ReadVendorCounts(state);
  DrawReportOptions(state, frame.Block(), texts.title);
  if (state.activeVendors == 0) {
    SPSPACE(emptyMessage, 24, Shared().promptColor);
    // Set before the exit so that its target is the menu even when reportToScreen is on;
    // ReportExit does not return.
    state.reportCancelled = true;
    ReportExit(frame, state, texts);
  }
}
