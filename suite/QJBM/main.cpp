// QJBM, the suite's job-cost menu (a small stand-in): it starts the invoice posting QPST and
// the job distribution QJOB in its adjust mode, and returns to the payables menu.
// For the adjust mode it hands QJOB a JobDistributionHandover with no work-in-process amount
// and the current period, whose batch file takes any general-ledger lines.
#include <string>

#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "posting/common/job_distribution_handover.h"
#include "suite/common/suite_screen.h"

namespace {

namespace keys = platform::keys;

struct Choice {
  const char* code;
  const char* name;
};
constexpr Choice kChoices[] = {{"QPST", "Post vendor invoices"},
                               {"QJOB", "Adjust job purchases"}};
constexpr int kCount = sizeof kChoices / sizeof kChoices[0];

std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

[[noreturn]] void Start(int index) {
  SharedState& s = Shared();
  ShowStatus(std::string("Loading ") + kChoices[index].name + ". Please wait ...");
  if (std::string(kChoices[index].code) == "QJOB") {
    JobDistributionHandover h;
    h.periodNumber = s.currentPeriod;
    h.periodSuffix = TwoDigits(s.currentPeriod);
    SetPairExtension(std::string(kJobDistributionHandoverTag), h.Encode());
  }
  s.callerProgram = "QJBM" + s.programSuffix;
  TransferToProgram(kChoices[index].code + s.programSuffix);
}

[[noreturn]] void BackToMenu() {
  SharedState& s = Shared();
  ShowStatus("Returning to accounts payable menu. Please wait ...");
  s.callerProgram = "QJBM" + s.programSuffix;
  TransferToProgram("MENU" + s.programSuffix);
}

}  // namespace

int main() {
  if (!ReceiveTransfer()) StartRootProgram();
  const SharedState& s = Shared();
  DrawSuiteScreen("Job Cost Menu");
  ShowHelp("Select with the arrows and Enter, or type the number.  Esc or F10 returns.");
  int chosen = 0;
  for (;;) {
    for (int i = 0; i < kCount; ++i) {
      std::string line = std::to_string(i + 1) + "  " + kChoices[i].name;
      line.resize(34, ' ');
      bool bar = i == chosen;
      ShowAt(8 + 2 * i, 22, line, bar ? s.highlightColor : s.textColor,
             bar ? s.highlightBackColor : s.backgroundColor);
    }
    std::string key = platform::WaitKey();
    if (key == keys::Up) chosen = (chosen + kCount - 1) % kCount;
    if (key == keys::Down) chosen = (chosen + 1) % kCount;
    if (key == keys::Enter) Start(chosen);
    if (key.size() == 1 && key[0] >= '1' && key[0] < '1' + kCount) Start(key[0] - '1');
    if (key == keys::Esc || key == keys::F10) BackToMenu();
  }
}
