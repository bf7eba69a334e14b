// QPYM, the suite's payroll menu (a stand-in).
#include "suite/common/stand_in.h"

int main() { RunStandIn("QPYM", "payroll menu"); }
