// QLED's start-up, its nine questions and its exit.
#include <cmath>

#include "lib/date/date_arithmetic.h"
#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/run_work_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/clock/clock.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "records/parameter_reading.h"
#include "records/record_bytes.h"
#include "records/system_parameters.h"
#include "reports/QLED/ledger_report.h"
#include "reports/aging/vendor_aging.h"
#include "reports/frame/division_choice.h"
#include "reports/frame/message_tables.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_exit.h"
#include "reports/frame/report_fields.h"
#include "reports/frame/vendor_range.h"

namespace qled {
namespace {

// Sets up the ledger report, asks its questions and leaves for the menu or the inquiry that called
// it. RunLedgerReport opens the files, fills in the default dates and gives the question loop two
// callbacks, AskQuestion and PrintLedgerReport. The Ask methods write their answers to the shared
// options or report state, which printing reads later. They report cancelling through
// reportCancelled and leave the last key in exitKey for the loop. Question numbers are turned into
// screen places through promptIndex_, so wording and order on the screen come from the message
// block.
constexpr int kWorkFile = 6;

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The last day of the month of a yymmdd date.
std::string MonthEnd(const std::string& date) {
  const auto yy = static_cast<std::int16_t>(Val(date.substr(0, 2)));
  const auto mm = static_cast<std::int16_t>(Val(date.substr(2, 2)));
  // For 990215 this keeps "9902" and adds the month's 28 days, giving 990228.
  return date.substr(0, 4) + TwoDigits(GetDaysInMonth(yy, mm));
}

}  // namespace

// The message block must be loaded first, as the texts, headings, prompt places and tab lists are
// all taken from it.
LedgerReport::LedgerReport()
    : frame_("QLED", {"MESS", "HEAD", "DSPC", "DLOC", "DTB1", "DTB2"}) {
  texts_ = ReadReportTexts(frame_, {1, 37, 38, 41, 51, 4, 6});
  headings_ = PairedHeadings(frame_.Block(), 4);
  promptIndex_ = ListNumbers(frame_.Block(), "DLOC", 9);
  detailTabs_ = ListNumbers(frame_.Block(), "DTB1", 11);
  summaryTabs_ = ListNumbers(frame_.Block(), "DTB2", 11);
  const SharedState& s = Shared();
  // The caller's name is compared with the program suffix attached, so an inquiry running under
  // another suffix does not count as the caller.
  fromInquiry_ = s.callerProgram == "QVEW" + s.programSuffix;
  request_ = records::LedgerReportRequest::Decode(
      ReceivedPairExtension(std::string(records::kLedgerReportRequestTag)));
  // Back to the inquiry when it started the report (unless the report goes to REPO).
  if (fromInquiry_) texts_.toMenu = Mess(5);
  // Matches the default report style "D"; AskStyle replaces it when the style changes.
  titleWord_ = Mess(8);
}

void LedgerReport::RunLedgerReport() {
  SharedState& s = Shared();
  Cls();
  ShowCursor(false);
  divisions_ = ReportDivisionList(true);
  ReadSystemParameters();
  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorLedger();
  // The run tag has to be set before the work file name is built from it, which gives each run tag
  // a file of its own.
  SetRunTag("QLED", platform::TimeText());
  workFileName_ = "QLED" + s.runTag;
  OpenWorkFile(kWorkFile, workFileName_, kLedgerWorkRecordLength);
  DeleteWorkFileAtExit(kWorkFile, workFileName_);
  platform::LockFile(kWorkFile);

  const std::string exitTarget = fromInquiry_ ? "QVEW" : "MENU";
  ReadVendorCounts(state_);
  DrawReportOptions(state_, frame_.Block(), Mess(1));
  if (state_.activeVendors == 0) {
    SPSPACE(Mess(2), 24, s.promptColor);
    state_.reportCancelled = true;
    ReportExit(frame_, state_, texts_, exitTarget);
  }
  // With an accounting date of 990215 the period offered is 990201 to 990228.
  options_.startDate = s.accountingDate.substr(0, 4) + "01";
  options_.endDate = MonthEnd(s.accountingDate);
  // Each date sent by the caller replaces its default separately, so a request with just one of
  // them keeps the other default.
  if (!records::Trim(request_.startDate).empty()) options_.startDate = request_.startDate;
  if (!records::Trim(request_.endDate).empty()) options_.endDate = request_.endDate;

  state_.lastQuestion = 9;
  // Question 6 is the start vendor, so the five before it already have usable defaults in the
  // options.
  state_.startQuestion = 6;
  ReportQuestionLoop(
      state_, [this](int q) { AskQuestion(q); }, Mess(3), [this] { PrintLedgerReport(); });
  ReportExit(frame_, state_, texts_, exitTarget);
}

void LedgerReport::ReadSystemParameters() {
  SharedState& s = Shared();
  closingRate_ = ReadClosingRate();
  const int file = records::kSystemParameterFileNumber;
  OpenDataFile(file, "SYSPARAM", records::kSystemParameterRecordLength);
  const std::int32_t count = platform::RecordCount(file);
  std::string bytes;
  // The count is tested before the read, and if either fails the shared division count keeps its
  // earlier value.
  if (count >= 1 && platform::GetRecord(file, records::sysparam::kParameterCount, bytes)) {
    const auto divisions = records::ParameterCountRecord::Decode(bytes).divisionCount;
    // Clamped so that a damaged record cannot give a negative count or one above the number of
    // division records.
    s.divisionCount = std::clamp<std::int16_t>(divisions, 0, records::kMaxDivisionRecords);
  }
  for (int y = 1; y <= 3; ++y) {
    // Years 1 to 3 sit in consecutive records from kLastYear. A record past the end of the file
    // counts as a year not set up, without being read.
    const int record = records::sysparam::kLastYear + y - 1;
    yearSetUp_[y] = record <= count && platform::GetRecord(file, record, bytes) &&
                    records::FiscalYearRecord::Decode(bytes).IsSetUp();
  }
  platform::CloseFile(file);
}

int LedgerReport::Row(int question) const {
  // Prompts start two rows below their index: index 3 is on row 5.
  return promptIndex_[static_cast<std::size_t>(question)] + 2;
}

int LedgerReport::AnswerColumn(int question) const {
  return state_.answerColumns[static_cast<std::size_t>(promptIndex_[question])];
}

const std::string& LedgerReport::Prompt(int question) const {
  return state_.prompts[static_cast<std::size_t>(promptIndex_[question])];
}

void LedgerReport::AskQuestion(int question) {
  switch (question) {
    case 1: AskStyle(); break;
    case 2: AskItemKinds(); break;
    case 3: AskDivision(); break;
    case 4: AskStartDate(); break;
    case 5: AskEndDate(); break;
    case 6: AskVendor(true); break;
    case 7: AskVendor(false); break;
    case 8: AskCurrency(); break;
    // Question 9 is handled by the default branch, so a tenth question needs a case of its own.
    default: AskPeriodPostings(); break;
  }
}

// When this returns false the callers leave their option as it was, so an answer is stored just
// when the field accepted one.
bool LedgerReport::AskOption(int question, const std::string& start, std::string& answer) {
  return BracketOptionField(state_, Row(question), AnswerColumn(question), Prompt(question), start,
                            answer);
}

void LedgerReport::AskStyle() {
  std::string answer;
  if (!AskOption(1, options_.reportStyle, answer)) return;
  options_.reportStyle = answer;
  // The title word follows the style at once, because the page head takes it from this member and
  // not from the style.
  titleWord_ = Mess(answer == "D" ? 8 : 9);
  ShowQuestionAnswer(Row(1), Mess(answer == "D" ? 7 : 10));
}

void LedgerReport::AskItemKinds() {
  std::string answer;
  if (!AskOption(2, options_.itemKinds, answer)) return;
  options_.itemKinds = answer;
  ShowQuestionAnswer(Row(2), Mess(answer == "P" ? 12 : answer == "D" ? 13 : 11));
}

void LedgerReport::AskDivision() {
  // The chosen division is passed by reference and updated by the field itself, so nothing is
  // copied back here.
  DivisionChoiceField(state_, {Row(3), AnswerColumn(3), Prompt(3), Mess(14), Mess(15), Mess(16)},
                      divisions_, options_.divisionChoice);
}

void LedgerReport::AskStartDate() {
  const SharedState& s = Shared();
  const int row = Row(4);
  ShowQuestionPrompt(row, Prompt(4), true);
  for (;;) {
    // Each try starts from the stored date, so a refused entry is not offered again.
    std::string date = options_.startDate;
    SPDATE(row, AnswerColumn(4), 1, 0, state_.exitKey, date);
    if (state_.exitKey == s.keyF10) {
      state_.reportCancelled = true;
      return;
    }
    int refusal = 0;
    // Periods below 13 need the first of the three years set up and periods above 24 the third; 13
    // to 24 are accepted without a test.
    if (s.enteredPeriod < 13 && !yearSetUp_[1]) refusal = 17;
    if (s.enteredPeriod > 24 && !yearSetUp_[3]) refusal = 18;
    if (refusal == 0) {
      // A new start date also becomes the end date, so the period cannot end before it starts:
      // entering 990115 over 990201 to 990228 gives 990115 to 990115. This must come before
      // startDate is overwritten, or the comparison would find no change.
      if (date != options_.startDate) options_.endDate = date;
      options_.startDate = date;
      ShowQuestionAnswer(row, Mess(20) + FormatDisplayDate(date) + ".");
      return;
    }
    platform::Beep();
    ShowRefusal(Mess(refusal));
  }
}

void LedgerReport::AskEndDate() {
  const int row = Row(5);
  ShowQuestionPrompt(row, Prompt(5), true);
  for (;;) {
    std::string date = options_.endDate;
    SPDATE(row, AnswerColumn(5), 1, 0, state_.exitKey, date);
    if (state_.exitKey == Shared().keyF10) {
      state_.reportCancelled = true;
      return;
    }
    // An end date equal to the start date is allowed and gives a period of one day.
    if (!(date < options_.startDate)) {
      options_.endDate = date;
      ShowQuestionAnswer(row, Mess(21) + FormatDisplayDate(date) + ".");
      return;
    }
    platform::Beep();
    ShowRefusal(Mess(19));
  }
}

void LedgerReport::AskVendor(bool start) {
  const int q = start ? 6 : 7;
  ShowQuestionPrompt(Row(q), Prompt(q), true);
  // The start and stop vendor share this set-up; just the start question offers the vendor code
  // sent with the request.
  VendorQuestion question{.row = Row(q),
                          .answerColumn = AnswerColumn(q),
                          .boxRow = 20,
                          .hint = Mess(start ? 22 : 23),
                          .answer = Mess(start ? 27 : 28),
                          .codeHeading = Mess(24),
                          .descHeading = Mess(25),
                          .searchPrompt = Mess(26),
                          .codeMustMatchKey = false,
                          .offeredCode = start ? records::Trim(request_.vendorCode) : ""};
  if (start) {
    StartVendorField(state_, question);
  } else {
    StopVendorField(state_, question);
  }
}

void LedgerReport::AskCurrency() {
  ShowQuestionPrompt(Row(8), Prompt(8), true);
  CurrencyChoiceField(state_, Row(8), AnswerColumn(8),
                      {Prompt(8), Mess(29), Mess(30), {Mess(31), Mess(32), Mess(33)}});
}

// Serves as the prompt and, after "Y", as the shown answer; it is built on each call so that it
// follows changes to the dates.
std::string LedgerReport::PeriodPostingsText() const {
  return Mess(34) + FormatDisplayDate(options_.startDate) + Mess(35) +
         FormatDisplayDate(options_.endDate);
}

void LedgerReport::AskPeriodPostings() {
  const int row = Row(9);
  // The summary has no such choice, so the row is blanked and the option forced to "N", which also
  // clears a "Y" left from an earlier detail choice.
  if (options_.reportStyle == "S") {
    // Not asked: the key that ended question 8 decides the next move.
    Color(Shared().textColor);
    PrintAt(row, 5, std::string(70, ' '));
    options_.onlyPeriodPostings = "N";
    // An End key left over from question 8 is changed to Up; other keys are passed on as they are.
    if (state_.exitKey == Shared().keyEnd) state_.exitKey = Shared().keyUp;
    return;
  }
  // The prompt carries the dates, also for a later redraw of the options screen.
  state_.prompts[static_cast<std::size_t>(promptIndex_[9])] = PeriodPostingsText();
  ShowQuestionPrompt(row, PeriodPostingsText(), true);
  // The answer field moves with the text length: a prompt of 40 characters puts it in column 47.
  const int col = 5 + static_cast<int>(PeriodPostingsText().size()) + 2;
  for (;;) {
    // "N" is offered on each try, even if "Y" was chosen earlier.
    std::string answer = "N";
    SPINPUT(row, col, 1, 1, 0, 0, 0, -1, 1, state_.exitKey, answer);
    if (state_.exitKey == Shared().keyF10) {
      state_.reportCancelled = true;
      return;
    }
    answer = records::Trim(answer);
    // Other input, a blank included, beeps and asks again without touching the option.
    if (answer == "Y" || answer == "N") {
      options_.onlyPeriodPostings = answer;
      ShowQuestionAnswer(row, answer == "Y" ? PeriodPostingsText() : Mess(36));
      return;
    }
    platform::Beep();
  }
}

}  // namespace qled
