// SPOPTWIN: opening, key handling and closing of the option window.
#include "lib/menu/option_window.h"

#include <algorithm>
#include <cctype>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/memo/memo_editor.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "lib/shell/command_shell_menu.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"

namespace {

namespace keys = platform::keys;

constexpr int kWindowBackground = 8;
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Looks only at the brackets, so any character may stand between them; "Sort [*]" qualifies, "Sort
// []" does not.
bool IsToggleOption(const std::string& option) {
  const std::size_t n = option.size();
  return n >= 3 && option[n - 3] == '[' && option[n - 1] == ']';
}

// The window's settled layout, filled in by SPOPTWIN before anything is drawn. optionRow is used
// from element 1 like the options, while quickKeys starts at 0, so position p there belongs to
// option p + 1.
struct Window {
  int row, col, width, height, count;
  bool numbered, compact, leftRight, toggle, toggleHint;
  int separatorAbove;  // 0: none
  int barForeground, barBackground;
  int textWidth;       // room for an option's text inside the frame
  std::vector<int> optionRow;
  std::string quickKeys;

  std::string Prefix(int i) const {
    if (compact) return "";
    // The tenth option shows "0. ", matching its quick key.
    if (numbered) return std::to_string(i % 10) + ". ";
    return kLetters.substr(i - 1, 1) + ". ";
  }
};

void DrawOption(const Window& w, const std::vector<std::string>& options, int i, bool onBar) {
  const SharedState& s = Shared();
  if (onBar) {
    Color(w.barForeground, w.barBackground);
  } else {
    Color(s.textColor, kWindowBackground);
  }
  std::string line = "  " + w.Prefix(i) + options[i].substr(0, w.textWidth);
  // Padding to the full inner width makes the bar span the window and overwrites what the line
  // showed before.
  line.resize(w.width - 2, ' ');
  PrintAt(w.optionRow[i], w.col + 1, line);
}

void DrawFrame(const Window& w, const std::string& title, const std::vector<std::string>& options,
               int choice) {
  const SharedState& s = Shared();
  const int inner = w.width - 2;
  Color(s.promptColor, kWindowBackground);
  PrintAt(w.row, w.col, s.frameTopLeft + Repeat(s.frameHorizontal, inner) + s.frameTopRight);
  PrintAt(w.row + 1, w.col, s.frameVertical);
  const std::string shownTitle = title.substr(0, inner);
  const int length = static_cast<int>(shownTitle.size());
  // A title of 11 characters in a window 30 wide gets (30 - 11 - 1) / 2 = 9 blanks in front.
  const int before = std::max(0, RoundHalfEven((w.width - length - 1) / 2.0));
  Color(s.highlightColor, s.highlightBackColor);
  std::string titleLine = std::string(before, ' ') + shownTitle;
  titleLine.resize(inner, ' ');
  Print(titleLine);
  Color(s.promptColor, kWindowBackground);
  Print(s.frameVertical);
  PrintAt(w.row + 2, w.col, s.joinLeftTee + Repeat(s.lineHorizontal, inner) + s.joinRightTee);

  for (int i = 1; i <= w.count; ++i) {
    const int r = w.optionRow[i];
    Color(s.promptColor, kWindowBackground);
    if (i == w.separatorAbove) {
      // The row above this option is free because SPOPTWIN moved it and the later ones down by
      // one.
      PrintAt(r - 1, w.col, s.frameVertical + Repeat(s.lineHorizontal, inner) + s.frameVertical);
    }
    PrintAt(r, w.col, s.frameVertical);
    PrintAt(r, w.col + w.width - 1, s.frameVertical);
  }
  for (int i = 1; i <= w.count; ++i) DrawOption(w, options, i, i == choice);

  const int bottom = w.optionRow[w.count] + 1;
  Color(s.promptColor, kWindowBackground);
  PrintAt(bottom, w.col, s.frameBottomLeft + Repeat(s.frameHorizontal, inner) + s.frameBottomRight);
  DrawWindowShadow(w.row, w.col, bottom, w.col + w.width - 1);
}

}  // namespace

// Settles style, count, size and position first, saves the screen below, then draws and runs the
// key loop. Everything that ends the window leaves the loop with break rather than return, because
// the shared background colour and the saved screen are restored after it.
void SPOPTWIN(int& row, int& col, const std::string& title, int& count,
              std::vector<std::string>& options, std::string& style, int& choice) {
  SharedState& s = Shared();
  const int outerBackground = s.backgroundColor;
  s.backgroundColor = kWindowBackground;

  Window w{};
  const bool blankStyle = style.find_first_not_of(' ') == std::string::npos;
  // An empty style is numbered without a separator, "3" is numbered with one above option 3, and a
  // style of blanks is lettered.
  w.numbered = style.empty() || Val(style) > 0;
  const bool lettered = !w.numbered;
  w.leftRight = lettered && style.compare(0, 3, "+/-") == 0;
  w.compact = lettered && style.size() >= 4 && style[3] == ')';

  count = std::max(1, count);
  // One digit serves 10 options and one letter 26; beyond that the quick keys would run out.
  if (w.numbered) count = std::min(count, 10);
  if (lettered) count = std::min(count, 26);
  if (static_cast<int>(options.size()) <= count) options.resize(count + 1);
  // A single option with a mark turns the whole window into a toggle window, which changes what
  // Enter and Esc do.
  for (int i = 1; i <= count; ++i) w.toggle = w.toggle || IsToggleOption(options[i]);
  w.toggleHint = lettered && !blankStyle && w.toggle;
  const bool separatorRoom = w.numbered || w.toggleHint;
  // More options than the screen has rows: the window keeps those that fit.
  count = std::min(count, 20 - (separatorRoom ? 1 : 0));
  w.count = count;
  if (w.numbered && !style.empty()) w.separatorAbove = static_cast<int>(Val(style));
  // The first letter names the option below the line: "C" is 67 - 64 = 3. A lettered style is
  // never empty, so style[0] exists.
  if (w.toggleHint) w.separatorAbove = static_cast<unsigned char>(style[0]) - 64;
  // Options count from 1, so 0 matches none and no line is drawn.
  if (w.separatorAbove < 1 || w.separatorAbove > count) w.separatorAbove = 0;

  const std::string upKey = w.leftRight ? s.keyLeft : s.keyUp;
  const std::string downKey = w.leftRight ? s.keyRight : s.keyDown;

  int maxLen = static_cast<int>(title.size());
  for (int i = 1; i <= count; ++i) maxLen = std::max(maxLen, static_cast<int>(options[i].size()));
  // Frame, two leading blanks and one trailing blank take 5 columns; the letter or number with its
  // dot and blank takes 3 more.
  const int margin = w.compact ? 5 : 8;
  // The widest window still leaves its shadow on the screen.
  maxLen = std::min(maxLen, 79 - margin);
  w.width = maxLen + margin;
  w.textWidth = maxLen;
  w.height = count + 4 + (separatorRoom ? 1 : 0);

  // Row 0 asks for the default place: 5 numbered options give height 10 and so row 13.
  if (row < 1 || row > 24 - w.height) row = std::max(1, 23 - w.height);
  if (col == 1) col = 2;
  if (col < 1 || col > 79 - w.width) col = std::max(1, 76 - w.width);
  w.row = row;
  w.col = col;

  if (s.displayType != 0) {
    w.barForeground = s.inputColor;
    w.barBackground = kWindowBackground;
  } else {
    w.barForeground = s.highlightColor;
    w.barBackground = s.highlightBackColor;
  }

  std::string saved;
  // Has to run before the first drawing. The area reaches one column past the right frame, so the
  // shadow there is removed too.
  SPGETBKG(w.row, w.col, w.row + w.height, w.col + w.width, saved);

  w.optionRow.assign(count + 1, 0);
  int extra = 0;
  for (int i = 1; i <= count; ++i) {
    if (i == w.separatorAbove) extra = 1;
    // With row 5 and a separator above option 3, the options stand on rows 8, 9 and 11 and the
    // line on row 10.
    w.optionRow[i] = w.row + i + extra + 2;
  }
  for (int i = 1; i <= count; ++i) {
    if (w.compact) {
      // An empty option still adds a character, so that positions in quickKeys keep matching
      // option numbers.
      w.quickKeys += options[i].empty() ? '\0' : options[i][0];
    } else if (w.numbered) {
      w.quickKeys += static_cast<char>('0' + i % 10);
    } else {
      w.quickKeys += kLetters[i - 1];
    }
  }

  // A starting choice outside the list, such as 0, is moved to the nearest option.
  int bar = std::clamp(choice, 1, count);
  DrawFrame(w, title, options, bar);
  if (w.toggleHint) {
    Color(s.statusColor, outerBackground);
    PrintAt(25, w.col + 6, "Press <space> to toggle 'on' and 'off'.");
  }
  ShowCursor(false);

  // The old line is redrawn first, so a move to the same option still ends highlighted; this also
  // brings a changed mark to the screen.
  auto moveBar = [&](int to) {
    DrawOption(w, options, bar, false);
    bar = to;
    DrawOption(w, options, bar, true);
  };
  // Only sets the results; the caller must break afterwards.
  auto finish = [&](int chosen, const std::string& endKey) {
    choice = chosen;
    style = endKey;
  };

  while (true) {
    const std::string key = platform::WaitKey();
    if (key == keys::Esc || key == s.keyF10) {
      // In a toggle window Esc and F10 work only on the last option, and then return its number
      // instead of 0.
      if (!w.toggle) {
        finish(0, s.keyF10);
        break;
      }
      if (bar == count) {
        finish(count, s.keyF10);
        break;
      }
      continue;
    }
    if (key == keys::Enter && !w.toggle) {
      finish(bar, "");
      break;
    }
    if (w.toggle && (key == keys::Enter || key == " ")) {
      if (bar == count) {
        finish(count, s.keyF10);
        break;
      }
      std::string& option = options[bar];
      // Only a toggle option has a mark; a plain line among them is passed over.
      if (IsToggleOption(option)) {
        char& mark = option[option.size() - 2];
        // The mark is changed in the caller's own list, which is how the settings get back; a mark
        // other than blank or star stays.
        mark = mark == ' ' ? '*' : mark == '*' ? ' ' : mark;
      }
      // The last option was dealt with above, so bar + 1 is still in the list.
      moveBar(bar + 1);
      continue;
    }
    if (key == upKey) {
      moveBar(bar == 1 ? count : bar - 1);
      continue;
    }
    if (key == downKey) {
      moveBar(bar == count ? 1 : bar + 1);
      continue;
    }
    // Must come before the general tests below, which would return 0 for F1 or Page Up and open
    // the memo for F11 instead of ending on the option under the bar.
    if (w.leftRight) {
      bool ends = false;
      for (const std::string* k : {&s.keyUp, &s.keyDown, &s.keyHome, &s.keyEnd, &s.keyF1, &s.keyF2,
                                   &s.keyF7, &s.keyF8, &s.keyPageUp, &s.keyPageDown, &s.keyF11,
                                   &s.keyF12}) {
        ends = ends || key == *k;
      }
      if (ends) {
        finish(bar, key);
        break;
      }
    }
    if (key == s.keyF1 || key == s.keyF7 || key == s.keyPageUp || key == s.keyPageDown ||
        key == s.keyHome) {
      finish(0, key);
      break;
    }
    if (key == s.keyF6) {
      SPSHELL();
      continue;
    }
    if (key == s.keyF11) {
      EditMemo();
      continue;
    }
    if (key == s.keyF12) {
      A();
      continue;
    }
    const std::size_t at =
        key.size() == 1 && key[0] != '\0'
            ? w.quickKeys.find(static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))))
            : std::string::npos;
    // If two compact options begin with the same character, the first one is taken.
    if (at != std::string::npos) {
      const int chosen = w.numbered ? (key[0] == '0' ? 10 : key[0] - '0') : static_cast<int>(at) + 1;
      moveBar(chosen);
      finish(chosen, "");
      break;
    }
    platform::Beep();
  }

  // Comes before the Color call below, which needs the caller's background again.
  s.backgroundColor = outerBackground;
  SPPUTBKG(w.row, w.col, saved);
  Color(s.textColor, s.backgroundColor);
  // Forty blanks cover the 39 characters of the hint.
  if (w.toggleHint) PrintAt(25, w.col + 6, std::string(40, ' '));
}
