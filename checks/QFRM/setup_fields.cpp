// Moving through the fields of a set-up screen.
#include "checks/QFRM/setup_fields.h"

#include "checks/QFRM/layout_grid.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "records/record_bytes.h"

namespace {

// A field without a shown function counts as shown. The function is asked again at each move, so
// an answer given in one field can hide or bring back later ones.
bool Shown(const SetupField& f) { return !f.shown || f.shown(); }
int Group(const SetupField& f) { return f.group != 0 ? f.group : f.row; }

// The first shown field of the row of field i, of the row before (step -1) or after (+1).
int RowStart(const std::vector<SetupField>& fields, int i, int step) {
  const int n = static_cast<int>(fields.size());
  int row = Group(fields[static_cast<std::size_t>(i)]);
  int j = i;
  if (step != 0) {
    // Passes over hidden fields and the rest of the current row. Going up, it meets the last field
    // of the row before, so the walk below still has to find that row's first one: with groups 7,
    // 7, 8 and i = 2, step -1 stops at 1 and the result is 0.
    for (j = i + step; j >= 0 && j < n; j += step)
      if (Shown(fields[static_cast<std::size_t>(j)]) && Group(fields[static_cast<std::size_t>(j)]) != row)
        break;
    // No row lies that way, so the cursor goes to the start of the row it is on.
    if (j < 0 || j >= n) return RowStart(fields, i, 0);
    row = Group(fields[static_cast<std::size_t>(j)]);
  }
  while (j > 0 && Group(fields[static_cast<std::size_t>(j - 1)]) == row &&
         Shown(fields[static_cast<std::size_t>(j - 1)]))
    --j;
  return j;
}

// The start index may lie just outside the list: -1 with step 1 finds the first shown field, n
// with step -1 the last. Without a hit the result is n or -1, and n is what ends the editing loop.
int NextShown(const std::vector<SetupField>& fields, int i, int step) {
  const int n = static_cast<int>(fields.size());
  for (i += step; i >= 0 && i < n; i += step)
    if (Shown(fields[static_cast<std::size_t>(i)])) return i;
  return step > 0 ? n : -1;
}

// Edits one field; the key that ended it.
std::string EditField(SetupField& f) {
  const SharedState& s = Shared();
  Color(s.textColor);
  if (!f.prompt.empty()) PrintAt(f.row, f.promptCol, f.prompt);
  if (!f.hint.empty()) {
    Locate(f.hintRow, 1);
    Print(CenterText(f.hint));
    Color(s.textColor);
  }
  std::string key;
  for (;;) {
    // Read from the variable on each pass, so a refused value comes up again as it was stored.
    std::string value = f.number ? IntegerToText(*f.number) : *f.text;
    SPINPUT(f.row, f.col, f.width, 1, f.number ? 1 : 0, f.yesNo ? 1 : 0, 0, -1, f.width, key,
            value);
    // The value is stored before accept runs, because accept takes no argument and has to look at
    // the variable itself.
    if (f.number) {
      *f.number = static_cast<std::int16_t>(Val(value));
    } else if (f.yesNo) {
      // An answer other than Y or N is asked again without being stored.
      value = records::Trim(value);
      if (value != "Y" && value != "N") continue;
      *f.text = value;
    } else {
      *f.text = LeftJustify(value, static_cast<std::int16_t>(f.width));
    }
    if (!f.accept || f.accept()) break;
  }
  // Redrawn from the stored value, which may differ from what was typed: an empty number shows as
  // 0.
  ShowSetupField(f);
  if (f.shows) f.shows();
  if (!f.hint.empty()) PrintAt(f.hintRow, 1, std::string(79, ' '));
  return key;
}

}  // namespace

void ShowSetupField(const SetupField& f) {
  Color(Shared().textColor);
  std::string value = f.number ? IntegerToText(*f.number) : *f.text;
  PrintAt(f.row, f.col, LeftJustify(value, static_cast<std::int16_t>(f.width)));
}

void EditSetupFields(std::vector<SetupField>& fields, const std::string& confirmText) {
  const SharedState& s = Shared();
  const int n = static_cast<int>(fields.size());
  int i = NextShown(fields, -1, 1);
  for (;;) {
    // Holds the key of the last field edited in this round; it decides below whether the question
    // is asked.
    std::string key;
    while (i < n) {
      key = EditField(fields[static_cast<std::size_t>(i)]);
      // Enter on the last shown field gives n and so ends the loop. A key not listed here leaves i
      // alone, and the same field is edited again.
      if (key.empty()) i = NextShown(fields, i, 1);
      else if (key == s.keyUp) i = RowStart(fields, i, -1);
      else if (key == s.keyDown) i = RowStart(fields, i, 1);
      else if (key == s.keyHome || key == s.keyPageUp) i = RowStart(fields, NextShown(fields, -1, 1), 0);
      else if (key == s.keyEnd) i = RowStart(fields, NextShown(fields, n, -1), 0);
      else if (key == s.keyPageDown || key == s.keyF10) i = n;
    }
    // PgDn skips the question but not the check of the field it was pressed in, since EditField
    // returns only once the value is accepted.
    if (key == s.keyPageDown) return;
    std::int16_t col = 0;
    std::string answer;
    SPYESNO(confirmText, 24, col, 1, answer, 0);
    if (answer == "Y") return;
    i = NextShown(fields, -1, 1);
  }
}
