// Running and reading the printer's batch files.
#include "platform/ports/batch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/shell/command_shell.h"

namespace platform {
namespace {

std::string AsLocalPath(const std::string& name) {
  // LOCAL1.BAT becomes ./LOCAL1.BAT, while a name that already holds a slash is kept as it is.
  return name.find('/') == std::string::npos ? "./" + name : name;
}

}  // namespace

bool RunSpoolBatchFile(const std::string& name) {
  std::string path = AsLocalPath(name);
  // O_CREAT makes a missing file look like an empty one, so both take the same path below:
  // deleted, and false returned.
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st {};
  bool hasContent = ::fstat(fd, &st) == 0 && st.st_size > 0;
  ::close(fd);
  if (!hasContent) {
    ::unlink(path.c_str());
    return false;
  }
  RunShellFile(path);
  return true;
}

std::string ReadFirstLine(const std::string& name) {
  std::ifstream in(AsLocalPath(name), std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return "";
  // getline removes only the LF, so a DOS line ending would leave its CR on the text.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace platform
