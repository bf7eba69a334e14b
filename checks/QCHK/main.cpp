// QCHK: the check printing program.
#include "checks/QCHK/check_printing.h"

int main() {
  CheckPrintingProgram program;
  program.Run();
}
