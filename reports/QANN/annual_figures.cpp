// QANN's start-up and its three questions.
#include "reports/QANN/annual_figures.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "reports/frame/message_tables.h"
#include "reports/frame/options_run.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/vendor_range.h"
#include "reports/frame/year_text.h"

namespace {

// Prepares the annual purchase report and asks for the first vendor, the last vendor and the
// fiscal year. Run reads the fiscal years before any question, because AskYear builds its hint and
// the purchase file name from their year codes. An accepted year leaves its purchase file open and
// its number in figureYear_, and a cancel is passed on through state_.
constexpr int kBoxRow = 20;
constexpr int kPurchaseFile = 5;

}  // namespace

AnnualFigures::AnnualFigures() : frame_("QANN", {"MESS", "DSPC", "DTAB", "DMTH"}) {
  texts_ = ReadReportTexts(frame_, {1, 20, 21, 22, 26, 4, 5});
  columns_ = ListNumbers(frame_.Block(), "DTAB", 9);
  monthNames_ = ListFields(frame_.Block(), "DMTH", 1, 12);
}

void AnnualFigures::Run() {
  fiscal_ = records::ReadFiscalYears();
  Shared().divisionCount = fiscal_.divisionCount;
  OpenVendorIndex();
  OpenVendorFile();
  RunReportOptions(frame_, state_, texts_, {.last = 3, .start = 1},
                   [this](int q) { AskQuestion(q); }, [this] { PrintReport(); });
}

// The prompts stand on rows 3, 5 and 7 (elements 1, 3 and 5), redrawn as their text only.
void AnnualFigures::AskQuestion(int question) {
  const auto element = static_cast<std::size_t>(2 * question - 1);
  const int row = 2 + static_cast<int>(element);
  ShowQuestionPrompt(row, state_.prompts[element], false);
  if (question == 3) {
    AskYear();
    return;
  }
  // Questions 1 and 2 share this call; the flag is true for the start of the range.
  AskRangeVendor(state_, frame_, {6, 7, 8, 9, 10, 11, 12}, question == 1,
                 {row, state_.answerColumns[element], kBoxRow, false});
}

void AnnualFigures::AskYear() {
  const SharedState& s = Shared();
  // Row 7 and element 5 are what AskQuestion works out for question 3, so they must change
  // together.
  const int row = 7, column = state_.answerColumns[5];
  const std::string& prompt = state_.prompts[5];
  const std::string hint = WithFullYear(Mess(13), fiscal_.PurchaseYearCode(1)) +
                           WithFullYear(Mess(14), fiscal_.PurchaseYearCode(2)) +
                           WithFullYear(Mess(15), fiscal_.PurchaseYearCode(3)) + ".";
  for (;;) {
    ShowHint(hint);
    std::string answer;
    SPINPUT(row, column, 1, 1, 0, 0, 0, -1, 1, state_.exitKey, answer);
    if (state_.exitKey == s.keyF10) {
      state_.reportCancelled = true;
      break;
    }
    // A blank answer becomes 0 and is refused like an unknown option, without being looked up in
    // the prompt.
    const int year = answer.empty() || answer == " " ? 0 : FindBracketOption(prompt, answer, 1);
    if (year < 1 || year > 3) {
      platform::Beep();
      continue;
    }
    yearCode_ = fiscal_.PurchaseYearCode(year);
    if (yearCode_.empty()) {
      // A year never set up has no purchase file: nothing to report, back to the menu.
      ClearHint();
      SPSPACE(Mess(28), 24, s.promptColor);
      state_.reportCancelled = true;
      // Sets the same flag and key as a real F10 above, so this way out looks like a cancel to the
      // caller.
      state_.exitKey = s.keyF10;
      break;
    }
    // The name needs the year code, hence the check for an empty code first. A second try with
    // another year opens its file under the same number.
    OpenDataFile(kPurchaseFile, "APPURC" + yearCode_, records::kPurchaseHistoryRecordLength);
    // An empty purchase file only brings the question back, so another year can be chosen, unlike
    // a year without a code, which ends the questions.
    if (platform::FileLength(kPurchaseFile) == 0) {
      platform::Beep();
      ClearHint();
      SPSPACE(WithFullYear(Mess(16), yearCode_) + ".", 24, s.promptColor);
      continue;
    }
    // Stored only now that the file is known to hold data. Messages 17, 18 and 19 name the last,
    // this and the next year.
    figureYear_ = year;
    ShowQuestionAnswer(row, Mess(16 + year));
    break;
  }
  ClearHint();
}
