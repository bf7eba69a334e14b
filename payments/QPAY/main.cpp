// QPAY, the payment entry program: payments of a vendor's invoices, check reversals and
// deposits, in the vendor ledger and the period's batch, and miscellaneous disbursements,
// which it hands to the manual purchase program QMAN.
#include "payments/QPAY/payment_entry_program.h"

int main() {
  qpay::PaymentEntryProgram program;
  program.Run();
}
