// The program exits and their defaults.
#include "lib/frame/program_exits.h"

#include <cstdlib>

#include "lib/frame/program_transfer.h"
#include "platform/video/display.h"

namespace {

// Holds one shared, replaceable set of functions through which a program hands over control or
// ends the process.
ProgramExits Defaults() {
  ProgramExits exits;
  exits.startRoot = [] { StartRootProgram(); };
  exits.transfer = [](const std::string& name) { TransferToProgram(name); };
  exits.end = [](int exitCode) {
    // Has to come before std::exit, which does not return here.
    platform::PresentScreen();
    std::exit(exitCode);
  };
  return exits;
}

}  // namespace

ProgramExits& Exits() {
  // Filled on the first call; later calls return the same object, so a replacement stays until the
  // defaults are put back.
  static ProgramExits exits = Defaults();
  return exits;
}

void ResetProgramExits() { Exits() = Defaults(); }

void ExitToRootProgram() {
  Exits().startRoot();
  std::abort();
}

void ExitToProgram(const std::string& programName) {
  Exits().transfer(programName);
  std::abort();
}

void EndProgram(int exitCode) {
  Exits().end(exitCode);
  std::abort();
}
