// QPYC, the suite's payroll check program (a stand-in): R starts the check register in its
// payroll mode.
#include "suite/common/stand_in.h"

int main() {
  RunStandIn("QPYC", "payroll check program", {},
             {{'R', "QREG", "R prints the payroll check register (QREG)."}});
}
