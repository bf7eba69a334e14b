// QVEW, vendor inquiry: the program frame around the inquiry screens.
#include "lib/frame/program_frame.h"
#include "vendor/QVEW/vendor_inquiry.h"

int main() {
  ProgramFrame frame("QVEW", {"MESS", "DBGD", "DBG2", "DBG3", "DMTH", "DTTY"});
  qvew::VendorInquiry(frame).RunVendorInquiry();
}
