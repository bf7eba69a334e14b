// QREG: the check register program.
#include "checks/QREG/check_register.h"

int main() {
  CheckRegister program;
  program.RunCheckRegister();
}
