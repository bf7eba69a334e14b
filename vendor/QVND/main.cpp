// QVND, vendor maintenance: the program frame around the vendor form.
#include "lib/frame/program_frame.h"
#include "vendor/QVND/vendor_maintenance.h"

int main() {
  ProgramFrame frame("QVND", {"MESS"});
  qvnd::VendorMaintenance(frame).RunVendorMaintenance();
}
