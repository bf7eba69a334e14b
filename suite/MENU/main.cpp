// MENU, the payables menu: the eighteen programs of the module by code and name, started by
// transfer (a program whose executable is not in the program directory is shown as not
// built yet). With "QHUBLIST" in menuRequest it first shows the suite's master menu.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/transfer/program_exec.h"
#include "platform/video/display.h"
#include "suite/common/suite_screen.h"

namespace {

namespace keys = platform::keys;

// Shows the payables programs as a lettered list and transfers to the one chosen. Run takes over
// the shared state, shows the master menu if asked, then draws the screen and waits for keys. Draw
// records which executables exist, and the list colours and Start both rely on that record. Before
// a transfer, Start puts the caller's name and the request into the shared state for the next
// program.
struct MenuEntry {
  const char* code;
  const char* name;
  const char* reachedFrom;  // programs started only by their partner; nullptr otherwise
  const char* request = "";  // menuRequest handed to the program (QUTL's "1": paid invoices)
};

// The order fixes each entry's letter and screen row: the first is A on row 4, the nineteenth S on
// row 22. QUTL appears twice, told apart by its request.
constexpr MenuEntry kPrograms[] = {
    {"QVND", "Vendor maintenance", nullptr},
    {"QVEW", "Vendor inquiry", nullptr},
    {"QUTL", "Payables utilities", nullptr},
    {"QPST", "Invoice posting", nullptr},
    {"QJOB", "Job distribution", "QPST"},
    {"QMAN", "Manual purchases", "QPAY"},
    {"QPRE", "Cash disbursement preparation", nullptr},
    {"QPAY", "Payment entry", nullptr},
    {"QCHK", "@ printing", nullptr},
    {"QFRM", "@-form set-up", nullptr},
    {"QREG", "@ register", nullptr},
    {"QAGE", "Aged payables", nullptr},
    {"QLED", "Payables ledger", nullptr},
    {"QDSC", "Discount availability and cash requirement", nullptr},
    {"QPAN", "Vendor purchase analysis", nullptr},
    {"QANN", "Annual purchase figures", nullptr},
    {"QLBL", "Vendor labels", nullptr},
    {"QLST", "Vendor listing", nullptr},
    {"QUTL", "Remove paid invoices", nullptr, "1"},
};
constexpr int kEntries = sizeof kPrograms / sizeof kPrograms[0];

class PayablesMenu {
 public:
  [[noreturn]] void Run() {
    if (!ReceiveTransfer()) StartRootProgram();
    if (Shared().menuRequest == "QHUBLIST") {
      // Cleared once seen, so the request is used for this one display of the master menu.
      Shared().menuRequest.clear();
      MasterMenu();
    }
    for (;;) {
      Draw();
      ChooseAndStart();
    }
  }

 private:
  // The suite's master menu: the payables menu or signing off.
  void MasterMenu() {
    const SharedState& s = Shared();
    const char* entries[] = {"1  Accounts payable", "2  Sign off"};
    int chosen = 0;
    DrawSuiteScreen("Quorvane master menu");
    ShowHelp("Select with the arrows and Enter, or type the number.  Esc signs off.");
    for (;;) {
      for (int i = 0; i < 2; ++i) {
        std::string line = entries[i];
        line.resize(30, ' ');
        bool bar = i == chosen;
        ShowAt(8 + 2 * i, 24, line, bar ? s.highlightColor : s.textColor,
               bar ? s.highlightBackColor : s.backgroundColor);
      }
      std::string key = platform::WaitKey();
      // With two entries, up and down both simply switch to the other one.
      if (key == keys::Up || key == keys::Down) chosen = 1 - chosen;
      if (key == "1" || (key == keys::Enter && chosen == 0)) return;
      // Enter gets this far only with the second entry chosen, because the line above returns for
      // the first.
      if (key == "2" || key == keys::Esc || key == keys::F10 || key == keys::Enter)
        SignOff();
    }
  }

  [[noreturn]] static void SignOff() {
    DrawSuiteScreen("Quorvane accounting");
    ShowStatus("Signing off. Good bye.");
    // The process ends on the next line without waiting for a key, so the farewell is presented
    // explicitly.
    platform::PresentScreen();
    std::exit(0);
  }

  static std::string NameOf(const MenuEntry& entry) {
    const std::string& country = Shared().countryCode;
    std::string word = country == "B" || country == "C" ? "Cheque" : "Check";
    std::string name = entry.name;
    // Only names with the placeholder change: for country "C", "@ printing" becomes "Cheque
    // printing".
    if (auto at = name.find('@'); at != std::string::npos) name.replace(at, 1, word);
    return name;
  }

  // Used both for the existence test in Draw and for the transfer, so the two look for the same
  // executable.
  static std::string ProgramName(const MenuEntry& entry) {
    return entry.code + Shared().programSuffix;
  }

  static char LetterOf(int index) { return static_cast<char>('A' + index); }

  void Draw() {
    DrawSuiteScreen("Accounts Payable Menu");
    // Looked up once per drawn screen and not on each key press, as DrawEntries runs for every
    // key.
    for (int i = 0; i < kEntries; ++i) built_[i] = platform::ProgramExists(ProgramName(kPrograms[i]));
    ShowHelp("Select with the arrows and Enter, or type the letter.  Esc or F10 ends.");
  }

  void DrawEntries() {
    const SharedState& s = Shared();
    for (int i = 0; i < kEntries; ++i) {
      const MenuEntry& entry = kPrograms[i];
      std::string line = std::string(1, LetterOf(i)) + "  " + entry.code + "  " + NameOf(entry);
      // Lines the remarks up in one column. Letter, code and gaps take 9 characters and the
      // longest name 42, so 51 of the 52 are used; a longer name would be cut.
      line.resize(52, ' ');
      if (entry.reachedFrom) {
        line += std::string("(started from ") + entry.reachedFrom + ")";
      } else if (!built_[i]) {
        line += "(not built yet)";
      }
      line.resize(72, ' ');
      bool bar = i == chosen_;
      // The bar colour wins over the startable test, so an entry that cannot be started can still
      // be chosen, and Start then explains why.
      int foreground = bar ? s.highlightColor : Startable(i) ? s.textColor : s.frameColor;
      ShowAt(4 + i, 4, line, foreground, bar ? s.highlightBackColor : s.backgroundColor);
    }
  }

  bool Startable(int index) const { return built_[index] && !kPrograms[index].reachedFrom; }

  void ChooseAndStart() {
    for (;;) {
      DrawEntries();
      std::string key = platform::WaitKey();
      if (key == keys::Up) {
        // Adding kEntries - 1 moves back by one without going negative: from 0 it gives 18, the
        // last entry.
        chosen_ = (chosen_ + kEntries - 1) % kEntries;
      } else if (key == keys::Down) {
        chosen_ = (chosen_ + 1) % kEntries;
      } else if (key == keys::Home || key == keys::PageUp) {
        chosen_ = 0;
      } else if (key == keys::End || key == keys::PageDown) {
        chosen_ = kEntries - 1;
      } else if (key == keys::Enter) {
        Start(chosen_);
      } else if (key == keys::Esc || key == keys::F10) {
        SignOff();
      } else if (key.size() == 1) {
        // Either case works: 'd' becomes 'D', index 3, QPST. The cast keeps characters above 127
        // from reaching toupper as negative values, which is undefined.
        int index = std::toupper(static_cast<unsigned char>(key[0])) - 'A';
        if (index >= 0 && index < kEntries) {
          chosen_ = index;
          Start(index);
        }
      }
    }
  }

  // Starts the program, or says why it cannot be started and stays.
  void Start(int index) {
    const MenuEntry& entry = kPrograms[index];
    // Tested before built_, so a partner-only program names its partner whether or not its
    // executable exists.
    if (entry.reachedFrom) {
      ShowStatus(std::string(entry.code) + " is started from " + entry.reachedFrom + ".");
      return;
    }
    if (!built_[index]) {
      ShowStatus(std::string(entry.code) + " is not built yet.");
      return;
    }
    ShowStatus("Loading " + NameOf(entry) + ". Please wait ...");
    Shared().callerProgram = "MENU" + Shared().programSuffix;
    // Set on every start, mostly to an empty string, so that a request left from earlier does not
    // reach the next program.
    Shared().menuRequest = entry.request;
    TransferToProgram(ProgramName(entry));
  }

  bool built_[kEntries] = {};
  int chosen_ = 0;
};

}  // namespace

int main() { PayablesMenu().Run(); }
