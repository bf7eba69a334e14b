// Read snapshots: the files copied under shared locks taken together.
#include "platform/files/read_snapshot.h"

#include <fcntl.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/file_error_codes.h"
#include "platform/files/open_file_table.h"

namespace platform {
namespace {

using files_internal::ByteRange;
using files_internal::FindOpenFile;
using files_internal::OpenFile;

std::uint64_t NextSnapshotId() {
  static std::uint64_t last = 0;
  return ++last;
}

struct Locked {
  OpenFile* file;
  std::vector<ByteRange> parts;  // what this snapshot locked (none under the whole-file lock)
};

void UnlockAll(const std::vector<Locked>& locked) {
  for (const Locked& l : locked) files_internal::UnlockParts(*l.file, l.parts);
}

// Locks every file of numbers that is open and not yet copied (all or none), then copies
// them, then unlocks. 0, or the error code, with nothing copied.
int TakeCopies(std::initializer_list<int> numbers, std::uint64_t id, std::vector<int>& taken) {
  std::vector<Locked> locked;
  std::vector<int> copying;
  for (int number : numbers) {
    OpenFile* file = FindOpenFile(number);
    if (!file || file->copyOwner) continue;
    std::vector<ByteRange> parts =
        files_internal::UnlockedParts(*file, 0, files_internal::kSentinelOffset);
    if (int code = files_internal::LockParts(*file, parts, F_RDLCK)) {
      UnlockAll(locked);
      return code;
    }
    locked.push_back({file, std::move(parts)});
    copying.push_back(number);
  }
  int code = 0;
  for (const Locked& l : locked) {
    std::int64_t size = Os().Size(l.file->fd);
    if (size < 0) {
      code = FileErrorCode(static_cast<int>(-size), FileOperation::ReadWrite);
      break;
    }
    l.file->copy = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
    l.file->copySize = size;
    code = files_internal::PReadAll(*l.file, 0, static_cast<std::size_t>(size), l.file->copy.get());
    if (code) break;
  }
  UnlockAll(locked);
  for (const Locked& l : locked) {
    if (code) files_internal::DropCopy(*l.file);
    else l.file->copyOwner = id;
  }
  if (code == 0) taken = std::move(copying);
  return code;
}

}  // namespace

ReadSnapshot::ReadSnapshot(std::initializer_list<int> numbers, std::source_location where)
    : id_(NextSnapshotId()) {
  RunGuarded([&] { return TakeCopies(numbers, id_, taken_); }, where);
}

ReadSnapshot::~ReadSnapshot() {
  for (int number : taken_) {
    OpenFile* file = FindOpenFile(number);
    // Not when the copy was dropped since, and another snapshot took a new one.
    if (file && file->copyOwner == id_) files_internal::DropCopy(*file);
  }
}

}  // namespace platform
