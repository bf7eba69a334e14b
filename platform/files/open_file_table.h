// The table of open files by number (1 to 99) that the record files, the locks and the file
// operations share, and the lock ranges they agree on. Internal to platform/files.
//
// Byte ranges: a record lock covers its records' bytes; the whole-file lock covers every byte
// below the sentinel. Each open holds a shared lock on the sentinel byte, far past any record,
// so that a delete or rename, which needs it exclusively, sees that another user has the
// file open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace platform::files_internal {

inline constexpr std::int64_t kSentinelOffset = std::int64_t{1} << 60;

struct ByteRange {
  std::int64_t start = 0;
  std::int64_t end = 0;  // one past the last byte
};

struct OpenFile {
  int fd = -1;
  std::string dosName;
  std::string path;
  int recordLength = 1;
  bool writable = true;
  bool wholeFileLocked = false;
  std::vector<ByteRange> recordLocks;  // exclusive locks this open holds, disjoint
  FileIdentity identity;
  // The copy of the whole file that a read snapshot took, and which snapshot took it (0:
  // none). Reads are served from it until the program writes, locks or reopens the file.
  std::unique_ptr<char[]> copy;  // not zeroed first: the pread fills it
  std::int64_t copySize = 0;
  std::uint64_t copyOwner = 0;
};

// Forgets the read snapshot's copy of that open (it no longer stands for the file).
void DropCopy(OpenFile& file);

// The open file of that number, or nullptr when the number is outside 1-99 or not open.
OpenFile* FindOpenFile(int number);
// The slot of a number 1-99 (whether open or not); nullptr outside.
OpenFile* FileSlot(int number);

// The parts of [start, end) that this open holds no exclusive lock on.
std::vector<ByteRange> UnlockedParts(const OpenFile& file, std::int64_t start, std::int64_t end);

// Takes a lock of the given type on those parts, all or none, so that a read or write sees
// no other user's lock over its range. 0, or the system's error code (70 on a conflict).
int LockParts(const OpenFile& file, const std::vector<ByteRange>& parts, short type);
void UnlockParts(const OpenFile& file, const std::vector<ByteRange>& parts);

// count bytes from offset into out, NUL bytes past the end of the file; no lock taken.
// 0, or the error code.
int PReadAll(const OpenFile& file, std::int64_t offset, std::size_t count, char* out);

// Opens path read-write (creating it, group-writable, when missing) or read-only, as a
// regular file only (OpenRegularFile), and takes the shared sentinel lock. The descriptor,
// or minus the system's error code; refusal says why a name that is no regular file, or
// cannot be written, was refused.
int OpenDescriptor(const std::string& path, bool writable, std::string& refusal);

// Opens path read-write and takes its sentinel byte exclusively: nobody else has it open
// while the descriptor is held (the share rule of delete, rename and the rebuilds). The
// descriptor, or minus the error code (75 while another open holds the file).
int OpenAlone(const std::string& path);

}  // namespace platform::files_internal
