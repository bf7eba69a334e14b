// The report-date and currency questions.
#include "reports/frame/report_fields.h"

#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "platform/speaker/speaker.h"
#include "records/record_bytes.h"
#include "reports/frame/question_loop.h"

// Asks for the report date, a bracketed option or a currency, and stores the exit key in the state
// for the question loop to steer by. On F10 each field sets reportCancelled and leaves the stored
// date or currency unchanged. The currency choice is later tested per vendor by
// MatchCurrencyChoice.
void ReportDateField(ReportState& state, int row, int col, const std::string& answer,
                     int checkMode, const std::string& startDate) {
  std::string date = startDate;
  std::string key;
  SPDATE(row, col, 1, checkMode, key, date);
  state.exitKey = key;
  if (key == Shared().keyF10) {
    state.reportCancelled = true;
    return;
  }
  state.reportDate = date;
  ShowQuestionAnswer(row, answer + FormatDisplayDate(date) + ".");
}

bool BracketOptionField(ReportState& state, int row, int col, const std::string& prompt,
                        const std::string& start, std::string& answer) {
  ShowQuestionPrompt(row, prompt, true);
  for (;;) {
    // Reset on each pass, so a refused letter does not become the next starting value.
    answer = start;
    SPINPUT(row, col, 1, 1, 0, 0, 0, -1, 1, state.exitKey, answer);
    if (state.exitKey == Shared().keyF10) {
      state.reportCancelled = true;
      return false;
    }
    answer = records::Trim(answer);
    // A blank is refused here, unlike in CurrencyChoiceField, where it means all currencies.
    if (!answer.empty() && FindBracketOption(prompt, answer, 1) > 0) return true;
    platform::Beep();
  }
}

void CurrencyChoiceField(ReportState& state, int row, int col, const CurrencyQuestion& q) {
  ShowHint(q.hint);
  for (;;) {
    std::string key, value;
    SPINPUT(row, col, 1, 1, 0, 0, 0, -1, 1, key, value);
    state.exitKey = key;
    if (key == Shared().keyF10) {
      state.reportCancelled = true;
      break;
    }
    if (value.empty() || value == " ") {
      state.currencyChoice = "><";
      ShowQuestionAnswer(row, q.all);
      break;
    }
    int option = FindBracketOption(q.prompt, value, 1);
    // The limit of 3 matches the size of letters: option 2 shows letters[1], and a fourth option
    // in the prompt would only beep.
    if (option >= 1 && option <= 3) {
      state.currencyChoice = value;
      ShowQuestionAnswer(row, q.letters[option - 1]);
      break;
    }
    platform::Beep();
  }
  // Each way out of the loop is a break, so the hint is cleared after F10 as well.
  ClearHint();
}

bool MatchCurrencyChoice(const ReportState& state, const std::string& currencyCode) {
  return state.currencyChoice == "><" || state.currencyChoice == currencyCode;
}
