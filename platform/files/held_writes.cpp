// Held-back writes: the record of a posting's writes, and the view of the files through them.
#include "platform/files/held_writes.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/file_error_codes.h"

namespace platform::files_internal {
namespace {

// Keeps writes and cuts in memory in the order they were made, and answers reads and lengths as if
// they had reached the file. Write and Truncate add to one shared list, and a file keeps the
// indices of its own entries, which Overlay and Length replay oldest first. Files are matched by
// path, so another open of the same path sees the same held data. The active record is a plain
// pointer that is not owned here. WriteThrough goes past all this to the disk.
HeldWrites*& Active() {
  static HeldWrites* active = nullptr;
  return active;
}

}  // namespace

const HeldFile* HeldWrites::Find(const std::string& path) const {
  for (const HeldFile& f : files)
    if (f.path == path) return &f;
  return nullptr;
}

// Gives an index because push_back may move the elements. The first open to touch a path stays its
// writer.
std::size_t HeldWrites::Index(OpenFile& file) {
  for (std::size_t i = 0; i < files.size(); ++i)
    if (files[i].path == file.path) return i;
  files.push_back({file.path, {}, &file});
  return files.size() - 1;
}

void HeldWrites::Write(OpenFile& file, std::int64_t offset, const char* data,
                       std::size_t count) {
  std::size_t index = Index(file);
  // The size before the push is the index the new operation gets, so this line must come first.
  files[index].operations.push_back(operations.size());
  operations.push_back({index, false, offset, std::string(data, count)});
}

void HeldWrites::Truncate(OpenFile& file, std::int64_t length) {
  std::size_t index = Index(file);
  files[index].operations.push_back(operations.size());
  operations.push_back({index, true, length, {}});
}

void HeldWrites::Overlay(const OpenFile& file, std::int64_t offset, std::size_t count,
                         char* out) const {
  const HeldFile* held = Find(file.path);
  if (!held) return;
  const std::int64_t end = offset + static_cast<std::int64_t>(count);
  for (std::size_t i : held->operations) {
    const HeldOperation& op = operations[i];
    if (op.truncate) {
      // What lay past the cut reads as NUL bytes, until a later write fills it again.
      if (op.offset < end) {
        // Reading 256 bytes from 0 after a cut to 100 clears bytes 100 to 255; a cut before the
        // read's start clears the whole buffer.
        std::int64_t from = std::max(op.offset, offset);
        std::memset(out + (from - offset), 0, static_cast<std::size_t>(end - from));
      }
      continue;
    }
    // A read of 100 bytes from 100 and a held write of 128 at 150 overlap from 150 to 200, so 50
    // bytes go to out + 50.
    std::int64_t from = std::max(op.offset, offset);
    std::int64_t to = std::min(op.offset + static_cast<std::int64_t>(op.bytes.size()), end);
    if (from < to)
      std::memcpy(out + (from - offset), op.bytes.data() + (from - op.offset),
                  static_cast<std::size_t>(to - from));
  }
}

std::int64_t HeldWrites::Length(const OpenFile& file, std::int64_t diskLength) const {
  const HeldFile* held = Find(file.path);
  if (!held) return diskLength;
  std::int64_t length = diskLength;
  for (std::size_t i : held->operations) {
    const HeldOperation& op = operations[i];
    // A disk length of 256, a cut to 128 and then 64 bytes at 200 give 264.
    length = op.truncate ? op.offset
                         : std::max(length, op.offset + static_cast<std::int64_t>(op.bytes.size()));
  }
  return length;
}

HeldWrites* ActiveHeldWrites() { return Active(); }
void SetActiveHeldWrites(HeldWrites* held) { Active() = held; }

int WriteThrough(OpenFile& file, std::int64_t offset, const char* data, std::size_t count) {
  DropCopy(file);
  std::vector<ByteRange> parts = UnlockedParts(file, offset, offset + static_cast<std::int64_t>(count));
  if (int code = LockParts(file, parts, F_WRLCK)) return code;
  std::size_t done = 0;
  int code = 0;
  while (done < count) {
    long n = Os().PWrite(file.fd, data + done, count - done, offset + static_cast<long>(done));
    // A write of 0 bytes is treated as a full disk, or the loop would never end. The break leads
    // to the unlocking below.
    if (n <= 0) {
      code = n == 0 ? error_code::kDiskFull
                    : FileErrorCode(static_cast<int>(-n), FileOperation::ReadWrite);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  UnlockParts(file, parts);
  return code;
}

}  // namespace platform::files_internal
