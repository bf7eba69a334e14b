// QFRM: the check-form set-up program.
#include "checks/QFRM/check_form_setup.h"

int main() {
  CheckFormSetup program;
  program.Run();
}
