// QSAC, the suite's special-accounts set-up (a stand-in).
#include "suite/common/stand_in.h"

int main() { RunStandIn("QSAC", "special-accounts set-up"); }
