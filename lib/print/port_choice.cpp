// The port choice of the printer set-up: a parallel or serial port is opened as a test and
// refused when it does not open; a spool port runs its batch file and prints to LPT1.
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/print/option_pick.h"
#include "lib/print/printer_catalog.h"
#include "lib/print/printer_selection.h"
#include "lib/print/report_destination.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "platform/ports/batch_file.h"
#include "platform/ports/print_channel.h"

void PrinterSelection::ChoosePort(int form) {
  SharedState& s = Shared();
  std::vector<std::string> entries;
  for (int port = 1; port <= kPortCount; ++port) entries.push_back(PortMenuName(port));
  for (;;) {
    int chosen = PickOption(PortTitle(form), entries, port_);
    if (chosen < 1 || chosen > kPortCount) return;
    if (chosen >= 9) {
      RunSpoolBatch(chosen);
      port_ = chosen;
      s.printerPort = PortDeviceName(chosen);
      return;
    }
    platform::ClosePrintChannel();
    std::string previous = s.printerPort;
    s.printerPort = PortDeviceName(chosen);
    context_.portTest = true;
    context_.portTestFailed = false;
    bool opened = OpenPrinterPort(true);
    context_.portTest = false;
    platform::ClosePrintChannel();
    if (opened && !context_.portTestFailed) {
      port_ = chosen;
      return;
    }
    s.printerPort = previous;
  }
}

void PrinterSelection::RunSpoolBatch(int port) {
  const SharedState& s = Shared();
  std::string batch = SpoolBatchName(port);
  Color(s.textColor);
  Locate(25, 1);
  Print(std::string(79, ' '));
  SPSPACE("Execute network spool command in " + batch + ".BAT.", 25, 0);
  std::string screen;
  SPGETBKG(1, 1, 25, 80, screen);
  Color(7, 0);
  platform::RunSpoolBatchFile(batch + ".BAT");
  SPPUTBKG(1, 1, screen);
  Color(s.textColor, s.backgroundColor);
}
