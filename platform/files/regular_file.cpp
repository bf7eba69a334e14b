// OpenRegularFile: O_NOFOLLOW and O_NONBLOCK for the open, then the file type checked on the
// descriptor (so that nothing can be swapped in between) and O_NONBLOCK taken off again.
#include "platform/files/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/file_system.h"

namespace platform {
namespace {

const char* KindOf(int mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

std::string NotAFile(const std::string& path, const std::string& kind) {
  return path + " is " + kind + ", not a regular file: it is not opened";
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, int mode, std::string& refusal) {
  refusal.clear();
  int fd = Os().Open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, mode);
  if (fd < 0) {
    bool writing = (flags & O_ACCMODE) != O_RDONLY;
    if (fd == -ELOOP) {
      refusal = NotAFile(path, "a symbolic link");
    } else if (fd == -EISDIR) {
      refusal = NotAFile(path, "a directory");
    } else if (fd == -ENXIO) {
      // A pipe without a reader, opened for writing without waiting.
      refusal = NotAFile(path, "a pipe or a device");
    } else if (writing && (fd == -EACCES || fd == -EROFS || fd == -EPERM)) {
      refusal = "cannot write " + path + ": " +
                (fd == -EROFS ? "the file system is read-only"
                 : (flags & O_CREAT) ? "its directory is not writable"
                                     : "permission denied");
    }
    return fd;
  }
  int fileMode = Os().FileMode(fd);
  if (fileMode < 0 || !S_ISREG(fileMode)) {
    Os().Close(fd);
    refusal = NotAFile(path, fileMode < 0 ? "not a regular file" : KindOf(fileMode));
    return -EINVAL;
  }
  Os().ClearNonBlocking(fd);
  return fd;
}

bool ReadRegularFile(const std::string& path, std::string& content, std::string& refusal) {
  content.clear();
  int fd = OpenRegularFile(path, O_RDONLY | O_CLOEXEC, 0, refusal);
  if (fd < 0) return false;
  // Straight into the text, sized to the file plus one byte so that the read which finds the
  // end needs no more room: a file of some megabytes takes two reads. A file that grows
  // meanwhile is read on to its end.
  std::int64_t size = Os().Size(fd);
  std::size_t room = size > 0 ? static_cast<std::size_t>(size) + 1 : 0;
  content.resize(std::max<std::size_t>(64 * 1024, room));
  for (std::size_t at = 0;;) {
    if (at == content.size()) content.resize(2 * at);
    long n = Os().PRead(fd, &content[at], content.size() - at, static_cast<std::int64_t>(at));
    if (n <= 0) {
      content.resize(at);
      Os().Close(fd);
      return n == 0;
    }
    at += static_cast<std::size_t>(n);
  }
}

}  // namespace platform
