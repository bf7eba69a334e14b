// QUTL, the payables utilities: the program frame around the utilities menu.
#include "lib/frame/program_frame.h"
#include "vendor/QUTL/payables_utilities.h"

int main() {
  ProgramFrame frame("QUTL", {"MESS", "DMNU", "EXP1", "EXP2", "EXP3", "EXP4"});
  qutl::PayablesUtilities(frame).RunPayablesUtilities();
}
