// QMAN, the manual purchase program: a purchase paid at once by check, or a check reversal,
// handed over by the payment entry QPAY, distributed, posted, and back to QPAY.
#include "posting/QMAN/manual_purchase_program.h"

int main() {
  qman::ManualPurchaseProgram program;
  program.Run();
}
