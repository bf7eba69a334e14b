// Program transfer by exec, the block on an inherited memfd (see program_exec.h).
#include "platform/transfer/program_exec.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/errors/run_time_error.h"
#include "platform/headless/headless_session.h"
#include "platform/terminal/terminal.h"
#include "platform/video/display.h"

namespace platform {
namespace {

// ExecProgramAt puts the descriptor number under this name just before the exec, and
// TakeTransferBlock in the started program reads and removes it. Both sides must use the same
// name.
constexpr char kTransferFdVariable[] = "QUORVANE_TRANSFER_FD";
// 16,777,216 bytes; TakeTransferBlock compares the file's size with this before it reads anything
// into memory.
constexpr std::size_t kLargestBlock = 16 << 20;

// The name becomes part of a path, so a slash or a dot is refused: "../X" or "A.EXE" fails, and
// the callers append ".EXE" themselves. An empty name or one over 64 characters fails too.
bool IsProgramName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '$';
    if (!ok) return false;
  }
  return true;
}

// One write may take only part of the bytes, so the loop goes on from what is done and repeats a
// call that a signal interrupted. The final rewind matters because the offset belongs to the open
// file, which the next program inherits.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return lseek(fd, 0, SEEK_SET) == 0;
}

// A memory file holding the block, left open across exec; -1 on failure.
int BlockFile(const TransferBlock& block) {
  // Without MFD_CLOEXEC the descriptor stays open across the exec, which the handover depends on.
  int fd = memfd_create("quorvane-transfer", 0);
  if (fd < 0) return -1;
  if (!WriteAll(fd, EncodeTransferBlock(block))) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string ProgramDirectory() {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

std::string RunningProgramName() {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  std::string name = self.filename().string();
  // The size test leaves a file named just ".EXE" whole, so the name never becomes empty here.
  // "MENU.EXE" gives "MENU"; the match is case-sensitive.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".EXE") == 0)
    name.resize(name.size() - 4);
  return name;
}

bool ProgramExists(const std::string& programName) {
  return IsProgramName(programName) &&
         access((ProgramDirectory() + "/" + programName + ".EXE").c_str(), X_OK) == 0;
}

int ExecProgram(const std::string& programName, const TransferBlock* block,
                const std::string& callerProgram) {
  return ExecProgramAt(ProgramDirectory(), programName, block, callerProgram);
}

int ExecProgramAt(const std::string& directory, const std::string& programName,
                  const TransferBlock* block, const std::string& callerProgram) {
  // Both checks come before any side effect: a refused name or an absent file returns with the
  // terminal, the environment and the descriptors untouched.
  if (!IsProgramName(programName)) return error_code::kBadFileName;
  std::string path = directory + "/" + programName + ".EXE";
  if (access(path.c_str(), X_OK) != 0) return error_code::kFileNotFound;

  int blockFd = -1;
  if (block) {
    blockFd = BlockFile(*block);
    if (blockFd < 0) return error_code::kFileNotFound;
    setenv(kTransferFdVariable, std::to_string(blockFd).c_str(), 1);
  } else {
    // A number left in the environment would make the next program look for a block that was not
    // meant for it.
    unsetenv(kTransferFdVariable);
  }

  headless::ReportTransfer(RunningProgramName(), programName, callerProgram);
  // This must come before execv, because a successful exec replaces the process without running
  // its exit handlers, so nothing later would restore the terminal.
  PrepareForExec();
  std::string argv0 = programName + ".EXE";
  char* argv[] = {argv0.data(), nullptr};
  execv(path.c_str(), argv);

  // Still here: the program could not be started.
  CurrentDisplay().Resume();
  // Undoes the handover, so that repeated failures do not pile up open descriptors and a later
  // child process does not inherit the number.
  if (blockFd >= 0) close(blockFd);
  unsetenv(kTransferFdVariable);
  return error_code::kFileNotFound;
}

std::optional<TransferBlock> TakeTransferBlock() {
  const char* text = std::getenv(kTransferFdVariable);
  if (!text) return std::nullopt;
  char* end = nullptr;
  long fd = std::strtol(text, &end, 10);
  // Empty text, trailing characters and the standard streams 0 to 2 are refused: "7" passes, "7x"
  // and "2" do not. The descriptor is closed below, so it must not be one of the standard streams.
  bool wellFormed = *text && *end == '\0' && fd > 2 && fd < 65536;
  unsetenv(kTransferFdVariable);
  if (!wellFormed) return std::nullopt;

  std::string bytes;
  struct stat info {};
  // A memory file counts as a regular file. A pipe or terminal under this number is not read,
  // since that could block; bytes then stays empty and the decoder returns nullopt.
  if (fstat(static_cast<int>(fd), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) <= kLargestBlock &&
      lseek(static_cast<int>(fd), 0, SEEK_SET) == 0) {
    char buffer[8192];
    for (;;) {
      ssize_t n = read(static_cast<int>(fd), buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(static_cast<int>(fd));
  return DecodeTransferBlock(bytes);
}

}  // namespace platform
