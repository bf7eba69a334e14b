// QFRM's start-up, its menu, the layout grid and the standard layouts.
#include "checks/QFRM/check_form_setup.h"

#include "checks/QFRM/layout_grid.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/action_menu.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "lib/print/spready.h"
#include "lib/screen/drawing.h"
#include "lib/screen/frames.h"
#include "lib/screen/screen.h"
#include "platform/keyboard/keyboard.h"
#include "platform/ports/print_channel.h"
#include "records/parameter_reading.h"

namespace {

// Run shows the menu until the user leaves it, and choices 1 to 3 return to it when done. The
// parameter file is opened once, before the menu, because both ways of setting up a form write to
// it. The grid only prints and stores nothing, while the standard layout is written after its last
// question. Leaving goes through frame_.Exit, which does not come back.
constexpr int kParameterFile = records::kSystemParameterFileNumber;
// The menu's exits transfer without closing the files first.
const ExitChoices kKeepFilesOpen{false, "", false};

// The text takes whatever colour is current; the text colour is set only afterwards, for what
// follows.
void ShowRow24(const std::string& text) {
  Locate(24, 1);
  Print(CenterText(text));
  Color(Shared().textColor);
}

}  // namespace

// Each line of a block is a list with the item's name first and its length second.
CheckFormSetup::CheckFormSetup() : frame_("QFRM", {"MESS", "HEAD", "DETA", "SUMC"}) {
  auto items = [&](const char* tag, int count, std::vector<std::string>& names,
                   std::vector<int>& lengths) {
    std::vector<std::string> lines = frame_.Block().Lines(tag, count);
    // Element 0 is a filler, so item k is found at element k.
    names.assign(1, "");
    lengths.assign(1, 0);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(count); ++k) {
      names.push_back(GetListField(lines[k], 1));
      lengths.push_back(static_cast<int>(Val(GetListField(lines[k], 2))));
    }
  };
  items("HEAD", records::kHeaderItems, headNames_, headLengths_);
  items("DETA", records::kDetailItems, detailNames_, detailLengths_);
  std::vector<std::string> summary;
  std::vector<int> widths;
  // The widths are read but not kept, as the summary labels share one fixed width.
  items("SUMC", records::kSummaryItems, summary, widths);
  // summaryNames_ counts from 0 and the list just read from 1, hence k + 1.
  for (std::size_t k = 0; k < summaryNames_.size(); ++k) summaryNames_[k] = summary[k + 1];
}

void CheckFormSetup::Run() {
  SharedState& s = Shared();
  OpenDataFile(kParameterFile, "SYSPARAM", records::kSystemParameterRecordLength);
  const std::vector<std::string> items{"", Mess(2), Mess(3), Mess(4), Mess(5)};
  // Every pass clears the screen, since the choices draw over the whole of it.
  for (;;) {
    Color(s.textColor, s.backgroundColor);
    Cls();
    int count = 4;
    std::string key, choice;
    SPMENWIN(count, Mess(1), items, key, choice);
    if (key == s.keyF10 || choice == "4") break;
    if (choice == "M") {
      // Set before the exit, which does not return, so that the menu finds the request.
      s.menuRequest = "QHUBLIST";
      PrintAt(24, 1, std::string(79, ' '));
      frame_.Exit("MENU", Mess(7), kKeepFilesOpen);
    }
    if (choice == "1") LayoutGrid();
    if (choice == "2") StandardLayout();
    if (choice == "3") CustomSetUp();
  }
  PrintAt(24, 1, std::string(79, ' '));
  frame_.Exit("MENU", Mess(6), kKeepFilesOpen);
}

// A framed screen with its title underlined in the inner line character.
void CheckFormSetup::FramedTitle(int messageNumber, int column) {
  const SharedState& s = Shared();
  Cls();
  SPBORDER(1, 20);
  Color(s.textColor);
  PrintAt(2, column, Mess(messageNumber));
  PrintAt(3, column, Repeat(s.lineHorizontal, static_cast<int>(Mess(messageNumber).size())));
}

// A refused number is dropped and the field starts again from the proposed one. The key is not
// looked at, so only an accepted number ends the loop.
int CheckFormSetup::AskNumber(int row, int col, int width, int start,
                              const std::function<bool(int)>& accept) {
  for (;;) {
    std::string key, value = IntegerToText(start);
    SPINPUT(row, col, width, 0, 1, 0, 0, 0, width, key, value);
    int n = static_cast<int>(Val(value));
    if (accept(n)) return n;
  }
}

void CheckFormSetup::LayoutGrid() {
  int columns = 0, lines = 0, cpi = 0;
  // The three values are zero until asked for, and are used only when AskGridSize returns true.
  if (AskGridSize(columns, lines, cpi)) PrintGrid(columns, lines, cpi);
}

// The grid's size and pitch; false when the user does not go on.
bool CheckFormSetup::AskGridSize(int& columns, int& lines, int& cpi) {
  const SharedState& s = Shared();
  // The outer loop draws the screen afresh when the last confirmation is refused; the inner one
  // repeats the questions on the screen as it stands.
  for (;;) {
    FramedTitle(42, 31);
    PrintAt(5, 10, Mess(43));
    PrintAt(6, 10, Mess(44));
    for (;;) {
      std::int16_t col = 10;
      std::string answer;
      SPYESNO(Mess(45), 8, col, 0, answer, 0);
      if (answer == "N") return false;
      PrintAt(10, 10, Mess(46));
      columns = AskNumber(10, 44, 3, 80, [](int n) { return n <= 250; });
      PrintAt(11, 10, Mess(47));
      const int model = s.printerModel;
      // Proposes 60 lines for printer models 2, 5 and 14 and 66 for the others; up to 150 are
      // accepted.
      lines = AskNumber(11, 44, 3, model == 2 || model == 5 || model == 14 ? 60 : 66,
                        [](int n) { return n <= 150; });
      ShowRow24(Mess(23));
      PrintAt(12, 10, Mess(48));
      cpi = AskNumber(12, 44, 2, 10, [](int n) { return n == 10 || n == 12; });
      PrintAt(24, 1, std::string(79, ' '));
      // A grid beyond 68 lines or 132 columns needs a second yes: 68 by 132 passes at once, 69
      // lines are asked about. On N the questions start over.
      if (lines > 68 || columns > 132) {
        col = 10;
        SPYESNO(Mess(49), 14, col, 0, answer, 0);
        if (answer == "N") continue;
      }
      break;
    }
    std::int16_t col = 10;
    std::string answer;
    SPYESNO(Mess(9), 15, col, 0, answer, 0);
    if (answer == "Y") return true;
  }
}

// The grid goes through the report channel, wherever the reports form prints.
void CheckFormSetup::PrintGrid(int columns, int lines, int cpi) {
  const SharedState& s = Shared();
  // Paired with the call with 0 after the last line; both must run, also when the grid is
  // cancelled.
  SPSPOOL(1, s.spoolParameter, -1);
  std::int16_t form = 1;
  SPREADY(1, -1, form, 23);
  Color(s.textColor);
  PrintAt(23, 23, Mess(50));
  PrintAt(24, 25, Mess(51));
  if (cpi == 12) ReportControl(s.twelveCpiOn);
  std::int16_t printed = 0;
  bool cancelled = false;
  for (const std::string& line : LayoutGridLines(columns, lines)) {
    // Printed one character at a time so that Escape is noticed within a line and not only at its
    // end.
    for (char c : line) {
      if (platform::InKey() == "\x1b") {
        // The break leaves only the inner loop; this flag makes the outer one print the cancel
        // message and stop.
        cancelled = true;
        break;
      }
      ReportPrint(std::string(1, c));
    }
    if (cancelled) {
      ReportTab(29);
      ReportPrintLine(Mess(52));
      // The cancel line counts too, because SPTOF is given the number of lines printed.
      ++printed;
      break;
    }
    ReportPrintLine();
    ++printed;
  }
  // Cancelling leads here as well, so the printer does not stay in 12 characters per inch.
  if (cpi == 12) ReportControl(s.twelveCpiOff);
  std::int16_t page = 0;
  SPTOF(page, printed);
  SPSPOOL(1, s.spoolParameter, 0);
  // The menu's exits leave the files open: the channel is closed here, so that the grid
  // reaches the port (or the spool) even when the program is left from the menu.
  platform::ClosePrintChannel();
}

// Ten or twelve characters per inch, each with or without blank stubs, make the four layouts. N to
// the first or last question returns with the stored form unchanged.
void CheckFormSetup::StandardLayout() {
  FramedTitle(53, 22);
  std::int16_t col = 5;
  std::string answer;
  SPYESNO(Mess(54), 5, col, 0, answer, 0);
  if (answer == "N") return;
  col = 5;
  SPYESNO(Mess(55), 6, col, 0, answer, 0);
  // Here N is an answer like Y and does not leave.
  const bool blankStubs = answer == "Y";
  ShowRow24(Mess(23));
  PrintAt(7, 5, Mess(48));
  const int cpi = AskNumber(7, 35, 2, 10, [](int n) { return n == 10 || n == 12; });
  PrintAt(24, 1, std::string(79, ' '));
  col = 5;
  SPYESNO(Mess(56), 9, col, 0, answer, 0);
  if (answer == "N") return;
  records::WriteCheckForm(kParameterFile, records::StandardCheckForm(cpi, blankStubs, summaryNames_));
}
