// QLED: the accounts payable ledger report program.
#include "reports/QLED/ledger_report.h"

int main() {
  qled::LedgerReport program;
  program.RunLedgerReport();
}
