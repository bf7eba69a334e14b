// SPSHELL: the help box, the option window and the run.
#include "lib/shell/command_shell_menu.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "platform/files/file_operations.h"
#include "platform/files/file_probe.h"
#include "platform/shell/command_shell.h"
#include "platform/video/video_memory.h"

namespace {

const char kShadow[] = "\xB0";

std::string BatchName(int digit) { return "QUOSHEL" + std::to_string(digit) + ".BAT"; }

// Draws over rows 3 to 8: the frame fills columns 5 to 76, and the shadow lies one column to the
// right and one row below.
void DrawHelpBox() {
  const SharedState& s = Shared();
  static const char* const kHelp[] = {
      "You have pressed the F6 key. This function takes you to DOS.",
      "You can return to this position and continue working in Quorvane",
      "by typing 'EXIT' at the DOS prompt.",
  };
  Color(s.promptColor, s.backgroundColor);
  PrintAt(3, 5, s.frameTopLeft + Repeat(s.frameHorizontal, 70) + s.frameTopRight);
  int row = 4;
  for (const char* line : kHelp)
    PrintAt(row++, 5, s.frameVertical + "  " + LeftJustify(line, 68) + s.frameVertical + kShadow);
  PrintAt(row++, 5,
          s.frameBottomLeft + Repeat(s.frameHorizontal, 70) + s.frameBottomRight + kShadow);
  PrintAt(row, 6, Repeat(kShadow, 72));
}

}  // namespace

std::vector<int> ShellBatchDigits() {
  std::vector<int> digits;
  for (int digit = 1; digit <= 9; ++digit) {
    std::int64_t length = platform::ProbeFileLength(BatchName(digit));
    // A negative length is taken as no such file, and the digit is left out.
    if (length < 0) continue;
    if (length == 0) {
      platform::DeleteFile(BatchName(digit));
      continue;
    }
    digits.push_back(digit);
  }
  return digits;
}

// Cursor and screen are taken before anything is drawn and put back after the chosen action, so
// each choice, cancelling included, ends on the same screen.
void SPSHELL() {
  const SharedState& s = Shared();
  int cursorRow = platform::Video().CursorRow();
  int cursorCol = platform::Video().CursorCol();
  std::string screen;
  SPGETBKG(1, 1, 25, 80, screen);

  std::vector<int> digits = ShellBatchDigits();
  DrawHelpBox();
  // Element 0 is unused, so the prompt is choice 1, the batch files follow from choice 2 and the
  // cancel line comes last.
  std::vector<std::string> options{"", "Go to DOS prompt"};
  for (int digit : digits) options.push_back("Execute QUOSHEL" + std::to_string(digit));
  options.push_back("Cancel this operation");
  int row = 10, col = 40, count = static_cast<int>(options.size()) - 1, choice = 1;
  std::string style;
  // With all nine batch files the numbered window keeps ten entries and drops "Cancel";
  // Esc still cancels.
  SPOPTWIN(row, col, "DOS Shell Operations", count, options, style, choice);

  if (choice == 1) {
    Cls();
    RunShellCommand("");
  } else if (choice >= 2 && choice < 2 + static_cast<int>(digits.size())) {
    // Maps the choice back to a file: with digits {1, 4}, choice 3 is digits[1], which runs
    // QUOSHEL4.BAT. Choice 4 is then the cancel line; it meets neither condition and goes straight
    // to the restore.
    platform::RunShellFile(BatchName(digits[choice - 2]));
  }

  // The restore writes cells without moving the cursor or setting colours, so both are set again
  // afterwards.
  SPPUTBKG(1, 1, screen);
  Color(s.textColor, s.backgroundColor);
  Locate(cursorRow, cursorCol, true);
}
