// ProbeFileLength: a private read-only descriptor, never O_CREAT.
#include "platform/files/file_probe.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/dos_names.h"
#include "platform/files/file_system.h"

namespace platform {

std::int64_t ProbeFileLength(const std::string& dosName) {
  std::string path;
  if (!DosNameToPath(dosName, path)) return -1;
  // Without O_NONBLOCK the open of a pipe under that name would wait for a writer forever.
  int fd = Os().Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return -1;
  struct stat s {};
  bool regular = ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode);
  std::int64_t length = regular ? Os().Size(fd) : -1;
  Os().Close(fd);
  return length < 0 ? -1 : length;
}

}  // namespace platform
