// QPST, the invoice posting program: invoices, debit and credit adjustments of vendors to
// the vendor ledger, the purchase history and the general-ledger batch of their period.
#include "posting/QPST/invoice_posting_program.h"

int main() {
  qpst::InvoicePostingProgram program;
  program.Run();
}
