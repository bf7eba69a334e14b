// Closing the program's files.
#include "lib/shell/file_closing.h"

#include "lib/frame/shared_state.h"
#include "platform/ports/print_channel.h"
#include "platform/program_file/program_file.h"

void SPCLOSE() {
  platform::ClosePrintChannel();
  if (Shared().closeMode == "N") {
    for (int number = 1; number <= 49; ++number) platform::CloseProgramFile(number);
    return;
  }
  platform::CloseAllProgramFiles();
}
