// The question loop of the report programs and the drawing of their question rows.
#include "reports/frame/question_loop.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"

namespace {

// The range is whole when both of its questions were answered and start is not above stop.
bool RangeHolds(const ReportState& state) {
  // Without a vendor range there is nothing to check.
  if (state.startQuestion == 0) return true;
  const VendorRange& r = state.range;
  if (!r.startAnswered || !r.stopAnswered) return false;
  // An empty range passes without comparing codes, since a missing start or stop has none to
  // compare. Equal codes pass too, giving a range of one vendor.
  return r.Empty() || !state.rangeOrdered || CompareKeys(r.startCode, r.stopCode) <= 0;
}

// Moves currentQuestion by the key the question left in exitKey. An empty key is Enter, and a key
// not listed here leaves the number as it is, so the question is asked again.
void NextQuestion(ReportState& state) {
  const SharedState& s = Shared();
  const std::string& key = state.exitKey;
  std::int16_t& q = state.currentQuestion;
  if (key == s.keyUp) {
    if (q > state.firstQuestion) --q;
  } else if (key == s.keyDown || key.empty()) {
    ++q;
  } else if (key == s.keyHome) {
    q = state.firstQuestion;
  } else if (key == s.keyEnd) {
    q = state.lastQuestion;
  } else if (key == s.keyF10) {
    // 0 is below firstQuestion, which ends the loop without running the report.
    q = 0;
  }
}

}  // namespace

void ReportQuestionLoop(ReportState& state, const std::function<void(int question)>& ask,
                        const std::string& confirmText, const std::function<void()>& runReport) {
  state.firstQuestion = 1;
  state.currentQuestion = 1;
  // The number after lastQuestion stands for the confirmation: with lastQuestion 7, questions are
  // 1 to 7 and 8 confirms. lastQuestion must therefore be set before the call.
  while (state.firstQuestion <= state.currentQuestion &&
         state.currentQuestion <= state.lastQuestion + 1) {
    if (state.currentQuestion <= state.lastQuestion) {
      ask(state.currentQuestion);
      NextQuestion(state);
    }
    // Reaching the confirmation number falls through in the same pass; any other number goes back
    // to the loop test.
    if (state.currentQuestion != state.lastQuestion + 1) continue;
    if (!RangeHolds(state)) {
      platform::Beep();
      state.currentQuestion = state.startQuestion;
      continue;
    }
    std::int16_t col = 0;
    std::string answer;
    SPYESNO(confirmText, 23, col, 1, answer, 0);
    if (answer == "Y") {
      runReport();
      return;
    }
    state.currentQuestion = 1;
  }
}

void ShowQuestionPrompt(int row, const std::string& prompt, bool withMark) {
  Color(Shared().textColor);
  if (!withMark) {
    PrintAt(row, 5, prompt);
    return;
  }
  std::string text = prompt + "?";
  // Pads a short prompt to cover old text on the row, and cuts one longer than 70.
  text.resize(70, ' ');
  PrintAt(row, 5, text);
}

void ShowQuestionAnswer(int row, const std::string& answer) {
  Color(Shared().textColor);
  // The prompt may be longer than the answer, so the row is blanked first.
  PrintAt(row, 5, std::string(70, ' '));
  PrintAt(row, 5, answer);
}

void ShowHint(const std::string& hint) {
  Locate(24, 1);
  Print(CenterText(hint));
  Color(Shared().textColor);
}

void ClearHint() {
  Color(Shared().textColor);
  PrintAt(24, 1, std::string(79, ' '));
}

// The question's hint is blanked first: the message is shorter and would leave its ends.
void ShowRefusal(const std::string& message) {
  ClearHint();
  SPSPACE(message, 24, Shared().promptColor);
}
