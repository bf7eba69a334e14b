// The exit of a report program: "Loading screen report program. Please wait ..." and REPO
// after a report to the screen file (reportToScreen set, the run not cancelled before
// printing); otherwise the menu text and MENU, or the program's own target (QLST goes to
// vendor maintenance QVND when the vendor index is empty). The text is centred on row 24
// with the cursor visible; callerProgram, SPCLOSE and the transfer are the frame's.
//
//   ReportExit(frame, state, texts);
//   ReportExit(frame, state, texts, "QVND");
#pragma once

#include <string>

#include "lib/frame/program_frame.h"
#include "reports/frame/report_state.h"

// The program the report goes to: "REPO", else menuTarget.
std::string ReportExitTarget(const ReportState& state, const std::string& menuTarget = "MENU");

[[noreturn]] void ReportExit(ProgramFrame& frame, const ReportState& state,
                             const ReportTexts& texts, const std::string& menuTarget = "MENU");
