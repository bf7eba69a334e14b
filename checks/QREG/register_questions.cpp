// QREG's start-up (its mode, the fiscal years and divisions, the bank list) and its
// thirteen questions.
#include "checks/QREG/check_register.h"

#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/option_window.h"
#include "lib/screen/frames.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "records/account_lookup.h"
#include "records/parameter_reading.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/system_parameters.h"
#include "reports/frame/division_choice.h"
#include "reports/frame/message_tables.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_exit.h"
#include "reports/frame/vendor_range.h"

namespace {

constexpr int kSpecialAccountFile = 11;
constexpr int kEmployeeIndexFile = 9, kEmployeeFile = 10;
constexpr int kEmployeeLength = 300;
constexpr int kBoxRow = 23;
// Screen row of questions 1 to 13; element 0 is unused. The gaps (rows 4, 7, 10, 13, 16 and 18)
// are the blank lines that the "+" marks in DSPC put between the prompts, so the two must change
// together.
constexpr int kRows[] = {0, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 19, 20, 21};

}  // namespace

CheckRegister::CheckRegister() : frame_("QREG", {"MESS", "HEAD", "DSPC", "DTAB"}) {
  SharedState& s = Shared();
  // Set before the texts are read, because the mode picks one of the message numbers in the next
  // statement.
  options_.payrollMode = s.callerProgram == "QPYC" + s.programSuffix;
  texts_ = ReadReportTexts(frame_, {3, 0, 51, 53, 63, 5, options_.payrollMode ? 6 : 7});
  head_ = frame_.Block().Texts("HEAD");
  columns_ = ListNumbers(frame_.Block(), "DTAB", 7);
}

void CheckRegister::RunCheckRegister() {
  SharedState& s = Shared();
  Cls();
  ShowCursor(false);
  // SYSPARAM: the fiscal years set up, the division records into the shared table.
  OpenDataFile(records::kSystemParameterFileNumber, "SYSPARAM", records::kSystemParameterRecordLength);
  // Element 0 stays unused so that 1, 2 and 3 stand for last, this and next fiscal year, as in
  // yearSetUp_.
  std::array<std::int16_t, 4> set{};
  std::array<std::string, 4> years;
  std::string closed(6, ' ');
  std::array<std::string, 35> codes;
  std::int16_t codeCount = 0;
  records::SPQPST01(s.divisionCount, set[1], years[1], set[2], years[2], set[3], years[3], closed,
                    s.divisionTable, codeCount, codes);
  platform::CloseFile(records::kSystemParameterFileNumber);
  for (std::size_t y = 1; y <= 3; ++y) yearSetUp_[y] = set[y] != 0;
  divisions_ = ReportDivisionList(false);

  // Vendor and employee files are both opened in either mode, because check kind "A" lists both
  // journals in one register.
  OpenVendorIndex();
  OpenVendorFile();
  OpenAccountIndex();
  OpenAccountFile();
  OpenDataFile(kEmployeeIndexFile, "PREMPINX", kVendorIndexLength);
  OpenDataFile(kEmployeeFile, "PREMPMAS", kEmployeeLength);
  // Comes after the account files are opened, since each bank is looked up there for its name.
  BuildBankList();
  // Element 0 is a placeholder, so a size of 1 means that no bank was found.
  if (bankList_.size() <= 1) Refuse(Mess(71));
  // The count comes from the index that questions 6 and 7 search: employees in payroll mode,
  // vendors otherwise. An empty index leaves nothing to choose from and ends the program.
  state_.indexEntryCount =
      ReadCount16(options_.payrollMode ? kEmployeeIndexFile : kVendorIndexFile);
  if (state_.indexEntryCount <= 0) Refuse(Mess(options_.payrollMode ? 73 : 72));

  std::vector<std::string> prompts = frame_.Block().Lines("DSPC", 13);
  state_.prompts.assign(1, "");
  for (int k = 1; k <= 13; ++k) {
    std::string prompt = GetListField(prompts[static_cast<std::size_t>(k)], 1);
    // Payroll asks for employees instead of vendors in the two range questions. The "+" test below
    // still reads the DSPC line, so the spacing stays the same.
    if (options_.payrollMode && (k == 6 || k == 7)) prompt = Mess(k == 6 ? 68 : 69);
    state_.prompts.push_back(prompt);
    // An empty prompt stands for a blank screen row. Thirteen prompts and six blanks fill the 19
    // rows given to SPSPEC, and Row relies on exactly this layout.
    if (GetListField(prompts[static_cast<std::size_t>(k)], 2) == "+") state_.prompts.emplace_back();
  }
  SPSPEC(Mess(options_.payrollMode ? 1 : 2) + " " + Mess(3), 19, state_.prompts, state_.answerColumns);
  // These numbers follow the cases of AskQuestion: 13 is the kinds question, 6 the start of the
  // payee range.
  state_.lastQuestion = 13;
  state_.startQuestion = 6;
  state_.rangeOrdered = false;
  // The loop gets the questions by number and the report as callbacks, so the order of asking and
  // the key moves are decided there, while the answers collect in options_.
  ReportQuestionLoop(state_, [this](int q) { AskQuestion(q); }, Mess(4),
                     [this] { PrintCheckRegister(); });
  ReportExit(frame_, state_, texts_, options_.payrollMode ? "QPYM" : "MENU");
}

// Nothing to register: the reason, and back to the menu the program came from.
void CheckRegister::Refuse(const std::string& message) {
  SPSPACE(message, 24, Shared().promptColor);
  // Set before ReportExit, which takes state_, so that the exit is that of a run without a report.
  state_.reportCancelled = true;
  ReportExit(frame_, state_, texts_, options_.payrollMode ? "QPYM" : "MENU");
}

// The banks of GLSPACCT records 2 to 4 and the payroll bank of record 28, each once, with
// the account's name; an account not in GLINDEX is left out.
void CheckRegister::BuildBankList() {
  namespace role = records::special_account;
  OpenDataFile(kSpecialAccountFile, "GLSPACCT", records::kSpecialAccountRecordLength);
  bankList_.assign(1, "");
  // The payroll bank comes last; if it is also one of the three others, it is dropped as already
  // listed.
  for (int record : {role::kBank1, role::kBank2, role::kBank3, role::kPayrollBank}) {
    std::string account = records::ReadSpecialAccount(kSpecialAccountFile, record);
    if (records::Trim(account).empty()) continue;
    // Padded to six characters to match the first six of the entries already listed and, later,
    // the bank part of a batch key.
    account = LeftJustify(account, 6);
    bool listed = false;
    for (const std::string& bank : bankList_) listed = listed || bank.substr(0, 6) == account;
    if (listed) continue;
    std::int16_t found = records::FindAccountRecord(account);
    if (found <= 0) continue;
    // Six characters of account, a blank, then the name from position 7 on; AskBank takes the
    // entry apart at the same positions.
    bankList_.push_back(account + " " + records::TrimRight(records::ReadAccountRecord(found).accountName));
  }
  platform::CloseFile(kSpecialAccountFile);
}

int CheckRegister::Row(int question) const { return kRows[question]; }

// Prompts start at element 1 on screen row 3, hence the 2. Question 2 stands on row 5 and so at
// element 3, after the first prompt and a blank row.
int CheckRegister::AnswerColumn(int question) const {
  return state_.answerColumns[static_cast<std::size_t>(Row(question) - 2)];
}

const std::string& CheckRegister::Prompt(int question) const {
  return state_.prompts[static_cast<std::size_t>(Row(question) - 2)];
}

void CheckRegister::AskQuestion(int question) {
  const bool marked = question != 1 && question != 4 && question != 5;
  ShowQuestionPrompt(Row(question), Prompt(question), marked);
  switch (question) {
    case 1: AskBank(); break;
    case 2: AskDivision(); break;
    case 3: AskProfitCenter(); break;
    case 4: AskDate(true); break;
    case 5: AskDate(false); break;
    case 6: AskRange(true); break;
    case 7: AskRange(false); break;
    case 8: AskCheckNumber(true); break;
    case 9: AskCheckNumber(false); break;
    case 10: AskManual(); break;
    case 11: {
      // A local answer, so that F10 leaves the option chosen earlier as it was.
      std::string answer;
      if (!AskOption(11, "D", "DS", answer)) return;
      options_.reportStyle = answer;
      // The style sets two texts: the word for the report title and the answer shown beside the
      // question.
      titleWord_ = Mess(answer == "S" ? 38 : 36);
      ShowQuestionAnswer(Row(11), Mess(answer == "S" ? 37 : 35));
      break;
    }
    case 12: {
      std::string answer;
      if (!AskOption(12, "C", "CDV", answer)) return;
      options_.sortOrder = answer;
      ShowQuestionAnswer(Row(12), Mess(answer == "D" ? 40 : answer == "V" ? 41 : 39));
      break;
    }
    default: AskKinds(); break;
  }
  // Esc leaves the options screen from every question, and never for the report viewer.
  if (state_.exitKey == Shared().keyF10) state_.reportCancelled = true;
}

// A question answered without input passes the key of the one before on; Up and Home onto
// the first question, and End onto the last, would come back to it for ever: there they
// go on as Down (the first) and Up (the last).
void CheckRegister::PassOn(int question) {
  const SharedState& s = Shared();
  if (question == 1 && (state_.exitKey == s.keyUp || state_.exitKey == s.keyHome))
    state_.exitKey = "";
  if (question == 13 && state_.exitKey == s.keyEnd) state_.exitKey = s.keyUp;
}

void CheckRegister::AskBank() {
  // Leaves out the placeholder at element 0, so choices run from 1 to count and index the list
  // directly.
  int count = static_cast<int>(bankList_.size()) - 1;
  int choice = 1;
  // A single bank is taken without opening the window; the key that led here is passed on, so the
  // user keeps moving in the same direction.
  if (count == 1) {
    PassOn(1);
  } else {
    int row = 0, col = 40;
    std::string style;
    SPOPTWIN(row, col, Mess(8), count, bankList_, style, choice);
    // The window reports leaving as choice 0. It is turned into F10, which AskQuestion treats as
    // cancelling; a real choice counts as Enter.
    state_.exitKey = choice == 0 ? Shared().keyF10 : "";
    if (choice == 0) return;
  }
  const std::string& bank = bankList_[static_cast<std::size_t>(choice)];
  options_.registerBank = bank.substr(0, 6);
  // An account with an empty name leaves just seven characters, and the bank name then stays
  // empty.
  options_.registerBankName = bank.size() > 7 ? bank.substr(7) : "";
  ShowQuestionAnswer(Row(1), Mess(9) + options_.registerBankName);
}

// With one division (one profit centre) the question takes it and passes the key on.
void CheckRegister::AskDivision() {
  DivisionChoiceField(state_, {Row(2), AnswerColumn(2), Prompt(2), Mess(10), Mess(11), Mess(12), kBoxRow},
                      divisions_, options_.divisionChoice);
}

void CheckRegister::AskProfitCenter() {
  // The list is built anew each time from the division chosen in question 2, so going back and
  // changing the division changes the profit centers offered.
  DivisionChoiceField(state_, {Row(3), AnswerColumn(3), Prompt(3), Mess(13), Mess(11), Mess(14), kBoxRow},
                      ReportProfitCenterList(options_.divisionChoice), options_.profitCenterChoice);
}

void CheckRegister::AskDate(bool start) {
  const SharedState& s = Shared();
  const int q = start ? 4 : 5;
  for (;;) {
    // Each round starts again from the accounting date, also after a refusal.
    std::string date = s.accountingDate;
    SPDATE(Row(q), AnswerColumn(q), 1, 1, state_.exitKey, date);
    if (state_.exitKey == s.keyF10) return;
    // The period belonging to the date is taken from the shared state right after SPDATE, before
    // another entry can replace it.
    const std::int16_t period = s.enteredPeriod;
    int refusal = 0;
    // Periods 1 to 12 lie in last year, 13 to 24 in this year and those above 24 in next year.
    // Period 14 therefore needs no test here, while period 3 is refused unless last year is set
    // up.
    if (start && period < 13 && !yearSetUp_[1]) refusal = 15;
    if (start && period > 24 && !yearSetUp_[3]) refusal = 16;
    // Both dates may be the same, which gives a register of one day.
    if (!start && date < options_.startDate) refusal = 18;
    if (refusal != 0) {
      platform::Beep();
      SPSPACE(Mess(refusal), 24, s.promptColor);
      continue;
    }
    (start ? options_.startDate : options_.endDate) = date;
    (start ? options_.startPeriod : options_.endPeriod) = period;
    ShowQuestionAnswer(Row(q), Mess(start ? 17 : 19) + FormatDisplayDate(date) + ".");
    return;
  }
}

void CheckRegister::AskRange(bool start) {
  const bool payroll = options_.payrollMode;
  // One description serves vendors and employees, start and stop; the mode and the bound just
  // choose messages, files and screen rows.
  VendorQuestion q;
  q.row = Row(start ? 6 : 7);
  q.answerColumn = AnswerColumn(start ? 6 : 7);
  q.boxRow = kBoxRow;
  q.hint = Mess(payroll ? (start ? 45 : 48) : (start ? 20 : 25));
  q.answer = Mess(payroll ? (start ? 47 : 49) : (start ? 24 : 26));
  q.codeHeading = Mess(21);
  q.descHeading = Mess(22);
  q.searchPrompt = Mess(payroll ? 46 : 23);
  q.stopNotBelowStart = false;
  // Without payroll the file and caller fields keep the defaults of VendorQuestion.
  if (payroll) {
    q.indexFile = kEmployeeIndexFile;
    q.masterFile = kEmployeeFile;
    q.callerType = "PR";
  }
  if (start) {
    StartVendorField(state_, q);
  } else {
    StopVendorField(state_, q);
    // The whole range holds only if both bounds were left at their defaults. SelectRegisterLine
    // then skips the code test, and AskKinds asks its question only in that case.
    options_.wholeRange = state_.range.startDefaulted && state_.range.stopDefaulted;
  }
  options_.startCode = state_.range.startCode;
  options_.stopCode = state_.range.stopCode;
}

void CheckRegister::AskCheckNumber(bool start) {
  const int q = start ? 8 : 9;
  ShowHint(Mess(start ? 27 : 30));
  // The end starts out as the start number, so Enter alone registers a single check; clearing the
  // field leaves the end open.
  std::string value = start ? "" : records::Trim(options_.startCheck);
  SPINPUT(Row(q), AnswerColumn(q), 6, 0, 1, 0, 0, -1, 6, state_.exitKey, value);
  ClearHint();
  if (state_.exitKey == Shared().keyF10) return;
  // An empty entry becomes six blanks, which SelectRegisterLine takes as no bound; "99" becomes "
  // 99", in line with the alignment it compares by.
  const std::string number = records::Trim(value);
  (start ? options_.startCheck : options_.endCheck) = RightJustify(number, 6);
  ShowQuestionAnswer(Row(q), number.empty() ? Mess(start ? 29 : 32)
                                            : Mess(start ? 28 : 31) + number + "'.");
}

void CheckRegister::AskManual() {
  for (;;) {
    std::string value = "Y";
    SPINPUT(Row(10), AnswerColumn(10), 1, 1, 0, 0, 0, -1, 1, state_.exitKey, value);
    if (state_.exitKey == Shared().keyF10) return;
    value = records::Trim(value);
    // 1 and 0 are accepted for Y and N; another answer starts the question again with "Y".
    if (value == "1") value = "Y";
    if (value == "0") value = "N";
    if (value != "Y" && value != "N") continue;
    options_.printManual = value;
    ShowQuestionAnswer(Row(10), Mess(value == "Y" ? 33 : 34));
    return;
  }
}

// A one-letter option of the prompt that allowed holds; false after F10.
bool CheckRegister::AskOption(int question, const std::string& start, const std::string& allowed,
                              std::string& answer) {
  for (;;) {
    answer = start;
    SPINPUT(Row(question), AnswerColumn(question), 1, 1, 0, 0, 0, -1, 1, state_.exitKey, answer);
    if (state_.exitKey == Shared().keyF10) return false;
    answer = records::Trim(answer);
    // The length is tested too because find alone would accept an empty answer, at position 0, and
    // a run of letters such as "CD" in "CDV".
    if (answer.size() == 1 && allowed.find(answer) != std::string::npos) return true;
  }
}

void CheckRegister::AskKinds() {
  const bool payroll = options_.payrollMode;
  // A range of codes belongs to one sort of payee, so the kind is fixed by the mode and nothing is
  // asked. PassOn keeps the key from leading straight back to this question.
  if (!options_.wholeRange) {
    PassOn(13);
    // SelectRegisterLine tests just for "A"; "E" and "V" both mean the journal of the mode, and
    // the letter decides the text shown.
    options_.checkKinds = payroll ? "E" : "V";
    ShowQuestionAnswer(Row(13), Mess(payroll ? 43 : 44));
    return;
  }
  std::string answer;
  // On F10 the earlier kind stays, and AskQuestion sees the key after the return and cancels the
  // report.
  if (!AskOption(13, "A", payroll ? "AE" : "AV", answer)) return;
  options_.checkKinds = answer;
  ShowQuestionAnswer(Row(13), Mess(answer == "A" ? 42 : answer == "E" ? 43 : 44));
}
