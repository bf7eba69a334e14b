// QPAN's start-up and its seven questions.
#include "reports/QPAN/purchase_analysis.h"

#include <cstdio>

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "reports/frame/message_tables.h"
#include "reports/frame/options_run.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_fields.h"
#include "reports/frame/vendor_range.h"

namespace {

// Loads the program's texts, runs the options screen with its seven questions and then hands over
// to RunReport. Run gives RunReportOptions two callbacks, one that asks a question by number and
// one that makes the report. Answers are kept in state_ or in members such as sortChoice_ and
// printWithoutMonth_. Row, AnswerColumn and Prompt all go through kPromptElement, so a prompt, its
// row and its answer column stay in step.
constexpr int kBoxRow = 23;
// The prompts' elements on the options screen (rows 3, 5, 7, 9, 11, 13, 14).
constexpr int kPromptElement[] = {0, 1, 3, 5, 7, 9, 11, 12};

// The last day of the date's month.
std::string MonthEnd(const std::string& date) {
  const auto year = static_cast<std::int16_t>(Val(date.substr(0, 2)));
  const auto month = static_cast<std::int16_t>(Val(date.substr(2, 2)));
  char day[8];
  // The two-digit format keeps the date at six characters: "910214" has a month of 28 days and
  // becomes "910228".
  std::snprintf(day, sizeof day, "%02d", GetDaysInMonth(year, month));
  return date.substr(0, 4) + day;
}

}  // namespace

PurchaseAnalysis::PurchaseAnalysis()
    : frame_("QPAN", {"MESS", "HEAD", "DSPC", "DTAB", "DTHS"}) {
  texts_ = ReadReportTexts(frame_, {1, 26, 27, 28, 31, 4, 5});
  headings_ = frame_.Block().Texts("HEAD");
  columns_ = ListNumbers(frame_.Block(), "DTAB", 9);
  std::vector<std::string> names = ListFields(frame_.Block(), "DTHS", 3, 8);
  longMonths_.assign(1, "");
  shortMonths_.assign(1, "");
  // names holds each month's long name and then its short one, from element 1: month 1 is at 1 and
  // 2, month 12 at 23 and 24. The empty element 0 lets the month number serve as the index.
  for (std::size_t m = 1; m <= 12; ++m) {
    longMonths_.push_back(names[2 * m - 1]);
    shortMonths_.push_back(names[2 * m]);
  }
}

void PurchaseAnalysis::Run() {
  fiscal_ = records::ReadFiscalYears();
  Shared().divisionCount = fiscal_.divisionCount;
  OpenVendorIndex();
  OpenVendorFile();
  // Run is declared [[noreturn]], so control must not come back from this call.
  RunReportOptions(frame_, state_, texts_, {.last = 7, .start = 2},
                   [this](int q) { AskQuestion(q); }, [this] { RunReport(); });
}

// Question 4, for example, has element 7 and so stands on row 9.
int PurchaseAnalysis::Row(int question) const { return kPromptElement[question] + 2; }

int PurchaseAnalysis::AnswerColumn(int question) const {
  return state_.answerColumns[static_cast<std::size_t>(kPromptElement[question])];
}

const std::string& PurchaseAnalysis::Prompt(int question) const {
  return state_.prompts[static_cast<std::size_t>(kPromptElement[question])];
}

void PurchaseAnalysis::AskQuestion(int question) {
  // Question 5 is left out because AskSort writes its own prompt.
  if (question != 5) ShowQuestionPrompt(Row(question), Prompt(question), true);
  switch (question) {
    case 1: AskReportDate(); break;
    case 2:
    case 3:
      AskRangeVendor(state_, frame_, {7, 8, 9, 10, 11, 12, 13}, question == 2,
                     {Row(question), AnswerColumn(question), kBoxRow, true});
      break;
    case 4:
      CurrencyChoiceField(state_, Row(4), AnswerColumn(4),
                          {Prompt(4), Mess(14), Mess(15), {Mess(16), Mess(17), Mess(18)}});
      break;
    case 5: AskSort(); break;
    case 6: AskWithout(6, printWithoutMonth_); break;
    default: AskWithout(7, printWithoutYear_); break;
  }
}

// The report covers whole months: the date is moved to the last day of its month.
void PurchaseAnalysis::AskReportDate() {
  ReportDateField(state_, Row(1), AnswerColumn(1), Mess(6), 1, MonthEnd(Shared().accountingDate));
  if (state_.reportCancelled) return;
  year_ = AnalysisYear::FromPeriod(Shared().enteredPeriod);
  // The answer line is written again with the moved date, so the screen shows the date the report
  // uses. A cancelled question has already returned, with year_ unchanged.
  state_.reportDate = MonthEnd(state_.reportDate);
  ShowQuestionAnswer(Row(1), Mess(6) + FormatDisplayDate(state_.reportDate) + ".");
}

void PurchaseAnalysis::AskSort() {
  Color(Shared().textColor);
  PrintAt(Row(5), 5, LeftJustify(Prompt(5), 70));
  for (;;) {
    // Every pass starts from "N" again; an answer other than N, Y or M just repeats the question.
    // F10 leaves sortChoice_ as it was.
    std::string answer = "N";
    SPINPUT(Row(5), AnswerColumn(5), 1, 1, 0, 0, 0, -1, 1, state_.exitKey, answer);
    if (state_.exitKey == Shared().keyF10) {
      state_.reportCancelled = true;
      return;
    }
    if (answer == "N" || answer == "Y" || answer == "M") {
      sortChoice_ = answer;
      ShowQuestionAnswer(Row(5), Mess(answer == "Y" ? 19 : answer == "M" ? 20 : 21));
      return;
    }
  }
}

// Questions 6 and 7: whether vendors without purchases of the month (of the year) print.
void PurchaseAnalysis::AskWithout(int question, bool& printWithout) {
  // The text for "N" is at answerText and the one for "Y" follows it: 22 and 23 for question 6, 24
  // and 25 for question 7.
  const int answerText = question == 6 ? 22 : 24;
  for (;;) {
    std::string answer = "Y";
    SPINPUT(Row(question), AnswerColumn(question), 1, 1, 0, 1, 0, -1, 1, state_.exitKey, answer);
    if (state_.exitKey == Shared().keyF10) {
      state_.reportCancelled = true;
      return;
    }
    if (answer == "N" || answer == "Y") {
      printWithout = answer == "Y";
      ShowQuestionAnswer(Row(question), Mess(printWithout ? answerText + 1 : answerText));
      return;
    }
    platform::Beep();
  }
}
