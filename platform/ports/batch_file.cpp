// Running and reading the printer's batch files.
#include "platform/ports/batch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/video/display.h"

namespace platform {
namespace {

std::string AsLocalPath(const std::string& name) {
  return name.find('/') == std::string::npos ? "./" + name : name;
}

void RunThroughShell(const std::string& path) {
  CurrentDisplay().Suspend();
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sh", "sh", path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid > 0) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  CurrentDisplay().Resume();
}

}  // namespace

bool RunSpoolBatchFile(const std::string& name) {
  std::string path = AsLocalPath(name);
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st {};
  bool hasContent = ::fstat(fd, &st) == 0 && st.st_size > 0;
  ::close(fd);
  if (!hasContent) {
    ::unlink(path.c_str());
    return false;
  }
  RunThroughShell(path);
  return true;
}

std::string ReadFirstLine(const std::string& name) {
  std::ifstream in(AsLocalPath(name), std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return "";
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace platform
