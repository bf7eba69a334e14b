// QLED stands in here for the ledger report until it is built: it shows the vendor and the
// date range that the vendor inquiry QVEW handed it and goes back to QVEW on a key.
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "platform/keyboard/keyboard.h"
#include "records/ledger_report_request.h"
#include "suite/common/suite_screen.h"

int main() {
  if (!ReceiveTransfer()) StartRootProgram();
  SharedState& s = Shared();
  const auto request = records::LedgerReportRequest::Decode(
      ReceivedPairExtension(std::string(records::kLedgerReportRequestTag)));
  DrawSuiteScreen("QLED  payables ledger");
  ShowAt(5, 4, "This program stands in for the payables ledger report.", s.textColor);
  ShowAt(7, 4, "Started by: " + s.callerProgram, s.textColor);
  ShowAt(9, 4, "Vendor: " + request.vendorCode, s.textColor);
  ShowAt(10, 4, "From:   " + request.startDate, s.textColor);
  ShowAt(11, 4, "To:     " + request.endDate, s.textColor);
  ShowHelp("Press any key to return to the vendor inquiry.");
  platform::WaitKey();
  s.callerProgram = "QLED" + s.programSuffix;
  TransferToProgram("QVEW" + s.programSuffix);
}
