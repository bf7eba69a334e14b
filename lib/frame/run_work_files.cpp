// The registry of the run's work files.
#include "lib/frame/run_work_files.h"

#include <utility>
#include <vector>

#include "lib/frame/common_functions.h"
#include "platform/files/file_operations.h"
#include "platform/files/file_probe.h"
#include "platform/files/record_files.h"

namespace {

std::vector<std::pair<int, std::string>>& Registered() {
  static std::vector<std::pair<int, std::string>> files;
  return files;
}

}  // namespace

void DeleteWorkFileAtExit(int number, const std::string& name) {
  Registered().emplace_back(number, BuildWorkFileName(name));
}

void DeleteRunWorkFiles() {
  std::vector<std::pair<int, std::string>> files;
  files.swap(Registered());
  for (const auto& [number, dosName] : files) {
    if (platform::OpenFileName(number) == dosName) platform::CloseFile(number);
    if (platform::ProbeFileLength(dosName) >= 0) platform::DeleteFile(dosName);
  }
}
