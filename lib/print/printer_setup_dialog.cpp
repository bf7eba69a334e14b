// The printer set-up dialog that F9 opens at the "Ready" prompt: the model, then for the
// report printer a window of four questions (condensed wide reports, page length, port,
// test page) and the save question; for other forms the port and the test page.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/print/option_pick.h"
#include "lib/print/printer_catalog.h"
#include "lib/print/printer_selection.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"

namespace {

// Each question text is padded to 46 characters, so that an answer printed with it lands on column
// 65 (19 + 46), where SPINPUT edits it. A reworded question must keep that length.
constexpr int kAnswerColumn = 65;
constexpr int kQuestionColumn = 19;

void PrintAt(int row, int col, const std::string& text) {
  Locate(row, col);
  Print(text);
}

// "No " is padded so that it wipes out a "Yes" printed before it.
std::string YesNoWord(bool yes) { return yes ? "Yes" : "No "; }

// The padding counts on a port name of four characters, as PortDeviceName returns.
std::string PortQuestion() {
  return "Switch default printer port from " + Shared().printerPort + ":?       No";
}

}  // namespace

// Changes model_, port_ and the shared printer settings but not the form's slot, which the caller
// writes afterwards. True also covers Esc, "No change" and a refused save; false means that the
// screen file was opened.
bool PrinterSelection::SetUpDialog() {
  SharedState& s = Shared();
  // Copied before the first window, because UseModel and ChoosePort change the shared state at
  // once, long before the save question is answered.
  const int undoModel = model_, undoPort = port_;
  const std::int16_t undoPrinterModel = s.printerModel;
  const std::string undoPortName = s.printerPort;
  const ControlStrings undoStrings = CurrentControlStrings(s);

  for (;;) {
    int chosen = ChooseModel(form_);
    if (chosen == 0 || chosen == kModelCount + 1) return true;
    // Outside the forms set-up this model cannot be picked: a message appears and the model window
    // opens again.
    if (chosen == kUserDefinedPrinter && !context_.formsSetUp) {
      SPSPACE("Set up in initialization", static_cast<std::int16_t>(context_.promptRow),
              s.promptColor);
      continue;
    }
    if (chosen == kPrintToScreen) {
      model_ = kPrintToScreen;
      // The forms set-up only notes the choice for the slot; no screen file is opened there.
      if (context_.formsSetUp) return true;
      UseModel(kPrintToScreen);
      OpenScreenReport();
      return false;
    }
    model_ = chosen;
    UseModel(chosen);
    break;
  }

  // Other forms have no window and no save question, so the model and port chosen here stand.
  if (form_ != 1) {
    ChoosePort(form_);
    std::string key;
    TestStep(key);
    return true;
  }

  // A page length outside 1 to 99 would not fit the two-digit field, so the model's default takes
  // its place.
  length_ = s.pageLength >= 1 && s.pageLength <= 99 ? s.pageLength : DefaultPageLength(model_);
  wideCondensed_ = true;  // the question starts at "Yes"
  std::string saved;
  // The area takes in the box and its shadow; the same corner must be used when it is put back.
  SPGETBKG(14, 4, 24, 76, saved);
  DrawSetUpWindow();
  // Steps 1 to 4 are the questions and step 5 is the save question. A step reports the key that
  // ended its input, and that key picks the next step. The loop is left through the break at the
  // end of step 5.
  for (int step = 1; step <= 5;) {
    std::string key;
    switch (step) {
      case 1: WideReportsStep(key); break;
      case 2: LengthStep(key); break;
      case 3: PortStep(key); break;
      case 4: TestStep(key); break;
      default: break;
    }
    if (step == 5) {
      bool save = true;
      if (!context_.formsSetUp && model_ != kUserDefinedPrinter) {
        Hint("Save above settings (y/n)?");
        std::string value = "Y";
        SPINPUT(22, 40, 1, 1, 0, 1, 0, -1, 3, key, value);
        if (key == s.keyUp || key == s.keyHome || key == s.keyEnd) {
          // From the save question, Up and End both lead to the test question, and Home to the
          // first.
          step = key == s.keyUp ? 4 : key == s.keyHome ? 1 : 4;
          continue;
        }
        save = value != "N";
      }
      if (save) {
        // Length and condensed answer wait in members until now, so a refused save has nothing to
        // undo for them.
        s.pageLength = static_cast<std::int16_t>(length_);
        s.wideReportsCondensed = static_cast<std::int16_t>(wideCondensed_ ? -1 : 0);
      } else {
        // Puts back what was in force before the model window, including the control strings of
        // the earlier printer.
        model_ = undoModel;
        port_ = undoPort;
        s.printerModel = undoPrinterModel;
        s.printerPort = undoPortName;
        SetControlStrings(s, undoStrings);
      }
      break;
    }
    // Up on the first question stays there, and F10 jumps to the save question. Other keys move on
    // by one, so the test question leads to step 5.
    if (key == s.keyUp) step = step > 1 ? step - 1 : 1;
    else if (key == s.keyHome) step = 1;
    else if (key == s.keyEnd) step = 4;
    else if (key == s.keyF10) step = 5;
    else ++step;
  }
  SPPUTBKG(14, 4, saved);
  Color(s.textColor, s.backgroundColor);
  return true;
}

// Entries stand in model order, so the position picked is the model number. Esc gives 0 and the
// last entry gives 17; callers have to treat both as no choice. With no model yet, the first entry
// is preselected.
int PrinterSelection::ChooseModel(int form) {
  std::vector<std::string> entries;
  for (int model = 1; model <= kModelCount + 1; ++model)
    entries.push_back(PrinterMenuName(model, context_.formsSetUp));
  return PickOption(PrinterTitle(form), entries, model_ < 1 ? 1 : model_);
}

void PrinterSelection::DrawSetUpWindow() {
  const SharedState& s = Shared();
  int boxColour = s.displayType == 0 ? 7 : 4;
  Color(boxColour, 0);
  const int left = 5, right = 76;
  // Row 15 holds the printer name, rows 17 to 20 the questions and row 22 the hints; rows 16 and
  // 21 divide them.
  for (int row = 14; row <= 23; ++row) {
    bool top = row == 14, bottom = row == 23, separator = row == 16 || row == 21;
    std::string line;
    if (top || bottom || separator) {
      const std::string& l = top ? s.lineTopLeft : bottom ? s.lineBottomLeft : s.lineLeftTee;
      const std::string& r = top ? s.lineTopRight : bottom ? s.lineBottomRight : s.lineRightTee;
      line = l;
      for (int c = left + 1; c < right; ++c) line += s.lineHorizontal;
      line += r;
    } else {
      line = s.lineVertical + std::string(right - left - 1, ' ') + s.lineVertical;
    }
    PrintAt(row, left, line);
  }
  // The shadow falls to the lower left, inside the saved rows 14-24 and columns 4-76.
  for (int row = 15; row <= 24; ++row) PrintAt(row, 4, "\xb0");
  PrintAt(24, 4, std::string(right - left, '\xb0'));

  std::string name = PrinterMenuName(model_);
  // Shorter names are spaced out by letter: "IBM Pro Printer" grows from 15 to 29 characters and
  // starts at column 26. At 23 characters the result is 45 wide. The name must not exceed 70,
  // since the subtraction below is unsigned.
  if (name.size() < 24) {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) spaced += (i ? " " : "") + name.substr(i, 1);
    name = spaced;
  }
  PrintAt(15, 6 + static_cast<int>(std::nearbyint((70 - name.size()) / 2.0)), name);

  PrintAt(17, kQuestionColumn,
          "Should wide reports be printed in condensed?  " + YesNoWord(wideCondensed_));
  PrintAt(18, kQuestionColumn,
          "What is the length (lines) of the forms?      " + std::to_string(length_));
  PrintAt(19, kQuestionColumn, PortQuestion());
  PrintAt(20, kQuestionColumn, "Would you like to test your printer (y/n)?    No");
}

void PrinterSelection::Hint(const std::string& text) {
  Color(Shared().textColor, 0);
  // Clears 55 columns, so a longer hint would leave its tail behind when the next one is shown.
  PrintAt(22, 13, std::string(55, ' '));
  PrintAt(22, 13, text);
}

void PrinterSelection::WideReportsStep(std::string& key) {
  Hint("Condensed print allows 132 characters per line.");
  std::string value;
  SPINPUT(17, kAnswerColumn, 1, 1, 0, 1, 0, -1, 3, key, value);
  // Anything but "N" counts as yes.
  wideCondensed_ = value != "N";
  Color(Shared().textColor, 0);
  PrintAt(17, kAnswerColumn, YesNoWord(wideCondensed_));
}

void PrinterSelection::LengthStep(std::string& key) {
  int fallback = DefaultPageLength(model_);
  Hint("Default length is " + std::to_string(fallback) + " lines per page.");
  // Repeats until the length is 3 to 99, whichever key ended the input, so the step cannot be left
  // with a bad value. An emptied field takes the model's default, 60 for model 8.
  for (;;) {
    std::string value = std::to_string(length_);
    SPINPUT(18, kAnswerColumn, 2, 0, 1, 0, 0, -1, 2, key, value);
    int length = value.empty() ? fallback : static_cast<int>(Val(value));
    if (IsAcceptedPageLength(length)) {
      length_ = length;
      break;
    }
  }
  Color(Shared().textColor, 0);
  // Padded to two places so that "8" leaves no digit of an earlier "66".
  PrintAt(18, kAnswerColumn, LeftJustify(std::to_string(length_), 2));
}

void PrinterSelection::PortStep(std::string& key) {
  Hint("Change default port to which reports are sent.");
  std::string value;
  SPINPUT(19, kAnswerColumn, 1, 1, 0, 1, 0, -1, 3, key, value);
  // ChoosePort updates printerPort, so the question drawn again below names the new port. Its
  // extra blank clears the third place of the answer field.
  if (value == "Y") ChoosePort(form_);
  Color(Shared().textColor, 0);
  PrintAt(19, kQuestionColumn, PortQuestion() + " ");
}

// Form 1 asks inside the window, while other forms write the question on the plain screen and
// erase it afterwards. The key goes back to the caller, which uses it for moving between questions
// only for form 1.
void PrinterSelection::TestStep(std::string& key) {
  const SharedState& s = Shared();
  if (form_ == 1) {
    Hint("Test printer settings and controls.");
  } else {
    Color(s.statusColor);
    PrintAt(20, kQuestionColumn, "Would you like to test your printer (y/n)?    No");
  }
  std::string value;
  SPINPUT(20, kAnswerColumn, 1, 1, 0, 1, 0, -1, 3, key, value);
  if (value == "Y") {
    PrintTestPage(form_);
  } else {
    Color(s.textColor, form_ == 1 ? 0 : s.backgroundColor);
    PrintAt(20, kAnswerColumn, "No ");
  }
  if (form_ != 1) {
    // Has to follow the test page, which belongs to this form's printer: from here on the shared
    // strings are those of form 1 again. model_ keeps the form's choice, since form_ is not 1.
    RestoreFormOnePrinter();
    Color(s.textColor, s.backgroundColor);
    PrintAt(20, kQuestionColumn, std::string(60, ' '));
  }
}
