// QCHK's nine questions: bank, check start and stop date, start and stop check number,
// start and stop vendor, reprint printed checks, print manual checks.
#include "checks/QCHK/check_printing.h"

#include <cmath>

#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/vendor_range.h"

namespace {

// Screen rows of questions 1 to 9 (the options screen leaves rows 6 and 11 empty).
constexpr int kQuestionRows[10] = {0, 3, 4, 5, 7, 8, 9, 10, 12, 13};
constexpr int kMessageRow = 18;
constexpr int kBoxRow = 20;
// The tilde lies above the digits, the blank and the letters in ASCII, so as an upper limit in a
// text comparison this value comes after every check number made of digits.
constexpr const char* kLastCheckOnFile = "~~~~~~";

// An empty text counts as blank too.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Finds the question's row, then its answer column, whose list starts at screen row 2: question 4
// stands on row 7 and uses element 5. Each branch stores its own answer and leaves the key that
// ended the entry in state_.exitKey.
void CheckPrintingProgram::AskQuestion(int question) {
  const int row = kQuestionRows[question];
  const int col = state_.answerColumns[static_cast<std::size_t>(row - 2)];
  // Cleared first because a branch may set no key: with a single bank AskBank asks nothing, and
  // the key of the question before would still stand.
  state_.exitKey.clear();
  ShowPrompt(row);
  switch (question) {
    case 1: AskBank(row, col); break;
    case 2: AskStartDate(row, col); break;
    case 3: AskStopDate(row, col); break;
    case 4: AskStartCheck(row, col); break;
    case 5: AskStopCheck(row, col); break;
    case 6:
    case 7:
      // Both ends of the vendor range use the same call; the flag is true for the start vendor and
      // false for the stop vendor.
      AskRangeVendor(state_, frame_, {15, 20, 19, 21, 16, 17, 18}, question == 6,
                     {row, col, kBoxRow, false});
      break;
    case 8: AskYesNo(row, col, reprintPrinted_, 22, 23); break;
    case 9: AskYesNo(row, col, printManual_, 24, 25); break;
  }
  // Also reached after F10, so the hints of the check number questions do not stay on the screen.
  ClearHint();
}

void CheckPrintingProgram::ShowPrompt(int row) {
  Color(Shared().textColor);
  PrintAt(row, 5, LeftJustify(state_.prompts[static_cast<std::size_t>(row - 2)] + "?", 46));
}

void CheckPrintingProgram::ShowAnswer(int row, const std::string& answer) {
  ClearHint();
  ShowQuestionAnswer(row, answer);
}

// A single bank is taken without asking. Otherwise the window offers account and name of each, and
// the choice becomes an index into banks_.
void CheckPrintingProgram::AskBank(int row, int col) {
  if (banks_.size() == 1) {
    bank_ = 0;
  } else {
    // Element 0 is a filler, so option 1 is banks_[0] and the index is the choice less 1.
    std::vector<std::string> options{""};
    for (const CheckBank& b : banks_) options.push_back(b.account + " " + b.name);
    int winRow = row + 1, winCol = col, count = static_cast<int>(banks_.size());
    // A negative bank_ means that none has been chosen yet; the window then starts on the first
    // bank, otherwise on the earlier choice.
    int choice = bank_ >= 0 ? bank_ + 1 : 1;
    std::string style;
    SPOPTWIN(winRow, winCol, Mess(4), count, options, style, choice);
    // Without a choice the earlier bank and its last check number stay as they were.
    if (choice == 0) {
      state_.exitKey = style;
      return;
    }
    bank_ = choice - 1;
    state_.exitKey = style;
  }
  ShowAnswer(row, Mess(5) + banks_[static_cast<std::size_t>(bank_)].name + "'.");
  // Must follow every choice of a bank: questions 4 and 5 show the number read here.
  ReadLastCheckNumber();
}

void CheckPrintingProgram::AskStartDate(int row, int col) {
  std::string date = Shared().accountingDate;
  SPDATE(row, col, 1, 1, state_.exitKey, date);
  if (state_.exitKey == Shared().keyF10) return;
  firstCheckDate_ = date;
  // Taken along with the date, because the stop date's entry uses the same shared field.
  firstCheckPeriod_ = Shared().enteredPeriod;
  ShowAnswer(row, Mess(6) + FormatDisplayDate(date) + ".");
}

void CheckPrintingProgram::AskStopDate(int row, int col) {
  for (;;) {
    // Proposes the start date, so accepting it gives a range of one day.
    std::string date = firstCheckDate_;
    SPDATE(row, col, 1, 1, state_.exitKey, date);
    if (state_.exitKey == Shared().keyF10) return;
    // Only an earlier date is refused; the same day passes. After the message the entry begins
    // again from the start date.
    if (date < firstCheckDate_) {
      SPSPACE(Mess(7), kMessageRow, Shared().promptColor);
      continue;
    }
    lastCheckDate_ = date;
    lastCheckPeriod_ = Shared().enteredPeriod;
    ShowAnswer(row, Mess(8) + FormatDisplayDate(date) + ".");
    return;
  }
}

// The last check number used of the bank's slot; a blank slot keeps the number shown before.
void CheckPrintingProgram::ReadLastCheckNumber() {
  std::string control;
  platform::GetRecord(kVendorFile, 1, control);
  records::VendorControlRecord c = records::VendorControlRecord::Decode(control);
  const int slot = banks_[static_cast<std::size_t>(bank_)].slot;
  if (c.CheckSlotBlank(slot)) return;
  // Rounds to the nearest whole number, as the stored value may be slightly off: 1233.9998 gives
  // 1234.
  const double value = std::floor(static_cast<double>(c.lastCheckNumbers[static_cast<std::size_t>(slot - 1)]) + 0.5);
  // Outside 1 to 999998 the number becomes 1, which keeps it within the six places of a check
  // number: 999998 stays, 999999 gives 1.
  lastNumberUsed_ = value < 1 || value >= 999999 ? 1 : static_cast<int>(value);
}

void CheckPrintingProgram::AskStartCheck(int row, int col) {
  ShowHint(Mess(9) + NumberText(static_cast<double>(lastNumberUsed_)) + ".");
  std::string number;
  SPINPUT(row, col, 6, 1, 0, 0, 0, -1, 6, state_.exitKey, number);
  if (state_.exitKey == Shared().keyF10) return;
  // Right-justified like the numbers in the batch records, so that text order is number order:
  // "1234" is kept with two blanks in front and sorts below "12345" with one.
  firstCheckNumber_ = RightJustify(records::Trim(number), 6);
  ShowAnswer(row, Val(firstCheckNumber_) > 0 ? Mess(10) + records::Trim(firstCheckNumber_) + "'."
                                              : Mess(11));
}

void CheckPrintingProgram::AskStopCheck(int row, int col) {
  ShowHint(Mess(12));
  std::string number = records::Trim(lastCheckNumber_);
  // The mark for no upper limit is shown as an empty field. It is not blank, so the next test does
  // not put the last number used in its place.
  if (lastCheckNumber_ == kLastCheckOnFile) number.clear();
  if (Blank(lastCheckNumber_)) number = NumberText(static_cast<double>(lastNumberUsed_)).substr(1);
  SPINPUT(row, col, 6, 1, 0, 0, 0, -1, 6, state_.exitKey, number);
  if (state_.exitKey == Shared().keyF10) return;
  // Zero or an empty field means no upper limit and is stored as the tildes.
  if (Val(number) > 0) {
    lastCheckNumber_ = RightJustify(records::Trim(number), 6);
    ShowAnswer(row, Mess(13) + records::Trim(lastCheckNumber_) + "'.");
  } else {
    lastCheckNumber_ = kLastCheckOnFile;
    ShowAnswer(row, Mess(14));
  }
}

// Stores Y or N in the caller's answer. The field starts at N on every visit, even after an
// earlier Y, and F10 leaves the stored answer alone.
void CheckPrintingProgram::AskYesNo(int row, int col, std::string& answer, int yesMessage,
                                    int noMessage) {
  for (;;) {
    std::string value = "N";
    SPINPUT(row, col, 1, 1, 0, 0, 0, -1, 1, state_.exitKey, value);
    if (state_.exitKey == Shared().keyF10) return;
    // The digits 0 and 1 are taken as N and Y before the test, so the stored answer is always one
    // of the two letters.
    if (value == "0") value = "N";
    if (value == "1") value = "Y";
    if (value != "Y" && value != "N") continue;
    answer = value;
    ShowAnswer(row, Mess(answer == "Y" ? yesMessage : noMessage));
    return;
  }
}
