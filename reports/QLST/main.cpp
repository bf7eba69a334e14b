// QLST: the vendor listing program.
#include "reports/QLST/vendor_listing.h"

int main() {
  VendorListing program;
  program.Run();
}
