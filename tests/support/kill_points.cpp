// Kill points: the faulty file system and the runs in child processes.
#include "tests/support/kill_points.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {
namespace {

constexpr int kStoppedAtFault = 86;
constexpr int kRanToEnd = 0;

}  // namespace

bool FaultyWrites::Fault() {
  if (allowed_-- > 0) return false;
  met_ = true;
  if (fault_ == WriteFault::kStop) _exit(kStoppedAtFault);
  return true;
}

long FaultyWrites::PWrite(int fd, const void* buffer, std::size_t count, std::int64_t offset) {
  if (Fault()) return -EIO;
  return FileSystem::PWrite(fd, buffer, count, offset);
}

int FaultyWrites::Truncate(int fd, std::int64_t length) {
  if (Fault()) return -EIO;
  return FileSystem::Truncate(fd, length);
}

int FaultyWrites::Rename(const std::string& from, const std::string& to) {
  if (Fault()) return -EIO;
  return FileSystem::Rename(from, to);
}

int ForEachKillPoint(const KillPointRun& run) {
  for (int allowed = 0;; ++allowed) {
    if (run.prepare) run.prepare();
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      FaultyWrites faults(allowed, run.fault);
      platform::InstallFileSystem(&faults);
      run.work();
      platform::InstallFileSystem(nullptr);
      _exit(faults.Met() ? kStoppedAtFault : kRanToEnd);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A failed write may also end the work through its handler, with a code of its own.
    if (!WIFEXITED(status)) throw std::runtime_error("the work was ended by a signal");
    bool ranToEnd = WEXITSTATUS(status) == kRanToEnd;
    if (run.check) run.check({allowed, ranToEnd});
    if (ranToEnd) return allowed;
  }
}

}  // namespace testsupport
