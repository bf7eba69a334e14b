// Opening the report channel: the chosen port with its serial settings and the printer's
// start-up bytes, or the screen-report file SCREEN.REP.
#include "lib/frame/shared_state.h"
#include "lib/print/printer_catalog.h"
#include "lib/print/printer_selection.h"
#include "lib/print/report_destination.h"
#include "lib/print/report_channel.h"
#include "platform/ports/batch_file.h"
#include "platform/ports/port_table.h"
#include "platform/ports/print_channel.h"

namespace {

constexpr const char* kReportSerialSettings = "9600,N,8,1,ASC,CS50000,DS50000,LF";
constexpr const char* kTestSerialSettings = "9600,N,8,1,ASC,LF";

// With countryCode "B" the settings are the first item of COMnPORT.BAT, read as data.
std::string SerialSettingsText(bool forTest) {
  const SharedState& s = Shared();
  if (s.countryCode == "B") {
    std::string line = platform::ReadFirstLine(s.printerPort + "PORT.BAT");
    return line.substr(0, line.find(',')) + ",ASC,LF";
  }
  return forTest ? kTestSerialSettings : kReportSerialSettings;
}

}  // namespace

bool OpenPrinterPort(bool forTest) {
  const SharedState& s = Shared();
  std::string settings = s.printerPort.rfind("COM", 0) == 0 ? SerialSettingsText(forTest) : "";
  return platform::OpenPrintChannel(
      platform::ResolveConfiguredPort(s.printerPort, DefaultPortDirectory()),
      platform::ParseSerialSettings(settings));
}

void PrinterSelection::OpenChannel(bool forTest) {
  if (!OpenPrinterPort(forTest)) return;
  if (model_ == 6) {
    ReportPrintLine("\x1b=\x01");
    ReportPrintLine("\x1bz");
  } else if (model_ == 8) {
    ReportControl("\x1b" "E");
  }
  UseModel(model_);
}

void PrinterSelection::OpenScreenReport() {
  SharedState& s = Shared();
  context_.screenFile = true;
  platform::OpenExclusiveChannelFile(kScreenReportFile);
  context_.screenFile = false;
  s.pageLength = 32000;
  s.reportToScreen = -1;
  toScreen_ = true;
}
