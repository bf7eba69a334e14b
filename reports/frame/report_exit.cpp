// The exit of a report program.
#include "reports/frame/report_exit.h"

#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"

// Chooses where the program goes after the report and leaves through the frame. ReportExit picks
// the transfer text by the chosen target, so the message and the destination agree.
std::string ReportExitTarget(const ReportState& state, const std::string& menuTarget) {
  return !state.reportCancelled && Shared().reportToScreen != 0 ? "REPO" : menuTarget;
}

void ReportExit(ProgramFrame& frame, const ReportState& state, const ReportTexts& texts,
                const std::string& menuTarget) {
  std::string target = ReportExitTarget(state, menuTarget);
  ShowCursor(true);
  frame.Exit(target, target == "REPO" ? texts.toScreen : texts.toMenu);
}
