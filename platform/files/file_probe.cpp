// ProbeFileLength: a private read-only descriptor, never O_CREAT.
#include "platform/files/file_probe.h"

#include <fcntl.h>

#include "platform/files/dos_names.h"
#include "platform/files/file_system.h"

namespace platform {

std::int64_t ProbeFileLength(const std::string& dosName) {
  std::string path;
  if (!DosNameToPath(dosName, path)) return -1;
  int fd = Os().Open(path, O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return -1;
  std::int64_t length = Os().Size(fd);
  Os().Close(fd);
  return length < 0 ? -1 : length;
}

}  // namespace platform
