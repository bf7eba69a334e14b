// The stand-in programs' common run (see stand_in.h).
#include "suite/common/stand_in.h"

#include <cctype>

#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "platform/keyboard/keyboard.h"
#include "suite/common/suite_screen.h"

// Never returns, because each path ends in a transfer. The received state has to be in place
// before anything is drawn, since the colours and the caller's name come from it.
void RunStandIn(const std::string& code, const std::string& title,
                const std::vector<std::string>& lines, const std::vector<StandInStart>& starts) {
  if (!ReceiveTransfer()) StartRootProgram();
  SharedState& s = Shared();
  DrawSuiteScreen(code + "  " + title);
  ShowAt(5, 4, "This program of the suite stands in for the real " + title + ".", s.textColor);
  std::string caller = s.callerProgram.empty() ? "(nobody)" : s.callerProgram;
  ShowAt(7, 4, "Started by: " + caller, s.textColor);
  int row = 9;
  for (const auto& line : lines) {
    if (row > 22) break;
    // 76 characters from column 4 end at column 79, just inside the frame's right side.
    ShowAt(row++, 4, line.substr(0, 76), s.textColor);
  }
  for (const StandInStart& start : starts) {
    if (row > 22) break;
    // Row is raised before use, so one blank row separates the lines from the first start; further
    // starts follow without a gap.
    ShowAt(++row, 4, start.text, s.textColor);
  }
  ShowHelp("Press any key to return to the accounts payable menu.");
  std::string key = platform::WaitKey();
  // Set only now, after the old caller has been shown, and before both kinds of transfer.
  s.callerProgram = code + s.programSuffix;
  // The key is raised to upper case before the comparison, so start.key must be a capital. Keys
  // that arrive as longer strings match no start.
  for (const StandInStart& start : starts)
    if (key.size() == 1 && std::toupper(static_cast<unsigned char>(key[0])) == start.key)
      TransferToProgram(start.program + s.programSuffix);
  ShowStatus("Returning to accounts payable menu. Please wait ...");
  TransferToProgram("MENU" + s.programSuffix);
}
