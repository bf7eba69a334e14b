// The program's links and their defaults.
#include "lib/frame/program_links.h"

#include <cstdlib>

#include "lib/frame/program_transfer.h"
#include "platform/video/display.h"

namespace {

ProgramLinks Defaults() {
  ProgramLinks links;
  links.receiveTransfer = [] { return ReceiveTransfer(); };
  links.realSender = [] { return RealSender(); };
  links.startRoot = [] { StartRootProgram(); };
  links.transfer = [](const std::string& name) { TransferToProgram(name); };
  links.end = [](int exitCode) {
    // The end work runs first because std::exit knows nothing of work queued with AtProgramEnd.
    RunProgramEndWork();
    platform::PresentScreen();
    std::exit(exitCode);
  };
  return links;
}

}  // namespace

ProgramLinks& Links() {
  // Returned by reference, so assigning to a member replaces that link for every later caller
  // until ResetProgramLinks.
  static ProgramLinks links = Defaults();
  return links;
}

void ResetProgramLinks() { Links() = Defaults(); }

void ExitToRootProgram() {
  Links().startRoot();
  // A link that returns must not run off the end of a [[noreturn]] function, which is undefined
  // behaviour.
  std::abort();
}

void ExitToProgram(const std::string& programName) {
  Links().transfer(programName);
  std::abort();
}

void EndProgram(int exitCode) {
  Links().end(exitCode);
  std::abort();
}
