// The open-file table and the byte-range helpers of the record files.
#include "platform/files/open_file_table.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/file_error_codes.h"
#include "platform/files/regular_file.h"

namespace platform::files_internal {
namespace {

// Keeps one static table of open files, indexed directly by number, and supplies the lock and read
// steps that work on an entry. A locked transfer asks UnlockedParts for the ranges this open
// lacks, passes that list to LockParts, and afterwards passes the same list to UnlockParts. Slot 0
// stays unused, because FileSlot accepts only 1 to 99; a negative fd marks a closed slot.
std::array<OpenFile, 100>& Table() {
  static std::array<OpenFile, 100> table;
  return table;
}

}  // namespace

OpenFile* FileSlot(int number) {
  if (number < 1 || number > 99) return nullptr;
  return &Table()[number];
}

OpenFile* FindOpenFile(int number) {
  OpenFile* slot = FileSlot(number);
  return slot && slot->fd >= 0 ? slot : nullptr;
}

void DropCopy(OpenFile& file) {
  file.copyOwner = 0;
  file.copy.reset();
  file.copySize = 0;
}

// Parts already held are left out because locking them again as F_RDLCK would weaken the exclusive
// lock, and the later F_UNLCK would release it.
std::vector<ByteRange> UnlockedParts(const OpenFile& file, std::int64_t start, std::int64_t end) {
  std::vector<ByteRange> parts;
  if (file.wholeFileLocked || start >= end) return parts;
  std::vector<ByteRange> held = file.recordLocks;
  std::sort(held.begin(), held.end(),
            [](const ByteRange& a, const ByteRange& b) { return a.start < b.start; });
  // Sweeps upward through the sorted locks, emitting the gap before each. With [0, 100) asked and
  // [20, 30) and [50, 60) held, the result is [0, 20), [30, 50), [60, 100).
  std::int64_t at = start;
  for (const ByteRange& h : held) {
    if (h.end <= at) continue;
    if (h.start >= end) break;
    if (h.start > at) parts.push_back({at, h.start});
    at = std::max(at, h.end);
    if (at >= end) break;
  }
  if (at < end) parts.push_back({at, end});
  return parts;
}

int LockParts(const OpenFile& file, const std::vector<ByteRange>& parts, short type) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    int rc = Os().SetLock(file.fd, type, parts[i].start, parts[i].end - parts[i].start);
    if (rc < 0) {
      // Part i itself was refused, so only the parts before it are given back.
      UnlockParts(file, {parts.begin(), parts.begin() + static_cast<long>(i)});
      return FileErrorCode(-rc, FileOperation::Lock);
    }
  }
  return 0;
}

void UnlockParts(const OpenFile& file, const std::vector<ByteRange>& parts) {
  for (const ByteRange& p : parts) Os().SetLock(file.fd, F_UNLCK, p.start, p.end - p.start);
}

int PReadAll(const OpenFile& file, std::int64_t offset, std::size_t count, char* out) {
  std::size_t done = 0;
  while (done < count) {
    // A read may return fewer bytes than asked, so the loop goes on from done until count is
    // reached or 0 marks the end of the file.
    long n = Os().PRead(file.fd, out + done, count - done, offset + static_cast<long>(done));
    if (n < 0) return FileErrorCode(static_cast<int>(-n), FileOperation::ReadWrite);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  std::memset(out + done, 0, count - done);
  return 0;
}

int OpenDescriptor(const std::string& path, bool writable, std::string& refusal) {
  int fd = -1;
  for (;;) {
    // Loops only when a writable open finds no file and the exclusive create then meets EEXIST;
    // the next pass opens the file that appeared.
    fd = OpenRegularFile(path, (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC, 0, refusal);
    if (fd != -ENOENT || !writable) break;
    fd = OpenRegularFile(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0664, refusal);
    if (fd >= 0) {
      // Group-writable whatever the umask: the users of a data directory share a group.
      Os().ChangeMode(fd, 0664);
      break;
    }
    if (!refusal.empty()) return -error_code::kBadFileMode;
    if (fd != -EEXIST) return -FileErrorCode(-fd, FileOperation::Create);
    // Another user created it in between: open theirs.
  }
  if (!refusal.empty()) return -error_code::kBadFileMode;
  if (fd < 0) return -FileErrorCode(-fd, FileOperation::Open);
  int rc = Os().SetLock(fd, F_RDLCK, kSentinelOffset, 1);
  if (rc < 0) {
    Os().Close(fd);
    // Someone is deleting or renaming the file this moment.
    return -(rc == -EAGAIN || rc == -EACCES ? error_code::kPathFileAccess
                                            : FileErrorCode(-rc, FileOperation::Lock));
  }
  return fd;
}

}  // namespace platform::files_internal
