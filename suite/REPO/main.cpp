// REPO, the suite's report viewer: shows the screen report SCREEN.REP that a report program
// wrote through the report channel, and returns to the payables menu on Esc.
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/print/report_destination.h"
#include "lib/print/screen_report_viewer.h"
#include "platform/files/regular_file.h"
#include "platform/keyboard/keyboard.h"
#include "suite/common/suite_screen.h"

namespace {

// A link, pipe or directory planted as SCREEN.REP is not read (a pipe would hang the viewer):
// the viewer shows what is wrong in place of the report.
std::string ReadScreenReport() {
  std::string report, refusal;
  platform::ReadRegularFile(kScreenReportFile, report, refusal);
  return refusal.empty() ? report : refusal + "\r\n";
}

// Where the viewer goes back to: the payroll and job-cost menus get their users back, every
// other caller is a program of the payables menu.
std::string ReturnTarget() {
  const SharedState& s = Shared();
  for (const char* menu : {"QPYM", "QJBM"})
    if (s.callerProgram == menu + s.programSuffix) return s.callerProgram;
  return "MENU" + s.programSuffix;
}

}  // namespace

int main() {
  if (!ReceiveTransfer()) StartRootProgram();
  ScreenReportViewer viewer(ReadScreenReport());
  do viewer.Draw();
  while (viewer.HandleKey(platform::WaitKey()));
  ShowStatus("Returning to accounts payable menu. Please wait ...");
  SharedState& s = Shared();
  std::string target = ReturnTarget();
  s.callerProgram = "REPO" + s.programSuffix;
  TransferToProgram(target);
}
