// Weak stand-ins for the program transfer, so that the library's frame links into the tests
// before (or without) the real transfer; the real definitions win whenever they are linked.
// The tests replace the program exits (lib/frame/program_exits.h) and never reach these.
#include <cstdlib>

#include "lib/frame/program_transfer.h"

__attribute__((weak)) void TransferToProgram(const std::string&) { std::abort(); }
__attribute__((weak)) void StartRootProgram() { std::abort(); }
__attribute__((weak)) const std::string& RealSender() {
  static const std::string none;
  return none;
}
