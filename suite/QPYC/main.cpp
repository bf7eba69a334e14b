// QPYC, the suite's payroll check program (a stand-in).
#include "suite/common/stand_in.h"

int main() { RunStandIn("QPYC", "payroll check program"); }
