// The options of a report program from the options screen to the exit.
#include "reports/frame/options_run.h"

#include "reports/frame/options_screen.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_exit.h"

void RunReportOptions(ProgramFrame& frame, ReportState& state, const ReportTexts& texts,
                      ReportQuestions questions, const std::function<void(int question)>& ask,
                      const std::function<void()>& runReport) {
  StartReportOptions(frame, state, texts, frame.Message(2));
  state.lastQuestion = questions.last;
  state.startQuestion = questions.start;
  ReportQuestionLoop(state, ask, frame.Message(3), runReport);
  ReportExit(frame, state, texts);
}
