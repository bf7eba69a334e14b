// Program files read through POSIX descriptors.
#include "platform/program_file/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "platform/errors/run_time_error.h"
#include "platform/transfer/program_exec.h"

namespace platform {
namespace {

// File number to descriptor. An entry is added after a successful open and removed with its close,
// so a number found here has a descriptor to use.
std::map<int, int>& OpenFiles() {
  static std::map<int, int> files;
  return files;
}

int ErrorCodeOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return error_code::kFileNotFound;
    case EACCES:
    case EPERM:
      return error_code::kPermissionDenied;
    case EMFILE:
    case ENFILE:
      return error_code::kTooManyFiles;
    default:
      // Other failures, a path too long for instance, count as a bad name.
      return error_code::kBadFileName;
  }
}

}  // namespace

int OpenProgramFile(int fileNumber, const std::string& fileName) {
  return OpenProgramFileAt(ProgramDirectory(), fileNumber, fileName);
}

int OpenProgramFileAt(const std::string& directory, int fileNumber, const std::string& fileName) {
  // Runs before the name is checked, so a failed open also leaves the number closed.
  CloseProgramFile(fileNumber);
  // A program file name is a plain name inside the program directory.
  if (fileName.empty() || fileName.find('/') != std::string::npos) return error_code::kBadFileName;
  std::string path = directory + "/" + fileName;
  // O_CLOEXEC keeps the descriptor from staying open in a program started by exec.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrorCodeOf(errno);
  OpenFiles()[fileNumber] = fd;
  return 0;
}

void CloseProgramFile(int fileNumber) {
  auto it = OpenFiles().find(fileNumber);
  if (it == OpenFiles().end()) return;
  close(it->second);
  OpenFiles().erase(it);
}

void CloseAllProgramFiles() {
  for (auto& [number, fd] : OpenFiles()) close(fd);
  OpenFiles().clear();
}

bool ProgramFileIsOpen(int fileNumber) { return OpenFiles().count(fileNumber) != 0; }

std::string ReadProgramFile(int fileNumber, std::uint64_t offset, std::size_t size) {
  auto it = OpenFiles().find(fileNumber);
  if (it == OpenFiles().end()) return "";
  // A size read from a damaged header can pass the file: only what the file holds is read.
  std::uint64_t length = ProgramFileSize(fileNumber);
  // The offset is tested first because length - offset is unsigned and would wrap past the end.
  // With a length of 100, offset 90 and size 81 give 10 bytes.
  size = offset >= length ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(size, length - offset));
  std::string bytes(size, '\0');
  std::size_t done = 0;
  while (done < size) {
    // pread takes its own offset, so no file position is shared between calls; a short read loops
    // for the rest.
    ssize_t n = pread(it->second, bytes.data() + done, size - done,
                      static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // End of file or an error ends the loop, and the resize below cuts off the bytes not filled.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

std::uint64_t ProgramFileSize(int fileNumber) {
  auto it = OpenFiles().find(fileNumber);
  struct stat st;
  // A number that is not open gives 0, just as an empty file does.
  if (it == OpenFiles().end() || fstat(it->second, &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace platform
