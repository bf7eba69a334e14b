// SPSCROLL: edit, look up, step with F3 and F4, browse with F5, and the Enter rules.
#include "lib/lookup/code_field.h"

#include <optional>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/index_stepping.h"
#include "lib/index/key_search.h"
#include "lib/input/field_editor.h"
#include "lib/lookup/index_lists.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"

namespace {

// Edits one code in a loop and acts on the key that ended the edit: F5 opens the window, F3 and F4
// step, and Enter or another key looks the code up in two index lists. The methods work on the
// caller's CodeFieldArgs, where Lookup, Browse and Step leave the code, list positions, record
// number and found flags for the next pass. SPLOWKEY moves to the next higher code and SPHIGKEY to
// the next lower one. A pass that does not end the field returns to editing with the code then in
// place.
enum class RunOff { None, Previous, Next };

void TwoBeeps() {
  platform::Beep();
  platform::Beep();
}

class CodeField {
 public:
  // Both areas are worked out once from the sign of indexFile and the lengths, so those must be
  // set before construction. The object keeps a reference to f and writes its results there.
  explicit CodeField(CodeFieldArgs& f)
      : f_(f),
        area1_(ListOneArea(f.indexFile, f.keyLen, f.dataLen)),
        area2_(ListTwoArea(f.indexFile, f.keyLen, f.dataLen)),
        maintenance_(IsMaintenanceCaller(f.callerType)) {}
  void Run();

 private:
  bool Blank() const { return IsBlankKey(f_.code); }
  bool HasFile() const { return f_.indexFile != 0; }
  std::string Padded(const std::string& s) const { return LeftJustify(s, f_.keyLen); }
  void ShowCode();
  void ShowCodeAndDescription();
  void Lookup();
  enum class Browsed { Accepted, GoOn, NotOpened };
  Browsed Browse();
  void Step(RunOff direction);
  bool Enter();
  std::optional<IndexEntry> FirstLiveEntry(const IndexArea& area, std::int16_t count,
                                           std::int16_t& entry) const;

  CodeFieldArgs& f_;
  IndexArea area1_, area2_;
  bool maintenance_;
  // Direction of the latest step, set even when that step found a code. It matters only while the
  // field is blank, where it tells running off an end from a fresh start.
  RunOff runOff_ = RunOff::None;
};

void CodeField::ShowCode() { PrintAt(f_.row, f_.col, Padded(f_.code)); }

void CodeField::ShowCodeAndDescription() {
  // Without a record or a master file nothing is drawn, not even the code.
  if (f_.recordNumber < 1 || f_.dataFile == 0) return;
  std::string master;
  platform::GetRecord(f_.dataFile, f_.recordNumber, master);
  ShowCode();
  // The offset counts from 0: offset 6 with width 30 takes bytes 7 to 36. A record that ends
  // before the offset gives blanks, which wipe the previous description, and the test keeps substr
  // from throwing.
  std::string desc = f_.descOffset < static_cast<int>(master.size())
                         ? master.substr(f_.descOffset, f_.descWidth)
                         : std::string();
  PrintAt(f_.descRow, f_.descCol, LeftJustify(desc, f_.descWidth));
}

// In place of entry 1 when the search found nothing below the code: the first live entry,
// never a deleted one.
std::optional<IndexEntry> CodeField::FirstLiveEntry(const IndexArea& area, std::int16_t count,
                                                    std::int16_t& entry) const {
  for (std::int16_t i = 1; i <= count; ++i) {
    IndexEntry candidate = ReadIndexEntry(area, i);
    if (candidate.Live()) {
      entry = i;
      return candidate;
    }
  }
  return std::nullopt;
}

// Searches both lists for the padded code; an exact hit in list 1 wins over one in list 2. Without
// a hit the field takes a neighbour but keeps both found flags at 0, so Enter does not accept the
// replacement until it has been looked up itself.
void CodeField::Lookup() {
  f_.found1 = f_.found2 = 0;
  f_.recordNumber = 0;
  f_.position1 = f_.position2 = 0;
  std::string typed = Padded(f_.code);
  std::optional<IndexEntry> candidate1, candidate2;
  auto search = [&](const IndexArea& area, std::int16_t count, std::int16_t& found,
                    float& position) -> std::optional<IndexEntry> {
    std::int16_t entry = 0, record = 0;
    SPEBINRY(area, count, typed, found, entry, record);
    std::optional<IndexEntry> candidate;
    if (entry > 0) candidate = ReadIndexEntry(area, entry);
    else candidate = FirstLiveEntry(area, count, entry);
    position = entry;
    return candidate;
  };
  if (f_.lastEntry1 > 0 && HasFile())
    candidate1 = search(area1_, f_.lastEntry1, f_.found1, f_.position1);
  if (f_.lastEntry2 > 0 && HasFile())
    candidate2 = search(area2_, f_.lastEntry2, f_.found2, f_.position2);

  // Kept before the step below can set the flags again; the beeps and the maintenance rule depend
  // on whether the typed code itself was found.
  bool found = f_.found1 || f_.found2;
  if (f_.found1) {
    f_.code = candidate1->key;
    f_.recordNumber = candidate1->recordPointer;
  } else if (f_.found2) {
    f_.code = candidate2->key;
    f_.recordNumber = candidate2->recordPointer;
  } else {
    // The higher candidate is the nearer one when both lie below the typed code: for "C", with "A"
    // from list 1 and "B" from list 2, "B" is taken.
    const IndexEntry* taken = nullptr;
    if (candidate1 && (!candidate2 || CompareKeys(candidate1->key, candidate2->key) > 0 ||
                       (candidate1->key == typed && !IsBlankKey(typed))))
      taken = &*candidate1;
    else if (candidate2)
      taken = &*candidate2;
    f_.code = taken ? taken->key : "";
    f_.recordNumber = taken ? taken->recordPointer : 0;
    if (taken && CompareKeys(taken->key, typed) < 0) {
      // The nearest lower code: one step on gives the smallest code above the typed one.
      SPLOWKEY(area1_, f_.firstEntry1, f_.firstEntry2, f_.lastEntry1, f_.lastEntry2, f_.found1,
               f_.found2, f_.position1, f_.position2, f_.recordNumber, f_.code);
    }
    // SPLOWKEY reports a neighbour through the same flags. Left set, they would make Enter accept
    // a code the user did not type.
    f_.found1 = f_.found2 = 0;
  }
  if (maintenance_) {
    // The typed code stays; a neighbour's record must not pass for the new code's.
    f_.code = typed;
    if (!found) f_.recordNumber = 0;
  } else {
    ShowCodeAndDescription();
  }
  if (!found) TwoBeeps();
}

// Whether the window's choice was accepted; otherwise exitKey says how the field goes on.
// A window that did not open leaves the field as it was, to be edited again.
CodeField::Browsed CodeField::Browse() {
  const SharedState& s = Shared();
  BrowseWindowArgs w;
  // Copies the shared setup part in one assignment. The fields declared in CodeFieldArgs itself
  // need their own lines below, so a new one that the window uses must be added here.
  static_cast<BrowseWindowSetup&>(w) = f_;
  w.count1 = f_.windowCount1;
  w.count2 = f_.windowCount2;
  w.indexFile = f_.indexFile;
  w.keyLen = f_.keyLen;
  w.dataLen = f_.dataLen;
  w.firstEntry1 = f_.firstEntry1;
  w.firstEntry2 = f_.firstEntry2;
  w.lastEntry1 = f_.lastEntry1;
  w.lastEntry2 = f_.lastEntry2;
  w.dataFile = f_.dataFile;
  w.descOffset = f_.descOffset;
  w.descWidth = f_.descWidth;
  w.upperCase = f_.upperCase;
  w.numeric = f_.numeric;
  w.allowBlank = f_.allowBlank;
  // Acceptance is judged from these flags after the window closes, so an earlier hit of the field
  // must not be carried in.
  w.found1 = 0;
  w.found2 = 0;
  w.position1 = f_.position1;
  w.position2 = f_.position2;
  w.recordNumber = f_.recordNumber;
  w.code = f_.code;
  SPWINDOW(w);
  if (!w.opened) return Browsed::NotOpened;
  f_.windowTop = w.windowTop;
  f_.windowLeft = w.windowLeft;
  f_.windowLines = w.windowLines;
  f_.code = w.code;
  f_.position1 = w.position1;
  f_.position2 = w.position2;
  f_.recordNumber = w.recordNumber;
  f_.found1 = w.found1;
  f_.found2 = w.found2;
  ShowCode();
  bool accepted = f_.found1 || f_.found2;
  // Leaving without a choice becomes F4, which Run then treats as a step to the code after the one
  // the window left. An accepted choice becomes Enter, and F10 stays F10.
  f_.exitKey = w.exitKey == s.keyF10 ? s.keyF10 : (accepted ? "" : s.keyF4);
  return accepted ? Browsed::Accepted : Browsed::GoOn;
}

// F3 steps to the previous code, F4 to the next. A blank field steps in from the end it
// moves away from; stepping on the same way after running off an end (blank) beeps.
void CodeField::Step(RunOff direction) {
  bool back = direction == RunOff::Previous;
  if (Blank() && runOff_ == direction) {
    TwoBeeps();
    return;
  }
  std::string key = Blank() ? "" : Padded(f_.code);
  if (Blank()) {
    // Starts one place outside the list: with entries 1 to 40, F3 starts at 41 and F4 at 0, so
    // that the first step lands on the last or first entry.
    f_.position1 = static_cast<float>(back ? f_.lastEntry1 + 1 : f_.firstEntry1 - 1);
    f_.position2 = static_cast<float>(back ? f_.lastEntry2 + 1 : f_.firstEntry2 - 1);
  } else {
    auto place = [&](const IndexArea& area, std::int16_t count, float& position) {
      std::int16_t found = 0, entry = 0, record = 0;
      SPEBINRY(area, count, key, found, entry, record);
      // For a missing code the search gives the entry below it. With "B" at 3, "D" at 4 and "C"
      // typed, F3 must start at 4 to reach "B", while F4 starts at 3 to reach "D". A code found at
      // 3 starts at 3 either way.
      position = static_cast<float>(back && !found ? entry + 1 : entry);
    };
    if (f_.lastEntry1 > 0) place(area1_, f_.lastEntry1, f_.position1);
    if (f_.lastEntry2 > 0) place(area2_, f_.lastEntry2, f_.position2);
  }
  (back ? SPHIGKEY : SPLOWKEY)(area1_, f_.firstEntry1, f_.firstEntry2, f_.lastEntry1,
                               f_.lastEntry2, f_.found1, f_.found2, f_.position1, f_.position2,
                               f_.recordNumber, key);
  f_.code = key;
  if (f_.recordNumber > 0) ShowCodeAndDescription();
  runOff_ = direction;
}

// The Enter rules; true when the field is done.
bool CodeField::Enter() {
  if (f_.found1 || f_.found2) {
    ShowCodeAndDescription();
    return true;
  }
  if (Blank() && f_.allowBlank) return true;
  if (f_.code.find('?') != std::string::npos) return true;
  // recordNumber is already 0 here, set by Lookup for a new code or by Run for a blank one, which
  // tells the caller that the code has no record.
  if (maintenance_) {
    f_.found1 = f_.found2 = 0;
    return true;
  }
  if (!Blank()) return false;  // the neighbour the lookup put in its place is shown now

  // A blank field that must not stay blank: offer a neighbouring code.
  std::string low = f_.code, high;
  std::int16_t found1 = 0, found2 = 0, lowRecord = 0, highRecord = 0;
  SPLOWKEY(area1_, f_.firstEntry1, f_.firstEntry2, f_.lastEntry1, f_.lastEntry2, found1, found2,
           f_.position1, f_.position2, lowRecord, low);
  high = low;
  SPHIGKEY(area1_, f_.firstEntry1, f_.firstEntry2, f_.lastEntry1, f_.lastEntry2, found1, found2,
           f_.position1, f_.position2, highRecord, high);
  auto score = [&](const std::string& candidate) {
    std::string field = Padded(f_.code);
    int n = 0;
    while (n < static_cast<int>(candidate.size()) && n < static_cast<int>(field.size()) &&
           candidate[n] == field[n])
      ++n;
    return n;
  };
  bool hasLow = lowRecord > 0, hasHigh = highRecord > 0;
  if (hasLow && (!hasHigh || score(low) > score(high))) {
    f_.code = low;
    f_.recordNumber = lowRecord;
  } else if (hasHigh) {
    f_.code = high;
    f_.recordNumber = highRecord;
  }
  ShowCodeAndDescription();
  // Cleared only after the drawing, which needs the record number. The offered code stays in the
  // field, and the next Enter looks it up like a typed one.
  f_.found1 = f_.found2 = 0;
  f_.recordNumber = 0;
  TwoBeeps();
  return false;
}

void CodeField::Run() {
  const SharedState& s = Shared();
  if (f_.firstEntry1 < 0) f_.firstEntry1 = 0;
  if (f_.firstEntry2 < 0) f_.firstEntry2 = 0;
  // The caller passes positions back in between calls; values outside 0 to 999999 start again from
  // 0.
  if (f_.position1 < 0 || f_.position1 > 999999) f_.position1 = 0;
  if (f_.position2 < 0 || f_.position2 > 999999) f_.position2 = 0;
  for (;;) {
    std::string value = f_.code;
    SPINPUT(f_.row, f_.col, f_.keyLen, f_.upperCase, f_.numeric, 0, 0, -1, f_.displayWidth,
            f_.exitKey, value);
    f_.code = Padded(value);
    // Tested before Lookup, which would replace an end code missing from the index by a neighbour.
    if (f_.exitKey.empty() && !f_.endCode.empty() && f_.code == Padded(f_.endCode)) {
      f_.found1 = f_.found2 = 0;
      f_.recordNumber = 0;
      break;
    }

    bool accepted = false;
    // With both counts 0, F5 acts like any other ending key: the code is looked up and the field
    // ends with exitKey still F5.
    if (f_.exitKey == s.keyF5 && f_.windowCount1 + f_.windowCount2 > 0) {
      Browsed browsed = Browse();
      if (browsed == Browsed::NotOpened) continue;
      accepted = browsed == Browsed::Accepted;
    }

    // Read after Browse, which may have turned F5 into F4 or Enter.
    bool stepping = f_.exitKey == s.keyF3 || f_.exitKey == s.keyF4;
    // A step skips Lookup, which could replace a missing code by its neighbour before Step
    // searches from it, and would beep as well.
    if (!stepping) {
      if (Blank()) {
        // A blank code names no record, whatever the caller passed in.
        f_.found1 = f_.found2 = 0;
        f_.recordNumber = 0;
      } else {
        Lookup();
      }
    }
    bool enter = f_.exitKey.empty();
    // Keys other than Enter, F3 and F4 end the field even when the code was not found; the caller
    // sees that from the flags.
    if (accepted || (!enter && !stepping)) break;
    if (f_.exitKey == s.keyF3) Step(RunOff::Previous);
    else if (f_.exitKey == s.keyF4) Step(RunOff::Next);
    else if (Enter()) break;
  }
  f_.code = Padded(f_.code);
}

}  // namespace

// The comparison is exact, including case. A code added here makes that program's fields keep
// codes missing from the index.
bool IsMaintenanceCaller(const std::string& callerType) {
  for (const char* code : {"QACU", "QVND", "QCSU", "QSTKED", "QZRLST", "QWKU", "QZILST"})
    if (callerType == code) return true;
  return false;
}

// Each call starts with no remembered step direction, while positions and results last between
// calls in the caller's structure.
void SPSCROLL(CodeFieldArgs& field) {
  std::int16_t callerFile = field.indexFile;
  CodeField(field).Run();
  field.indexFile = callerFile;
}
