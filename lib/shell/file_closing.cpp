// SPCLOSE over the three kinds of open file a program holds: record files, the program's
// own file, and the report channel.
#include "lib/shell/file_closing.h"

#include "lib/frame/shared_state.h"
#include "platform/files/record_files.h"
#include "platform/ports/print_channel.h"
#include "platform/program_file/program_file.h"

void SPCLOSE() {
  if (Shared().closeMode == "N") {
    for (int number = 1; number <= 49; ++number) {
      platform::CloseFile(number);
      platform::CloseProgramFile(number);
    }
    platform::CloseFile(99);
    platform::ClosePrintChannel();
    return;
  }
  platform::CloseAllFiles();
  platform::CloseAllProgramFiles();
  platform::ClosePrintChannel();
}
