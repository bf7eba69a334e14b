// Whole-file and record locks, and the reopen of a file replaced on disk.
#include "platform/files/file_locks.h"

#include <algorithm>
#include <fcntl.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/file_error_codes.h"
#include "platform/files/open_file_table.h"

namespace platform {
namespace {

using files_internal::ByteRange;
using files_internal::FindOpenFile;
using files_internal::kSentinelOffset;
using files_internal::OpenFile;

int TakeWholeFileLock(int fd) {
  int rc = Os().SetLock(fd, F_WRLCK, 0, kSentinelOffset);
  return rc < 0 ? FileErrorCode(-rc, FileOperation::Lock) : 0;
}

// The name now stands for another file than the one open: open that one, lock it, and let
// it take the old one's place.
int FollowReplacedFile(OpenFile& file) {
  FileIdentity onDisk;
  if (Os().IdentityOfPath(file.path, onDisk) < 0 || onDisk == file.identity) return 0;
  std::string refusal;
  int fd = files_internal::OpenDescriptor(file.path, file.writable, refusal);
  if (fd < 0) return -fd;
  if (int code = TakeWholeFileLock(fd)) {
    Os().Close(fd);
    return code;
  }
  Os().Close(file.fd);
  file.fd = fd;
  file.recordLocks.clear();
  Os().IdentityOf(fd, file.identity);
  return 0;
}

// Removes [start, end) from the ranges this open holds.
void Forget(std::vector<ByteRange>& held, std::int64_t start, std::int64_t end) {
  std::vector<ByteRange> kept;
  for (const ByteRange& h : held) {
    if (h.end <= start || h.start >= end) {
      kept.push_back(h);
      continue;
    }
    if (h.start < start) kept.push_back({h.start, start});
    if (h.end > end) kept.push_back({end, h.end});
  }
  held = std::move(kept);
}

bool ValidRecords(std::int32_t first, std::int32_t last) { return first >= 1 && last >= first; }

// The bytes of records first to last (1-based) of that file.
ByteRange RecordBytes(const OpenFile& file, std::int32_t first, std::int32_t last) {
  return {static_cast<std::int64_t>(first - 1) * file.recordLength,
          static_cast<std::int64_t>(last) * file.recordLength};
}

}  // namespace

bool LockFile(int number, std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        // What is read under the lock must be the file as it is now.
        files_internal::DropCopy(*file);
        if (int code = TakeWholeFileLock(file->fd)) return code;
        file->wholeFileLocked = true;
        return FollowReplacedFile(*file);
      },
      where);
}

bool UnlockFile(int number, std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        Os().SetLock(file->fd, F_UNLCK, 0, kSentinelOffset);
        file->wholeFileLocked = false;
        file->recordLocks.clear();
        return 0;
      },
      where);
}

bool LockRecords(int number, std::int32_t first, std::int32_t last,
                 std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        if (!ValidRecords(first, last)) return error_code::kBadRecordNumber;
        files_internal::DropCopy(*file);
        const auto [start, end] = RecordBytes(*file, first, last);
        std::vector<ByteRange> parts = files_internal::UnlockedParts(*file, start, end);
        if (int code = files_internal::LockParts(*file, parts, F_WRLCK)) return code;
        if (!file->wholeFileLocked) {
          Forget(file->recordLocks, start, end);
          file->recordLocks.push_back({start, end});
        }
        return 0;
      },
      where);
}

bool UnlockRecords(int number, std::int32_t first, std::int32_t last,
                   std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        if (!ValidRecords(first, last)) return error_code::kBadRecordNumber;
        // Under the whole-file lock the records stay locked until the file is unlocked.
        if (file->wholeFileLocked) return 0;
        const auto [start, end] = RecordBytes(*file, first, last);
        Os().SetLock(file->fd, F_UNLCK, start, end - start);
        Forget(file->recordLocks, start, end);
        return 0;
      },
      where);
}

}  // namespace platform
