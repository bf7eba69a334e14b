// The entry and exit sequences of the module's programs.
#include "lib/frame/program_frame.h"

#include <algorithm>

#include "lib/access/access_check.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/program_links.h"
#include "lib/frame/run_time_error_handler.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"
#include "lib/shell/file_closing.h"
#include "platform/files/file_rebuild.h"
#include "platform/files/posting_intent.h"
#include "platform/program_file/program_file.h"

namespace {

// Taken before anything else: the shared state and the screen arrive with the block.
const std::string& Arrived(const std::string& code) {
  // The constructor sets code_ through this call, so a failed transfer leaves for the root program
  // before the constructor's body runs.
  if (!Links().receiveTransfer()) ExitToRootProgram();
  return code;
}

// Row 24, as the leave message: what became of a posting another program left half written.
void ShowPendingPosting(platform::PendingPosting outcome) {
  Locate(24, 1);
  Print(CenterText(outcome == platform::PendingPosting::kCompleted
                       ? "An interrupted posting has been completed."
                       : "An interrupted posting has been rolled back."));
}

}  // namespace

ProgramFrame::ProgramFrame(std::string code, std::vector<std::string> sections,
                           FrameChoices choices)
    : code_(Arrived(code)), handler_(&ProgramErrorHandler()) {
  // An empty partner list lets any sender start the program; otherwise the sender must match an
  // entry exactly.
  if (!choices.partners.empty()) {
    std::string sender = Links().realSender();
    if (std::find(choices.partners.begin(), choices.partners.end(), sender) == choices.partners.end())
      ExitToRootProgram();
  }
  // Comes before the pending work below, so a refused program leaves without touching a
  // half-written posting or rebuild.
  CheckAccess(choices.access);
  // Set before CompletePendingPosting runs, so that the notice is in place when the outcome is
  // known.
  platform::SetPendingPostingNotice(ShowPendingPosting);
  if (!Shared().dataDirectory.empty()) {
    platform::CompletePendingPosting(PostingIntentName());
    // A rebuild of the utilities program that a crash interrupted is finished first.
    if (platform::FinishPendingRebuild(RebuildJournalName()) ==
        platform::PendingRebuild::kFinished) {
      Locate(24, 1);
      Print(CenterText("An interrupted rebuild of the payables files has been finished."));
    }
  }
  if (!sections.empty()) LoadMessageBlock(sections);
}

void ProgramFrame::CheckAccess(AccessCheck access) {
  bool refused = false;
  if (access == AccessCheck::AccessTable) {
    std::string levels;
    SPACCESS(code_, levels);
    refused = levels == "@@@@";
  } else if (access == AccessCheck::LevelFiveOrAbove) {
    // This is a comparison of texts, not of numbers; an empty level sorts before "5" and is
    // refused.
    refused = Shared().passwordLevel < "5";
  }
  if (!refused) return;
  // The files are closed first because ExitToRootProgram does not come back.
  SPCLOSE();
  ExitToRootProgram();
}

void ProgramFrame::LoadMessageBlock(const std::vector<std::string>& sections) {
  // The suffix belongs to the file name: code QPAY with a suffix "X" opens QPAYX.EXE.
  std::string fileName = code_ + Shared().programSuffix + ".EXE";
  // Frees the number first, so the block can be loaded again while the file is still open from an
  // earlier load.
  platform::CloseProgramFile(kOwnProgramFile);
  platform::RunGuarded([&] { return platform::OpenProgramFile(kOwnProgramFile, fileName); });
  block_.Load(kOwnProgramFile, sections);
}

const std::string& ProgramFrame::Message(int i) const {
  static const std::string none;
  // Element 0 is only a placeholder, so valid numbers run from 1 to size - 1. Any other number
  // gives an empty text, also when no MESS section was loaded.
  if (i < 1 || i >= static_cast<int>(block_.mess.size())) return none;
  return block_.mess[i];
}

void ProgramFrame::Exit(const std::string& target, const std::string& leaveText,
                        const ExitChoices& choices) {
  SharedState& shared = Shared();
  if (!leaveText.empty()) {
    Locate(24, 1);
    Print(CenterText(leaveText));
  }
  // The next program finds the caller's name in the shared state, so it is set before the
  // transfer. By default it is this program's code with the suffix; keepCallerProgram leaves the
  // name that was there.
  if (!choices.keepCallerProgram)
    shared.callerProgram =
        choices.callerProgram.empty() ? code_ + shared.programSuffix : choices.callerProgram;
  if (choices.closeFiles) SPCLOSE();
  // The suffix is added here, so target is passed without it. Nothing after this call runs, which
  // is why the leave text, the caller's name and the closing of files come first.
  ExitToProgram(target + shared.programSuffix);
}
