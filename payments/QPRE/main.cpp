// QPRE, the cash disbursement preparation program: the invoices of a range of vendors that
// are due or earn a discount, the amounts to pay, the preparation report and the posting of
// one check per vendor.
#include "payments/QPRE/preparation_program.h"

int main() {
  qpre::PreparationProgram program;
  program.Run();
}
