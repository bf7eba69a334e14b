// The start and stop vendor questions.
#include "reports/frame/vendor_range.h"

#include <algorithm>
#include <cstdint>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/index_stepping.h"
#include "lib/lookup/code_field.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "reports/frame/question_loop.h"
#include "platform/files/record_files.h"
#include "records/vendor_records.h"

namespace {

// Asks for the first and the last vendor of a report range and leaves the answers in state.range.
// Each question loops: VendorCodeField describes the lookup, SPSCROLL runs it, and the returned
// code is accepted, defaulted by stepping through the index, or refused with a beep. The start
// question has to run first, because the stop question reads its code, positions and flags.
// AskRangeVendor fills a VendorQuestion from a program's messages and calls one of the two.
void DrawBox(int boxRow) {
  Color(Shared().textColor);
  PrintAt(boxRow, 25, "[" + std::string(30, ' ') + "]");
}

// Clears 32 columns, the two brackets and the 30 blanks between them, so nothing of DrawBox stays
// behind.
void BlankBox(int boxRow) {
  Color(Shared().textColor);
  PrintAt(boxRow, 25, std::string(32, ' '));
}

// The code field of either question; exitKey and the positions come back in field.
CodeFieldArgs VendorCodeField(const ReportState& state, const VendorQuestion& q) {
  CodeFieldArgs f;
  f.keyLen = 6;
  f.dataLen = 0;
  f.indexFile = static_cast<std::int16_t>(q.indexFile);
  f.firstEntry1 = 1;
  f.firstEntry2 = 1;
  f.lastEntry1 = state.indexEntryCount;
  // The second entry range runs from 1 to 0 and is therefore empty, in step with windowCount2
  // being 0.
  f.lastEntry2 = 0;
  f.row = static_cast<std::int16_t>(q.row);
  f.col = static_cast<std::int16_t>(q.answerColumn);
  f.displayWidth = 6;
  f.upperCase = 1;
  f.numeric = 0;
  f.allowBlank = 1;
  f.dataFile = static_cast<std::int16_t>(q.masterFile);
  f.descOffset = 6;
  f.descWidth = 30;
  f.descRow = static_cast<std::int16_t>(q.boxRow);
  // One column right of the bracket that DrawBox puts at 25, so the 30 description characters
  // exactly fill the box.
  f.descCol = 26;
  f.callerType = q.callerType;
  f.windowCount1 = state.indexEntryCount;
  f.windowCount2 = 0;
  f.codeHeading = q.codeHeading;
  f.descHeading = q.descHeading;
  f.searchPrompt = q.searchPrompt;
  return f;
}

void ShowRangeAnswer(const VendorQuestion& q, const std::string& code) {
  std::string shown = code;
  // For an all-blank code find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased. "AB12  " is shown as AB12 between the quotes.
  shown.erase(shown.find_last_not_of(' ') + 1);
  ShowQuestionAnswer(q.row, q.answer + shown + "'.");
}

// The code of a master record: its first 6 characters ("*@*@*@" when deleted).
std::string MasterCode(int file, std::int16_t record) {
  std::string bytes;
  platform::GetRecord(file, record, bytes);
  return LeftJustify(bytes.substr(0, 6), 6);
}

bool Deleted(const std::string& code) { return code == records::kDeletedVendorCode; }

// Stepping forward from before the first entry to the first live vendor; false at the end
// of the index.
bool FirstLiveVendor(const ReportState& state, const VendorQuestion& q, std::string& code,
                     std::array<float, 2>& positions) {
  IndexArea area = FirstIndexArea(q.indexFile);
  positions = {0, 0};
  for (;;) {
    std::int16_t found1 = 0, found2 = 0, record = 0;
    std::string key;
    SPLOWKEY(area, 1, 1, state.indexEntryCount, 0, found1, found2, positions[0], positions[1],
             record, key);
    // Both flags at zero mean that no entry is left. Otherwise positions has moved on, which is
    // why the continues below cannot meet the same entry again.
    if (found1 == 0 && found2 == 0) return false;
    std::string found = MasterCode(q.masterFile, record);
    if (Deleted(found)) continue;
    // An entry whose key differs from the code in its master record is passed over when the
    // question demands a match.
    if (q.codeMustMatchKey && found != LeftJustify(key, 6)) continue;
    code = found;
    return true;
  }
}

// Stepping back from behind the last entry to the last live vendor (not below startCode
// unless the question allows it); false when there is none.
bool LastLiveVendor(const ReportState& state, const VendorQuestion& q, std::string& code,
                    std::array<float, 2>& positions) {
  IndexArea area = FirstIndexArea(q.indexFile);
  // One past the last entry, so the first step back lands on it: with 40 entries the walk starts
  // at 41.
  positions = {static_cast<float>(state.indexEntryCount) + 1, 0};
  for (;;) {
    std::int16_t found1 = 0, found2 = 0, record = 0;
    std::string key;
    SPHIGKEY(area, 1, 1, state.indexEntryCount, 0, found1, found2, positions[0], positions[1],
             record, key);
    if (found1 == 0 && found2 == 0) return false;
    std::string found = MasterCode(q.masterFile, record);
    if (Deleted(found)) continue;
    // Codes fall as the walk steps back, so once a live vendor lies below the start code no later
    // one can qualify and the search ends.
    if (q.stopNotBelowStart && CompareKeys(found, state.range.startCode) < 0) return false;
    code = found;
    return true;
  }
}

}  // namespace

void StartVendorField(ReportState& state, const VendorQuestion& q) {
  VendorRange& range = state.range;
  ShowHint(q.hint);
  // Reset before asking, so that after F10 startAnswered is false even if an earlier round had an
  // answer. startCode itself keeps its earlier value then.
  range.startDefaulted = false;
  range.startMissing = false;
  range.startAnswered = false;
  range.startPositions = {0, 0};
  DrawBox(q.boxRow);
  std::string code;
  std::array<float, 2> positions{};
  for (;;) {
    state.exitKey = "";
    CodeFieldArgs f = VendorCodeField(state, q);
    f.code = q.offeredCode;
    SPSCROLL(f);
    BlankBox(q.boxRow);
    state.exitKey = f.exitKey;
    code = LeftJustify(f.code, 6);
    // Tested before the blank code, since leaving with F10 on an empty field must cancel and not
    // select the default vendor.
    if (state.exitKey == Shared().keyF10) {
      state.reportCancelled = true;
      break;
    }
    if (IsBlankKey(code)) {
      range.startDefaulted = true;
      if (!FirstLiveVendor(state, q, code, positions)) {
        range.startMissing = true;
        code = "";
      }
      break;
    }
    // A code without a record number, or one whose record is deleted, falls through to the beep
    // and the field is offered again.
    if (f.recordNumber >= 1) {
      if (!Deleted(MasterCode(q.masterFile, f.recordNumber))) {
        positions = {f.position1, f.position2};
        break;
      }
    }
    platform::Beep();
    DrawBox(q.boxRow);
  }
  // Code, positions and the answered flag are stored together, and only for a question that was
  // not cancelled.
  if (!state.reportCancelled) {
    range.startCode = code;
    range.startPositions = positions;
    range.startAnswered = true;
    ShowRangeAnswer(q, code);
  }
  ClearHint();
}

void StopVendorField(ReportState& state, const VendorQuestion& q) {
  VendorRange& range = state.range;
  ShowHint(q.hint);
  range.stopMissing = false;
  range.stopAnswered = false;
  range.stopDefaulted = false;
  DrawBox(q.boxRow);
  std::string code;
  std::array<float, 2> positions{};
  for (;;) {
    state.exitKey = "";
    CodeFieldArgs f = VendorCodeField(state, q);
    // The lookup never moves before the start vendor.
    f.firstEntry1 = static_cast<std::int16_t>(std::max(1.0f, range.startPositions[0]));
    // Positions count from 1 here, while an unset start position is 0; start positions {12, 0}
    // give first entries 12 and 1.
    f.firstEntry2 = static_cast<std::int16_t>(std::max(1.0f, range.startPositions[1]));
    f.position1 = static_cast<float>(state.indexEntryCount) + 1;
    f.position2 = 1;
    // The start code is offered again, which makes a one-vendor range quick to enter. After a
    // defaulted start the field stays empty, so Enter takes the last vendor.
    f.code = range.startDefaulted ? "" : range.startCode;
    SPSCROLL(f);
    BlankBox(q.boxRow);
    state.exitKey = f.exitKey;
    code = LeftJustify(f.code, 6);
    if (state.exitKey == Shared().keyF10) {
      state.reportCancelled = true;
      break;
    }
    if (IsBlankKey(code)) {
      range.stopDefaulted = true;
      // With no live start vendor the index is not searched again: the stop is marked missing too
      // and its code is left empty.
      if (range.startMissing || !LastLiveVendor(state, q, code, positions)) {
        range.stopMissing = true;
        code = "";
      }
      break;
    }
    if (f.recordNumber >= 1) {
      // An equal code passes, so start and stop may be the same vendor. With start "000200", a
      // stop of "000150" compares below zero and is refused.
      const bool ordered = !q.stopNotBelowStart || CompareKeys(code, range.startCode) >= 0;
      if (!Deleted(MasterCode(q.masterFile, f.recordNumber)) && ordered) {
        positions = {f.position1, f.position2};
        break;
      }
    }
    platform::Beep();
    DrawBox(q.boxRow);
  }
  if (!state.reportCancelled) {
    range.stopCode = code;
    range.stopPositions = positions;
    range.stopAnswered = true;
    ShowRangeAnswer(q, code);
  }
  ClearHint();
}

void AskRangeVendor(ReportState& state, const ProgramFrame& frame,
                    const VendorQuestionMessages& texts, bool start,
                    const VendorQuestionPlace& place) {
  // The files, callerType, stopNotBelowStart and offeredCode keep their defaults here. A program
  // that needs others has to fill a VendorQuestion itself.
  VendorQuestion question;
  question.row = place.row;
  question.answerColumn = place.answerColumn;
  question.boxRow = place.boxRow;
  question.hint = frame.Message(start ? texts.startHint : texts.stopHint);
  question.answer = frame.Message(start ? texts.startAnswer : texts.stopAnswer);
  question.codeHeading = frame.Message(texts.codeHeading);
  question.descHeading = frame.Message(texts.descHeading);
  question.searchPrompt = frame.Message(texts.searchPrompt);
  question.codeMustMatchKey = place.codeMustMatchKey;
  if (start)
    StartVendorField(state, question);
  else
    StopVendorField(state, question);
}
