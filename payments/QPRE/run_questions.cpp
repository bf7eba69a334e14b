// QPRE's vendor range, currency and run questions (due date, check date, check number).
#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/lookup/code_field.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "payments/QPRE/messages.h"
#include "payments/QPRE/preparation_program.h"
#include "platform/speaker/speaker.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"

namespace qpre {
namespace {

// Row 23 cleared and the question from col; row 24 the hint, centred.
void Ask(int col, const std::string& question, const std::string& hint) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  // The whole row is blanked so that nothing of a longer question or of the last vendor's name
  // stays behind the new one.
  PrintAt(23, 1, std::string(79, ' '));
  PrintAt(23, col, question);
  ShowMessageLine(24, 1, "");
  PrintAt(24, 1, CenterText(hint));
}

// Sets up the code field of both ends of the range. Blank must be allowed, as it stands for the
// first or the last vendor. The name appears on the same row, 9 columns on: the 6 of the code and
// 3 blanks.
CodeFieldArgs VendorField(std::int16_t vendorCount, int col, const std::string& code) {
  CodeFieldArgs f;
  f.keyLen = 6;
  f.indexFile = kVendorIndexFile;
  f.lastEntry1 = vendorCount;
  f.row = 23;
  f.col = col;
  f.displayWidth = 6;
  f.upperCase = 1;
  f.allowBlank = 1;
  f.dataFile = kVendorFile;
  f.descOffset = 6;
  f.descWidth = 30;
  f.descRow = 23;
  f.descCol = col + 9;
  f.callerType = "AP";
  f.windowCount1 = vendorCount;
  f.code = LeftJustify(code, 6);
  return f;
}

// Only "Y" is a yes, so any other answer sends the caller back.
bool YesTo(const std::string& question) {
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(question, 24, col, 1, answer, Shared().promptColor);
  return answer == "Y";
}

}  // namespace

// Walks the index from one end and returns the first usable code, padded to 6, or an empty string
// when there is none. The result depends on the index being in key order.
std::string PreparationProgram::FirstOrLastVendor(bool last) const {
  IndexArea index = FirstIndexArea(kVendorIndexFile);
  std::string found;
  for (std::int32_t i = 1; i <= vendorCount_; ++i) {
    // With 5 entries the search for the last vendor reads 5, 4, 3 and so on, the other 1, 2, 3.
    IndexEntry e = ReadIndexEntry(index, last ? vendorCount_ - i + 1 : i);
    std::string code = LeftJustify(e.key, 6);
    if (!e.Live() || code == records::kDeletedVendorCode) continue;
    // Going backwards the codes fall, so once one lies below the start of the range no later one
    // can fit. The ending vendor therefore depends on the starting one being set first.
    if (last && CompareKeys(code, LeftJustify(range_.startCode, 6)) < 0) break;
    return code;
  }
  return found;
}

// The code of an earlier round is offered again. F10 is the one way out with false; an index
// without a live vendor shows a message and asks again.
bool PreparationProgram::AskStartingVendor() {
  const SharedState& s = Shared();
  for (;;) {
    Ask(4, M(msg::kEnterStartingVendor), M(msg::kFirstVendorHint));
    CodeFieldArgs f = VendorField(vendorCount_, 4 + static_cast<int>(M(msg::kEnterStartingVendor).size()),
                                  range_.startCode);
    SPSCROLL(f);
    if (f.exitKey == s.keyF10) return false;
    std::string code = records::TrimRight(f.code).empty() ? FirstOrLastVendor(false) : f.code;
    if (code.empty()) {
      SPSPACE(M(msg::kNoVendors), 24, s.promptColor);
      continue;
    }
    range_.startCode = LeftJustify(code, 6);
    Color(s.textColor, s.backgroundColor);
    PrintAt(4, 5, range_.startCode);
    return true;
  }
}

bool PreparationProgram::AskEndingVendor() {
  const SharedState& s = Shared();
  for (;;) {
    Ask(5, M(msg::kEnterEndingVendor), M(msg::kLastVendorHint));
    CodeFieldArgs f = VendorField(vendorCount_, 5 + static_cast<int>(M(msg::kEnterEndingVendor).size()),
                                  range_.endCode);
    SPSCROLL(f);
    if (f.exitKey == s.keyF10) return false;
    std::string code = records::TrimRight(f.code).empty() ? FirstOrLastVendor(true) : f.code;
    // Equal codes pass, which selects a single vendor. An empty code means that no live vendor
    // lies at or after the start.
    if (code.empty() || CompareKeys(LeftJustify(code, 6), range_.startCode) < 0) {
      SPSPACE(M(msg::kEndingBeforeStarting), 24, s.promptColor);
      continue;
    }
    range_.endCode = LeftJustify(code, 6);
    Color(s.textColor, s.backgroundColor);
    PrintAt(4, 18, range_.endCode);
    PrintAt(23, 1, std::string(79, ' '));
    return true;
  }
}

bool PreparationProgram::AskCurrency() {
  const SharedState& s = Shared();
  const std::string& hint = M(msg::kCurrencyHint);
  // The country's currency is proposed, with "B" turned into the "P" the user sees.
  std::string value = s.countryCode == "B" ? "P" : s.countryCode;
  for (;;) {
    ShowMessageLine(24, 1, "");
    PrintAt(24, 1, CenterText(hint));
    std::string key;
    SPINPUT(4, 28, 1, 1, 0, 0, 0, 0, 14, key, value);
    if (key == s.keyF10) return false;
    // "P" is how the pound shows; it is stored as "B".
    std::string letter = value == "P" ? "B" : records::TrimRight(value);
    // The letter must be one of the hint's options, and its place there is also the offset of the
    // name shown from kAllCurrencies. The hint and those four messages must keep the same order.
    int option = letter.size() == 1 ? FindBracketOption(hint, letter, 1) : 0;
    if (option < 1 || option > 4) {
      platform::Beep();
      continue;
    }
    range_.currency = letter;
    Color(s.textColor, s.backgroundColor);
    PrintAt(4, 28, M(msg::kAllCurrencies + option - 1));
    ShowMessageLine(24, 1, "");
    return true;
  }
}

bool PreparationProgram::AskCheckDate() {
  const SharedState& s = Shared();
  for (;;) {
    std::string key;
    SPDATE(4, 55, 1, 1, key, limits_.checkDate);
    if (key == s.keyF10) return false;
    // The dates are yymmdd strings, so comparing text compares dates. Closed through 970331
    // refuses a check date of 970331 and accepts 970401. A blank closing date refuses nothing.
    if (records::TrimRight(closedThrough_) != "" && closedThrough_ >= limits_.checkDate) {
      SPSPACE(M(msg::kPeriodsPriorTo) + FormatDisplayDate(closedThrough_) + M(msg::kAreClosed), 24,
              s.promptColor);
      continue;
    }
    // The period is read after the date entry and goes into run_ only once the date is accepted,
    // so a refused date leaves the period of the run alone.
    int period = Shared().enteredPeriod;
    if (s.currentPeriod != period && !YesTo(M(msg::kNotInCurrentPeriod))) continue;
    run_.period = period;
    return true;
  }
}

// Leaves checkEntry_ as either "NEXT #" or the entry right-justified to 6, such as "   123";
// PrintReport tells the two cases apart by that exact text.
bool PreparationProgram::AskCheckNumber() {
  const SharedState& s = Shared();
  ShowMessageLine(24, 1, "");
  Color(s.textColor + 16, s.backgroundColor);
  PrintAt(24, 1, CenterText(M(msg::kNextNumberHint)));
  std::string key, value = checkEntry_ == "NEXT #" ? "" : records::Trim(checkEntry_);
  SPINPUT(4, 69, 6, 1, 0, 0, 0, 0, 6, key, value);
  ShowMessageLine(24, 1, "");
  std::string entry = RightJustify(records::Trim(value), 6);
  // The test comes after the justifying, so END is recognised wherever it was typed in the field.
  // It leaves checkEntry_ unchanged, as F10 does.
  if (key == s.keyF10 || entry == "   END") return false;
  if (records::Trim(value).empty()) {
    checkEntry_ = "NEXT #";
    Color(s.textColor + 16, s.backgroundColor);
    PrintAt(4, 69, LeftJustify(M(msg::kNextNumber), 6));
  } else {
    checkEntry_ = entry;
    Color(s.textColor, s.backgroundColor);
    PrintAt(4, 69, entry);
  }
  Color(s.textColor, s.backgroundColor);
  return true;
}

bool PreparationProgram::AskRunQuestions() {
  std::string key;
  SPDATE(4, 44, 1, 1, key, limits_.dueLimit);
  // The questions run from left to right and stop at the first exit. What was answered stays in
  // limits_ and checkEntry_ and is offered the next time.
  if (key == Shared().keyF10 || !AskCheckDate() || !AskCheckNumber()) return false;
  return YesTo(M(msg::kAreTheAboveCorrect));
}

}  // namespace qpre
