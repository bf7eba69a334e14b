// SPMENWIN: drawing the action menu, its key loop, and the accounting-date and division
// changes it offers.
#include "lib/menu/action_menu.h"

#include <algorithm>
#include <cctype>

#include "lib/date/date_arithmetic.h"
#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/index/sorting.h"
#include "lib/lookup/list_lookup.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "lib/shell/command_shell_menu.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"

namespace {

namespace keys = platform::keys;

constexpr char kShadow = static_cast<char>(176);
const std::string kLabels = "1234567890ABC";

// The item number counts from 1 and must stay within kLabels: item 10 gives "0", item 11 gives
// "A".
std::string Label(int item) { return kLabels.substr(item - 1, 1); }

std::string HelpLine() {
  const SharedState& s = Shared();
  std::string help = "(M)aster menu.  (D)ate.  ";
  // The key loop accepts P under this same condition; change both together, or the line offers a
  // key that only beeps.
  if (s.divisionCount > 1) {
    help += "(P)rofit " + std::string(s.countryCode == "C" ? "centre" : "center") +
            " and divsion.  ";
  }
  return help;
}

void BlankRow24(int foreground) {
  Color(foreground, Shared().backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
}

// Row 24 as the menu leaves it after a change: the help line centred in statusColor.
void ShowHelpLine() {
  const SharedState& s = Shared();
  BlankRow24(s.statusColor);
  const std::string help = HelpLine();
  // Without the division part the text has 25 characters, so it starts at (79 - 25) / 2 + 1 =
  // column 28.
  PrintAt(24, RoundHalfEven((79 - static_cast<int>(help.size())) / 2.0 + 1), help);
}

// A notice left by the program before it called the menu ("Please wait ...") is removed.
void BlankStaleNotices() {
  const SharedState& s = Shared();
  for (int row : {1, 23, 24}) {
    const std::string text = platform::Video().RowText(row);
    for (const char* word : {"wait", "Printing", "Working", "Relinking"}) {
      if (text.find(word) != std::string::npos) {
        Color(s.textColor, s.backgroundColor);
        PrintAt(row, 1, std::string(79, ' '));
        // The row is blank after one hit, so the other words need no search.
        break;
      }
    }
  }
}

// Tells whether row 22 carries the division name, right-aligned to end in column 77. A name of 10
// characters is looked for in columns 68 to 78. An empty name is always found, so a name chosen
// later is then drawn. The answer has to be taken before the menu is drawn, because the menu's
// shadow runs along the same row.
bool DivisionNameShown() {
  const std::string& name = Shared().divisionName;
  const int from = 78 - static_cast<int>(name.size());
  const std::string row = platform::Video().RowText(22);
  const std::string shown = row.substr(std::max(0, from - 1), 78 - std::max(1, from) + 1);
  return shown.find(name) != std::string::npos;
}

// The company header on row 2 shows the accounting date: it follows a new date unless a
// double-line frame stands on the row (a screen of the program's own).
void UpdateHeaderDate() {
  const SharedState& s = Shared();
  const std::string row = platform::Video().RowText(2);
  const std::size_t nameEnd = 2 + s.companyName.size();
  // The row counts as the company header only if the name starts in column 3 (index 2); otherwise
  // it is left alone.
  if (nameEnd > 78 || row.compare(2, s.companyName.size(), s.companyName) != 0) return;
  for (std::size_t c = nameEnd; c < 78; ++c) {
    const unsigned char ch = static_cast<unsigned char>(row[c]);
    if (ch == 205 || ch == 186 || ch == 201) return;
  }
  std::string text;
  SPREPDAT(s.accountingDate, text);
  Color(s.textColor, s.backgroundColor);
  // Twenty right-justified characters and a blank cover columns 58 to 78, so a shorter date leaves
  // nothing of the longer one.
  PrintAt(2, 58, RightJustify(text, 20) + " ");
}

// Asks for the date on row 24, starting from the current one, then stores the date and its period
// together in the shared state. The header is updated only after that, because UpdateHeaderDate
// reads the date from there, and the help line returns last because the question has used its row.
void ChangeAccountingDate() {
  SharedState& s = Shared();
  BlankRow24(s.textColor);
  PrintAt(24, 23, "What is the accounting date?");
  std::string exitKey, date = s.accountingDate;
  SPDATE(24, 52, 0, -3, exitKey, date);
  BlankRow24(s.textColor);
  s.accountingDate = date;
  s.currentPeriod = s.enteredPeriod;
  UpdateHeaderDate();
  ShowHelpLine();
}

// The distinct codes at characters first to first + 1 of the given division records, in
// order of first appearance, sorted; element 0 unused as the list lookup expects.
std::vector<std::string> DistinctCodes(const std::vector<std::string>& records, int first) {
  // The codes are returned from element 0 and in order of first appearance; SortedForLookup does
  // the sorting and adds the unused element.
  std::vector<std::string> codes;
  for (const std::string& record : records) {
    // A record too short to reach the position counts as the code of two blanks, and a single
    // remaining character is padded to two, so codes compare at equal length.
    const std::string code = LeftJustify(record.size() > static_cast<std::size_t>(first - 1)
                                             ? record.substr(first - 1, 2)
                                             : std::string(),
                                         2);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

std::vector<std::string> SortedForLookup(std::vector<std::string> codes) {
  // Sorting comes before the empty element is put in front; the other way round, that element
  // would be sorted in among the codes.
  SPIHEAPS(1, 2, static_cast<std::int16_t>(codes.size()), codes);
  codes.insert(codes.begin(), "");
  return codes;
}

// The list lookup on row 24, asked again until the code typed is one of the list: a code
// that is not ("??") never becomes the current one. False for F10.
bool PickCode(const std::vector<std::string>& list, int col, float index, std::string& code) {
  // Element 0 is only a filler, so the list must come from SortedForLookup, or its last code would
  // not be counted.
  const int count = static_cast<int>(list.size()) - 1;
  while (true) {
    int found = 0;
    std::string callerType;
    SPISCROL(list, count, 0, 0, 24, col, 2, 2, 1, 0, 0, found, index, callerType, code);
    if (callerType == Shared().keyF10) return false;
    if (found) return true;
  }
}

// Works in two steps on row 24: first the division, from characters 1 and 2 of the records, then
// the profit centre, from characters 40 and 41 of that division's records. Name and rates come
// from the division's first record. nameShown says whether row 22 showed the old name before the
// menu was drawn, and so whether the new one is written there.
void ChangeDivision(bool nameShown) {
  SharedState& s = Shared();
  // Kept because divisionName is overwritten below, while its old length is still needed to clear
  // row 22.
  const std::string oldName = s.divisionName;
  std::vector<std::string> records;
  for (int i = 1; i <= s.divisionCount && i < static_cast<int>(s.divisionTable.size()); ++i) {
    records.push_back(s.divisionTable[i]);
  }

  const std::vector<std::string> divisions = SortedForLookup(DistinctCodes(records, 1));
  int notAbove = 0;
  // Counts the codes up to and including the current one. With "01", "02", "05" and current
  // division "02" the count is 2, and PickCode receives 2.5.
  for (std::size_t i = 1; i < divisions.size(); ++i) notAbove += divisions[i] <= s.currentDivision;
  BlankRow24(s.textColor);
  PrintAt(24, 20, "Which division are you working on now?");
  std::string division = s.currentDivision;
  // F10 here leaves the division, its name and its rates as they were.
  if (!PickCode(divisions, 59, notAbove + 0.5f, division)) {
    BlankRow24(s.textColor);
  } else {
    s.currentDivision = division;
    Color(s.textColor, s.backgroundColor);
    PrintAt(24, 2, std::string(76, ' '));
    std::vector<std::string> ofDivision;
    for (const std::string& record : records) {
      if (LeftJustify(record.substr(0, 2), 2) == division) ofDivision.push_back(record);
    }
    // The picked code was built from these same records with the same padding, so at least one
    // record matches and front() is valid. Padding to 41 characters keeps the substr calls below
    // in range for a short record.
    const std::string first = LeftJustify(ofDivision.front(), 41);
    const std::string name = first.substr(2, 29);
    // For a name of blanks only, npos + 1 wraps to 0 and the name becomes empty.
    s.divisionName = name.substr(0, name.find_last_not_of(' ') + 1);
    // The two rates are four-byte fields, at characters 32 to 35 and 36 to 39, directly after the
    // 29-character name.
    s.divisionFirstRate = RoundStoredSingle(first.substr(31, 4), 4);
    s.divisionSalesTaxPercent = RoundStoredSingle(first.substr(35, 4), 4);
    BlankRow24(s.textColor);

    const std::vector<std::string> centres = DistinctCodes(ofDivision, 40);
    // A single profit centre is taken without asking.
    if (centres.size() == 1) {
      s.currentProfitCenter = centres.front();
    } else {
      PrintAt(24, 17, "Which profit center are you working on now?");
      const std::vector<std::string> list = SortedForLookup(centres);
      std::string centre = list[1];
      if (PickCode(list, 61, 0.5f, centre)) {
        s.currentProfitCenter = centre;
      } else {
        BlankRow24(s.textColor);
      }
    }
  }
  ShowHelpLine();
  if (nameShown) {
    // The old name is cleared first, so that a shorter new one leaves nothing of it behind.
    Color(s.textColor, s.backgroundColor);
    const int oldLength = static_cast<int>(oldName.size());
    if (oldLength > 0) PrintAt(22, 78 - oldLength, std::string(oldLength, ' '));
    PrintAt(22, 78 - static_cast<int>(s.divisionName.size()), s.divisionName);
  }
}

// The geometry of the box, which grows upwards from a fixed bottom on row 21. With 3 items the
// frame starts on row 9, the title is on row 11, the question on row 13 and the items are on rows
// 15 to 17. items is only a reference, so the list must outlive the Menu.
struct Menu {
  int count, left, width;
  const std::vector<std::string>& items;

  int ItemRow(int i) const { return 17 - count + i; }
  // The prompt starts at left + 2 and is 32 characters long, so this is the column right after it.
  int AnswerCol() const { return left + 2 + 32; }

  void DrawItem(int i, bool onBar) const {
    const SharedState& s = Shared();
    if (onBar) {
      Color(s.highlightColor, s.highlightBackColor);
    } else {
      Color(s.textColor, s.backgroundColor);
    }
    // The text takes 6 characters more than the item and starts at left + 5; the 13 columns
    // SPMENWIN adds to the longest text make room for both.
    PrintAt(ItemRow(i), left + 5, " " + Label(i) + ".  " + items[i] + "?");
  }

  void Draw(const std::string& title) const {
    const SharedState& s = Shared();
    const int top = 12 - count;
    Color(s.frameColor, s.backgroundColor);
    PrintAt(top, left - 1, s.frameTopLeft + Repeat(s.frameHorizontal, width) + s.frameTopRight);
    for (int r = top + 1; r <= 20; ++r) {
      PrintAt(r, left - 1, s.frameVertical + std::string(width, ' ') + s.frameVertical);
    }
    PrintAt(21, left - 1,
            s.frameBottomLeft + Repeat(s.frameHorizontal, width) + s.frameBottomRight);

    Color(s.promptColor, 0);
    // The right frame stands in column 76, since left is 76 - width; the shadow takes column 77
    // and, below the box, row 22.
    for (int r = top + 1; r <= 21; ++r) PrintAt(r, 77, std::string(1, kShadow));
    PrintAt(22, left + 1, std::string(width + 1, kShadow));

    Color(s.textColor, s.backgroundColor);
    const int titleCol = RoundHalfEven(left + width / 2.0 - static_cast<double>(title.size()) / 2);
    PrintAt(14 - count, titleCol, title);
    PrintAt(16 - count, left + 2, "Would you like to");
    for (int i = 1; i <= count; ++i) DrawItem(i, false);
    PrintAt(19, left + 2, "Enter number of desired action: ");
  }
};

}  // namespace

// Draws the menu once, then handles one key at a time until an action, the master menu or F10 ends
// it. The date and division changes return to the loop, so several can be made before an action is
// chosen. The items are copied, so the caller's list stays unchanged.
void SPMENWIN(int& itemCount, const std::string& title, const std::vector<std::string>& items,
              std::string& key, std::string& choice) {
  SharedState& s = Shared();
  // Keeps every item number within the 13 labels; the caller's itemCount is not altered.
  const int count = std::clamp(itemCount, 1, static_cast<int>(kLabels.size()));
  std::vector<std::string> texts = items;
  // A list shorter than the count is filled with empty texts, so elements 1 to count can be read.
  if (static_cast<int>(texts.size()) <= count) texts.resize(count + 1);

  BlankStaleNotices();
  const bool nameShown = DivisionNameShown();

  std::size_t longest = title.size();
  for (int i = 1; i <= count; ++i) longest = std::max(longest, texts[i].size());
  // The minimum of 37 leaves room for the prompt and the answer after it. A longest text of 30
  // characters gives width 43 and left 33.
  const int width = std::max(37, static_cast<int>(longest) + 13);
  const Menu menu{count, 76 - width, width, texts};
  menu.Draw(title);

  // Only labels of items present are accepted: with 2 items these are "1" and "2", and "3" beeps.
  const std::string quickKeys = kLabels.substr(0, count);
  int bar = 1;
  menu.DrawItem(bar, true);
  Locate(19, menu.AnswerCol(), false);

  while (true) {
    key = platform::WaitKey();
    // Special keys of more than one character must stay as they are to match the key constants
    // below.
    if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    int moveTo = bar;
    bool ends = false;
    if (key == s.keyF10 || key == keys::Esc || key == s.keyPageUp) {
      // All three keys are reported as F10, so the caller has one value to test; choice keeps what
      // it held.
      key = s.keyF10;
      ends = true;
    } else if (key == s.keyF6) {
      SPSHELL();
    } else if (key == s.keyUp) {
      moveTo = bar == 1 ? count : bar - 1;
    } else if (key == s.keyDown) {
      moveTo = bar == count ? 1 : bar + 1;
    } else if (key == s.keyHome) {
      moveTo = 1;
    } else if (key == s.keyEnd) {
      moveTo = count;
    } else if (key == "M") {
      choice = "M";
      key = "";
      ends = true;
    } else if (key == "D") {
      ChangeAccountingDate();
    } else if (key == "P" && s.divisionCount > 1) {
      ChangeDivision(nameShown);
    } else {
      const std::size_t at = key.size() == 1 ? quickKeys.find(key[0]) : std::string::npos;
      // Enter and Page Down take the item under the bar, because moveTo still equals bar.
      if (at == std::string::npos && key != keys::Enter && key != s.keyPageDown) {
        platform::Beep();
      } else {
        // The bar moves to the item typed, so the screen shows what was chosen.
        if (at != std::string::npos) moveTo = static_cast<int>(at) + 1;
        choice = Label(moveTo);
        key = "";
        ends = true;
      }
    }
    if (moveTo != bar) {
      menu.DrawItem(bar, false);
      bar = moveTo;
    }
    // Done after each key because the shell, date and division calls may leave the cursor
    // elsewhere; the choice printed after the loop relies on it standing in the answer column.
    menu.DrawItem(bar, true);
    Locate(19, menu.AnswerCol(), false);
    if (ends) break;
  }

  Color(s.textColor, s.backgroundColor);
  // The one-character label is echoed before it is translated: for item 12 the screen shows "B"
  // and the caller gets "12".
  Print(choice);
  static const std::string kLongLabels[] = {"10", "11", "12", "13"};
  for (int i = 0; i < 4; ++i) {
    if (choice == std::string(1, "0ABC"[i])) choice = kLongLabels[i];
  }
  Color(s.textColor, s.backgroundColor);
}
