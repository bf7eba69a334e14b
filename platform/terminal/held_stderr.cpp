// stderr redirected into a memory file while the screen is full-screen.
#include "platform/terminal/held_stderr.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

void HeldStderr::Hold() {
  if (realStderr_ >= 0) return;
  if (buffer_ < 0) buffer_ = memfd_create("held-stderr", MFD_CLOEXEC);
  if (buffer_ < 0) return;  // nothing to hold it in: stderr stays as it is
  std::fflush(stderr);
  realStderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (realStderr_ < 0) return;
  dup2(buffer_, STDERR_FILENO);
}

void HeldStderr::Release() {
  if (realStderr_ < 0) return;
  dup2(realStderr_, STDERR_FILENO);
  close(realStderr_);
  realStderr_ = -1;
  char chunk[4096];
  off_t offset = 0;
  ssize_t got;
  bool writing = true;
  while (writing && (got = pread(buffer_, chunk, sizeof chunk, offset)) > 0) {
    offset += got;
    for (ssize_t done = 0; writing && done < got;) {
      ssize_t put = write(STDERR_FILENO, chunk + done, static_cast<size_t>(got - done));
      writing = put > 0;
      done += put;
    }
  }
  if (ftruncate(buffer_, 0) == 0) lseek(buffer_, 0, SEEK_SET);
}

}  // namespace platform
