// QAGE's start-up and its eleven questions.
#include "reports/QAGE/aged_payables.h"

#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/sorting.h"
#include "lib/input/field_editor.h"
#include "lib/lookup/list_lookup.h"
#include "lib/screen/drawing.h"
#include "platform/speaker/speaker.h"
#include "records/record_bytes.h"
#include "reports/frame/message_tables.h"
#include "reports/frame/division_choice.h"
#include "reports/frame/options_run.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_fields.h"
#include "reports/frame/vendor_range.h"

namespace {

// Prepares the aged payables report and asks its questions, leaving the answers in options_ and
// state_ for the print run. RunAgedPayables opens the vendor files and hands RunReportOptions two
// callbacks, one that asks a question by number and one that prints. Screen row, answer column and
// prompt of a question are all found through promptIndex_. Answers steer later questions: the
// method in question 1 sets the last question to 11 or 8, and the due-date basis in question 8
// makes question 11 pass without asking. The day limits must rise from one question to the next.
std::int16_t WholeDays(const std::string& text) {
  return static_cast<std::int16_t>(std::nearbyint(Val(text)));
}

}  // namespace

AgedPayables::AgedPayables() : frame_("QAGE", {"MESS", "HEAD", "DSPC", "DTAB", "DLOC", "DMTH"}) {
  texts_ = ReadReportTexts(frame_, {1, 34, 35, 38, 41, 49, 50});
  head_ = frame_.Block().Texts("HEAD");
  promptIndex_ = ListNumbers(frame_.Block(), "DLOC", 13);
  monthNames_ = ListFields(frame_.Block(), "DMTH", 2, 6);
}

void AgedPayables::RunAgedPayables() {
  // The reset comes first, as the closing rate read below is stored in the same options_.
  options_ = AgingOptions{};
  divisions_ = ReportDivisionList(false);
  options_.closingRate = ReadClosingRate();
  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorLedger();
  RunReportOptions(frame_, state_, texts_, {.last = 11, .start = 5},
                   [this](int q) { AskQuestion(q); }, [this] { PrintAgedReport(); });
}

// Prompt element i stands on screen row i + 2, so a question whose promptIndex_ is 5 is asked on
// row 7.
int AgedPayables::Row(int question) const { return promptIndex_[question] + 2; }

int AgedPayables::AnswerColumn(int question) const {
  return state_.answerColumns[static_cast<std::size_t>(promptIndex_[question])];
}

const std::string& AgedPayables::Prompt(int question) const {
  return state_.prompts[static_cast<std::size_t>(promptIndex_[question])];
}

void AgedPayables::AskQuestion(int question) {
  switch (question) {
    case 1: AskMethod(); break;
    case 2: AskItemKinds(); break;
    case 3: AskDivision(); break;
    case 4: AskReportDate(); break;
    case 5: AskVendor(true); break;
    case 6: AskVendor(false); break;
    case 7: AskCurrency(); break;
    case 8: AskBasis(); break;
    default: AskAging(question); break;
  }
}

// When this returns false the callers return at once, so the option keeps its earlier value.
bool AgedPayables::AskOption(int question, const std::string& start, std::string& answer) {
  return BracketOptionField(state_, Row(question), AnswerColumn(question), Prompt(question), start,
                            answer);
}

void AgedPayables::AskMethod() {
  std::string answer;
  if (!AskOption(1, "D", answer)) return;
  if (answer == "D") {
    options_.agingMethod = 1;
    state_.lastQuestion = 11;
    ShowQuestionAnswer(Row(1), Mess(4));
  } else {
    options_.agingMethod = 2;
    // Aging by calendar month needs no day limits, so the questions end at 8 and the rows of 9 to
    // 11 are blanked below. Answering "D" later sets the end back to 11.
    state_.lastQuestion = 8;
    ShowQuestionAnswer(Row(1), Mess(5));
    for (int q = 9; q <= 11; ++q) PrintAt(Row(q), 5, std::string(70, ' '));
  }
}

void AgedPayables::AskItemKinds() {
  std::string answer;
  if (!AskOption(2, "B", answer)) return;
  options_.itemKinds = answer;
  ShowQuestionAnswer(Row(2), Mess(answer == "P" ? 6 : answer == "D" ? 7 : 8));
}

void AgedPayables::AskDivision() {
  DivisionChoiceField(state_, {Row(3), AnswerColumn(3), Prompt(3), Mess(9), Mess(19), Mess(10)},
                      divisions_, options_.divisionChoice);
}

void AgedPayables::AskReportDate() {
  ShowQuestionPrompt(Row(4), Prompt(4), true);
  ReportDateField(state_, Row(4), AnswerColumn(4), Mess(11), 0, Shared().accountingDate);
  // The field leaves its date in state_. It is copied only when the question was not cancelled, so
  // a cancel keeps the earlier report date.
  if (!state_.reportCancelled) options_.reportDate = state_.reportDate;
}

void AgedPayables::AskVendor(bool start) {
  int q = start ? 5 : 6;
  ShowQuestionPrompt(Row(q), Prompt(q), true);
  // The vendor range is not copied into options_: the print run hands state_ itself to the vendor
  // walk.
  AskRangeVendor(state_, frame_, {12, 17, 16, 18, 13, 14, 15}, start,
                 {Row(q), AnswerColumn(q), 20, start});
}

void AgedPayables::AskCurrency() {
  ShowQuestionPrompt(Row(7), Prompt(7), true);
  CurrencyChoiceField(state_, Row(7), AnswerColumn(7),
                      {Prompt(7), Mess(19), Mess(20), {Mess(21), Mess(22), Mess(23)}});
  if (!state_.reportCancelled) options_.currencyChoice = state_.currencyChoice;
}

void AgedPayables::AskBasis() {
  std::string answer;
  if (!AskOption(8, "I", answer)) return;
  // The basis also chooses the report title and heading lines, and "D" drops the third day limit
  // in AskAging.
  options_.agingBasis = answer;
  ShowQuestionAnswer(Row(8), Mess(answer == "D" ? 33 : 32));
}

// Questions 9 to 11: the day limits of the aging columns, each above the one before.
void AgedPayables::AskAging(int question) {
  int row = Row(question);
  // thirdAging keeps whatever value it had, which does no harm to the heading: HeadingLine1 does
  // not print it for the due-date basis.
  if (question == 11 && options_.agingBasis == "D") {
    // The due-date basis has no third limit: the key that ended question 10 decides. End
    // (which leads here from any question) would lead here again for ever: it stands for
    // the last question asked, question 10.
    PrintAt(row, 5, std::string(70, ' '));
    if (state_.exitKey == Shared().keyEnd) state_.exitKey = Shared().keyUp;
    return;
  }
  static const char* const kStart[] = {"30", "60", "90"};
  // Start value and messages go by question number: question 10 offers "60", hints with message 28
  // and shows its answer with message 52.
  const int hint = 27 + (question - 9);
  const int answerText = 51 + (question - 9);
  ShowQuestionPrompt(row, Prompt(question), true);
  ShowHint(Mess(hint));
  for (;;) {
    // Set again on every pass, so after a refusal the field starts from the default and not from
    // the refused number.
    std::string value = kStart[question - 9];
    SPINPUT(row, AnswerColumn(question), 3, 0, 1, 0, 0, -1, 3, state_.exitKey, value);
    if (state_.exitKey == Shared().keyF10) {
      state_.reportCancelled = true;
      break;
    }
    std::int16_t days = WholeDays(value);
    if (question == 9) {
      // A blank first limit means 30. Question 9 has no limit below it to compare with, so its
      // answer is taken without the check that follows for 10 and 11.
      options_.firstAging = records::Trim(value).empty() ? std::int16_t{30} : days;
      ShowQuestionAnswer(row, PrintUsing(Mess(answerText), {static_cast<int>(options_.firstAging)}));
      break;
    }
    // A limit must be greater than the one before, or its column would cover no days. With a first
    // limit of 30, question 10 refuses 25 with message 30 and 30 with message 31, and accepts 31.
    // Question 11 compares with the second limit and uses messages 54 and 55.
    std::int16_t below = question == 10 ? options_.firstAging : options_.secondAging;
    if (days <= below) {
      platform::Beep();
      int refusal = question == 10 ? (days < below ? 30 : 31) : (days < below ? 54 : 55);
      ShowRefusal(Mess(refusal));
      ShowHint(Mess(hint));
      continue;
    }
    (question == 10 ? options_.secondAging : options_.thirdAging) = days;
    ShowQuestionAnswer(row, PrintUsing(Mess(answerText), {static_cast<int>(days)}));
    break;
  }
  ClearHint();
}
