// Deleting a run's work file at the program's end.
#include "lib/frame/run_work_files.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/program_transfer.h"
#include "platform/files/file_operations.h"
#include "platform/files/file_probe.h"
#include "platform/files/record_files.h"

void DeleteWorkFileAtExit(int number, const std::string& name) {
  // Built now and captured by value, since the work runs long after this call's arguments are
  // gone.
  const std::string dosName = BuildWorkFileName(name);
  AtProgramEnd([number, dosName] {
    // The number may have been reused for another file, which must stay open.
    if (platform::OpenFileName(number) == dosName) platform::CloseFile(number);
    if (platform::ProbeFileLength(dosName) >= 0) platform::DeleteFile(dosName);
  });
}
