// SPINPUT and SPSWITCH: one editing loop, with the variant's differences as flags.
#include "lib/input/field_editor.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/switch_shell.h"
#include "lib/memo/memo_editor.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "lib/shell/command_shell_menu.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"

namespace {

namespace keys = platform::keys;

// The keys a yes/no field takes for yes (French "oui" in country F) and for no.
std::string_view YesKeys() { return Shared().countryCode == "F" ? "Oo1" : "Yy1"; }
constexpr std::string_view kNoKeys = "Nn0";

// The settings of one call. SPINPUT and SPSWITCH fill it by position, so the order of the members
// must match their lists; the last two flags stay false unless SPINPUT sets them.
struct Field {
  int row, col, maxLen;
  bool upperCase, numeric, yesNo, masked;
  int exitKeys, width;
  bool switchVariant;         // SPSWITCH
  std::string extraChars;     // SPSWITCH: taken by numeric fields and ending the field
  bool leftRightExit = false; // SPINPUT with exitKeys -2
  bool longCode = false;      // SPINPUT with mask -9
};

// One dot for each character, so the cursor arithmetic is the same for masked and plain fields.
std::string Shown(const Field& f, const std::string& text) {
  return f.masked ? std::string(text.size(), '.') : text;
}

// A negative count gives no blanks, as when a long code is wider than its field.
std::string Blanks(int n) { return std::string(std::max(0, n), ' '); }

// Tells which keys may end the field. F6 and F9 are absent because Edit deals with them itself.
bool IsNavigationKey(const Field& f, const std::string& key) {
  const SharedState& s = Shared();
  for (const std::string* k : {&s.keyUp, &s.keyDown, &s.keyPageUp, &s.keyPageDown, &s.keyHome,
                               &s.keyEnd, &s.keyF1, &s.keyF2, &s.keyF3, &s.keyF4, &s.keyF5,
                               &s.keyF7, &s.keyF8, &s.keyF10}) {
    if (key == *k) return true;
  }
  if (f.switchVariant) return key == s.keyF11 || key == s.keyF12;
  return f.leftRightExit && (key == s.keyLeft || key == s.keyRight);
}

// The character a typed key stores, or 0 when the field does not take it.
char TakenCharacter(const Field& f, const std::string& key) {
  // Only one-character keys can be stored; a longer key string is refused here.
  if (key.size() != 1) return 0;
  const char c = key[0];
  if (f.numeric) {
    if (std::string(".-1234567890").find(c) != std::string::npos) return c;
    if (f.switchVariant && f.extraChars.find(c) != std::string::npos) return c;
    return 0;
  }
  if (f.yesNo) {
    // Each accepted key is stored as Y or N: typing "1" or "y" puts "Y" in the value.
    if (YesKeys().find(c) != std::string_view::npos) return 'Y';
    if (kNoKeys.find(c) != std::string_view::npos) return 'N';
    return 0;
  }
  // Codes above 126 are refused whether char is signed or not: as negative numbers they fall below
  // 32.
  if (c < 32 || c > 126) return 0;
  if (f.upperCase && c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return c;
}

bool HoldsAnyOf(const std::string& value, const std::string& chars) {
  return !chars.empty() && value.find_first_of(chars) != std::string::npos;
}

// Draws the value, handles one key per pass until something ends the field, then redraws it in the
// text colour. Throughout the loop position stays between 1 and the value's length + 1, which
// keeps the indexing by position - 1 in range; a new key branch must keep to that.
void Edit(Field& f, std::string& exitKey, std::string& value) {
  const SharedState& s = Shared();
  value = value.substr(0, std::max(0, f.maxLen));
  // For an all-blank value find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // value is erased.
  value.erase(value.find_last_not_of(' ') + 1);
  exitKey = "";
  // A numeric zero starts as an empty field, so the user need not type over it.
  if (f.numeric && Val(value) == 0) value = "";

  if (f.switchVariant) {
    Color(s.inputColor, s.backgroundColor);
  } else {
    Color(s.inputColor);
  }
  Locate(f.row, f.col);
  int position = 1;  // 1-based place of the cursor within the field
  const int length = static_cast<int>(value.size());
  // An undrawn field starts at position 1 even when it holds a value, so typing overwrites from
  // the front.
  if (f.width == 0) {
    position = 1;
  } else if (f.maxLen == 1 && length == 1) {
    // The cursor stays on the single character so that a key replaces it; behind it, position 2
    // would exceed maxLen and the key would be dropped.
    Print(Shown(f, value) + Blanks(f.width - 1));
    Locate(f.row, f.col);
  } else {
    // "V001" with maxLen 6 is followed by two stars, and the cursor waits at position 5, on the
    // first of them.
    position = length + 1;
    Print(Shown(f, value) + std::string(std::max(0, f.maxLen - length), '*') +
          Blanks(f.width - std::max(f.maxLen, length)));
    Locate(f.row, f.col + length);
  }
  ShowCursor(true);
  // Long codes run on past the field unseen; the cursor waits behind it.
  auto cursorToPosition = [&] { Locate(f.row, f.col + std::min(position, f.maxLen + 1) - 1); };

  while (true) {
    std::string key = platform::WaitKey();
    if (key == keys::Enter) break;
    // Esc turns into F10 before the navigation test, so it too is ignored when exitKeys is 0.
    if (key == keys::Esc) key = s.keyF10;
    // Must come before the plain F12 branch, which would run A and stay in the field. contextKey
    // records that F12, not F10, was pressed.
    if (!f.switchVariant && key == s.keyF12 && Shared().contextKey == "@SEARCH") {
      Shared().contextKey = "@F12BACK";
      key = s.keyF10;
    }
    if (key == s.keyF6) {
      if (f.switchVariant) {
        RunSwitchShell();
        // The shell ran in its own colours, so the input colours are set again before more typing.
        Color(s.inputColor, s.backgroundColor);
      } else {
        // The shell hands the terminal over; the field's screen comes back from the copy.
        std::string screen;
        SPGETBKG(1, 1, 25, 80, screen);
        SPSHELL();
        SPPUTBKG(1, 1, screen);
        Color(s.inputColor);
      }
      cursorToPosition();
      ShowCursor(true);
      continue;
    }
    // SPINPUT handles F11 and F12 here and stays in the field; for SPSWITCH they go on to the
    // navigation branch, where they can end it.
    if (!f.switchVariant && key == s.keyF11) {
      EditMemo();
      cursorToPosition();
      continue;
    }
    if (!f.switchVariant && key == s.keyF12) {
      A();
      cursorToPosition();
      continue;
    }
    // Stands before the Left and Right branches, so with exitKeys -2 those two end the field
    // instead of moving the cursor.
    if (IsNavigationKey(f, key)) {
      const bool memoOrAction = f.switchVariant && (key == s.keyF11 || key == s.keyF12);
      if (key == s.keyF11 && f.switchVariant) EditMemo();
      if (key == s.keyF12 && f.switchVariant) A();
      if (memoOrAction) cursorToPosition();
      // With exitKeys 0 the memo or action has still run, but editing goes on.
      if (f.exitKeys != 0) {
        exitKey = memoOrAction ? "" : key;
        break;
      }
      continue;
    }
    if (key == s.keyF9) continue;
    const int len = static_cast<int>(value.size());
    if (key == s.keyRight) {
      // The cursor can go one place past the last character, where the next typed one is appended.
      if (position <= len) ++position;
      cursorToPosition();
      continue;
    }
    if (key == s.keyLeft) {
      if (position > 1) --position;
      cursorToPosition();
      continue;
    }
    if (key == keys::Tab) {
      value.clear();
      position = 1;
      Locate(f.row, f.col);
      Print(std::string(std::max(0, f.maxLen), '*'));
      cursorToPosition();
      continue;
    }
    if (key == keys::Backspace) {
      if (position > 1) {
        --position;
        // Blanks the character without closing the gap: "ABC" with the cursor behind C becomes "AB
        // ", still three long, while the screen shows a star there.
        value[position - 1] = ' ';
        cursorToPosition();
        Print("*");
        cursorToPosition();
      }
      continue;
    }
    if (key == s.keyInsert) {
      // Needs room in the field and a character after the cursor's own: in "ABCD" with maxLen 6,
      // position 2 gives "A BCD", position 4 does nothing.
      if (len < f.maxLen && len > position) {
        value.insert(position - 1, 1, ' ');
        cursorToPosition();
        Print(Shown(f, value.substr(position - 1)));
        cursorToPosition();
      }
      continue;
    }
    if (key == s.keyDelete) {
      if (position <= len) {
        value.erase(position - 1, 1);
        cursorToPosition();
        // The star covers the cell that the last character left when the rest moved up.
        Print(Shown(f, value.substr(position - 1)) + "*");
        cursorToPosition();
      }
      continue;
    }

    // A typed character.
    const bool withinField = position <= f.maxLen;
    // Past maxLen, the long-code mode goes on storing characters without showing them; other
    // fields drop them.
    if (withinField || f.longCode) {
      if (const char c = TakenCharacter(f, key)) {
        if (position <= len) {
          value[position - 1] = c;
        } else {
          value.push_back(c);
        }
        if (withinField) Print(Shown(f, std::string(1, c)));
        ++position;
        cursorToPosition();
        // A one-character field ends as soon as it is filled, with exitKey still "".
        if (f.maxLen == 1 && value.size() == 1) break;
      }
    }
    // Searches the whole value, so an extra character already present on entry counts too.
    // withinField still describes the place before the key was stored.
    if (f.switchVariant && withinField && HoldsAnyOf(value, f.extraChars)) break;
  }

  if (f.switchVariant) {
    Color(s.textColor, s.backgroundColor);
  } else {
    Color(s.textColor);
  }
  if (f.longCode && value.size() > 12) {
    // Of 13 characters, mode Y drops the last and other modes drop the first. Codes of 12 or fewer
    // come back whole.
    value = Shared().longCodeMode == "Y" ? value.substr(0, 12) : value.substr(1, 12);
  }
  ShowCursor(false);
  Locate(f.row, f.col);
  // The blanks wipe out leftover stars up to width. With width 0 the value itself is still
  // printed.
  Print(Shown(f, value) + Blanks(f.width - static_cast<int>(value.size())));
}

}  // namespace

void SPINPUT(int row, int col, int maxLen, int upperCase, int numeric, int yesNo, int mask,
             int exitKeys, int width, std::string& exitKey, std::string& value) {
  Field f{row, col, maxLen, upperCase != 0, numeric != 0, yesNo != 0, mask != 0, exitKeys, width,
          false, ""};
  if (exitKeys == -2) {
    f.leftRightExit = true;
    // Edit tests exitKeys only for zero, so leftRightExit alone carries what sets -2 apart.
    f.exitKeys = -1;
  }
  if (mask == -9) {
    f.longCode = true;
    // -9 is non-zero and has set masked above; long codes are shown as typed.
    f.masked = false;
  }
  Edit(f, exitKey, value);
}

// -2 and -9 have no special meaning here: they count as any non-zero exitKeys or mask.
void SPSWITCH(int row, int col, int maxLen, int upperCase, int numeric, int yesNo, int mask,
              int exitKeys, int width, const std::string& extraChars, std::string& exitKey,
              std::string& value) {
  Field f{row, col, maxLen, upperCase != 0, numeric != 0, yesNo != 0, mask != 0, exitKeys, width,
          true, extraChars};
  Edit(f, exitKey, value);
}
