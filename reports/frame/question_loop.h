// ReportQuestionLoop: the report programs ask their questions one after the other, steered
// by the arrow keys, and then "Are the above correct". Each question routine draws its row,
// reads one answer and leaves the key that ended it in state.exitKey:
//
//   Up      the question before (not before the first)
//   Down    the next one (from the last: the confirmation)
//   Home    the first question       End   the last question (not the confirmation)
//   F10     leave (Esc arrives as F10); the routine sets reportCancelled where the program does
//   Enter   the next one             any other key: the same question again
//
// At the confirmation "Y" runs the report and ends the loop; any other answer goes back to
// question 1. A vendor range whose stop question was skipped (End) or that no longer holds
// (start above stop) is refused there: a beep, and back to the start question.
//
// The question display helpers draw a question row the way every report program does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "reports/frame/report_state.h"

void ReportQuestionLoop(ReportState& state, const std::function<void(int question)>& ask,
                        const std::string& confirmText, const std::function<void()>& runReport);

// The prompt from column 5 of row: with withMark the prompt, "?" and blanks up to 70
// columns; else the prompt text alone.
void ShowQuestionPrompt(int row, const std::string& prompt, bool withMark);
// The answered row: 70 blanks from column 5, then the answer text from column 5.
void ShowQuestionAnswer(int row, const std::string& answer);
// A hint centred on row 24; ClearHint blanks row 24 (79 blanks).
void ShowHint(const std::string& hint);
void ClearHint();
// The message with the continue prompt on row 24 in promptColor, in place of the hint.
void ShowRefusal(const std::string& message);
