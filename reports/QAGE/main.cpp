// QAGE: the aged accounts payable report program.
#include "reports/QAGE/aged_payables.h"

int main() {
  AgedPayables program;
  program.RunAgedPayables();
}
