// The options of a report program once its files are open, from the options screen to the
// exit: StartReportOptions with MESS 2 for an empty vendor file, the questions from
// startQuestion to lastQuestion in ReportQuestionLoop with MESS 3 as the confirmation, the
// report, and ReportExit to the menu (or the screen report).
//
//   RunReportOptions(frame_, state_, texts_, {.last = 7, .start = 2},
//                    [this](int q) { AskQuestion(q); }, [this] { RunReport(); });
#pragma once

#include <cstdint>
#include <functional>

#include "lib/frame/program_frame.h"
#include "reports/frame/report_state.h"

// The last question, and the first one of the vendor range (0: none).
struct ReportQuestions {
  std::int16_t last = 0, start = 0;
};

[[noreturn]] void RunReportOptions(ProgramFrame& frame, ReportState& state,
                                   const ReportTexts& texts, ReportQuestions questions,
                                   const std::function<void(int question)>& ask,
                                   const std::function<void()>& runReport);
