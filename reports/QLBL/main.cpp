// QLBL: the vendor labels program.
#include "reports/QLBL/vendor_labels.h"

int main() {
  VendorLabels program;
  program.Run();
}
