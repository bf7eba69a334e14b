// Opening, closing, reading and writing record files.
#include "platform/files/record_files.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_error_codes.h"
#include "platform/files/held_writes.h"
#include "platform/files/open_file_table.h"

namespace platform {
namespace {

using files_internal::ByteRange;
using files_internal::FindOpenFile;
using files_internal::OpenFile;

// Serves record and byte access to numbered files, choosing for each call between a snapshot's
// copy, the disk and the writes held by a posting. Public calls run inside RunGuarded where they
// can fail: they look up the open file, check arguments, and hand a byte range to ReadRange or
// WriteRange. Reads take the copy or the locked disk bytes first and then lay held writes over
// them. Writes drop the copy, then go through to the disk or wait in the active HeldWrites. A file
// must be opened under its number first; otherwise these calls report kBadFileNumber.
bool Open(int number, const std::string& dosName, int recordLength, bool writable,
          std::source_location where) {
  return RunGuardedWithDetail(
      [&](std::string& refusal) -> int {
        OpenFile* slot = files_internal::FileSlot(number);
        if (!slot) return error_code::kBadFileNumber;
        // An open number is refused before its slot is touched; overwriting the slot would lose
        // the descriptor and its locks.
        if (slot->fd >= 0) return error_code::kFileAlreadyOpen;
        if (recordLength < 1 || recordLength > 32767) return error_code::kIllegalFunctionCall;
        std::string path;
        if (dosName.empty() || !DosNameToPath(dosName, path)) return error_code::kBadFileName;
        // OpenDescriptor returns errors negated, so the sign is turned back for
        // RunGuardedWithDetail. The slot is filled only after success and stays closed otherwise.
        int fd = files_internal::OpenDescriptor(path, writable, refusal);
        if (fd < 0) return -fd;
        *slot = OpenFile{};
        slot->fd = fd;
        slot->dosName = dosName;
        slot->path = path;
        slot->recordLength = recordLength;
        slot->writable = writable;
        Os().IdentityOf(fd, slot->identity);
        return 0;
      },
      where);
}

// Reads [offset, offset + count) into out under a shared lock of the parts this open does
// not hold itself, so that another user's lock over the range makes the read wait; NUL
// bytes past the end.
int ReadDisk(OpenFile& file, std::int64_t offset, std::size_t count, char* out) {
  if (file.copyOwner) {
    // A read snapshot holds the file: the bytes as they were when it was taken.
    std::int64_t size = file.copySize;
    // The offset is compared first, so size - offset is never negative when it becomes unsigned.
    // With a copy of 1000 bytes, reading 25 at offset 990 copies 10 and fills 15 with NUL.
    std::size_t inCopy = offset >= size ? 0 : std::min<std::size_t>(count, size - offset);
    if (inCopy > 0) std::memcpy(out, file.copy.get() + offset, inCopy);
    std::memset(out + inCopy, 0, count - inCopy);
    return 0;
  }
  using files_internal::PReadAll;
  // The whole-file lock already keeps other users out, and an F_RDLCK here would weaken it.
  if (file.wholeFileLocked) return PReadAll(file, offset, count, out);
  auto length = static_cast<std::int64_t>(count);
  if (file.recordLocks.empty()) {
    // The common case, without the bookkeeping of partly held ranges.
    int rc = Os().SetLock(file.fd, F_RDLCK, offset, length);
    if (rc < 0) return FileErrorCode(-rc, FileOperation::Lock);
    int code = PReadAll(file, offset, count, out);
    // Unlocked before the code is looked at, so a failed read leaves no lock behind.
    Os().SetLock(file.fd, F_UNLCK, offset, length);
    return code;
  }
  // Only the gaps are locked and later released. If this open holds [100, 200) and reads [150,
  // 250), just [200, 250) is locked, and the record lock survives the unlock.
  std::vector<ByteRange> parts = files_internal::UnlockedParts(file, offset, offset + length);
  if (int code = files_internal::LockParts(file, parts, F_RDLCK)) return code;
  int code = PReadAll(file, offset, count, out);
  files_internal::UnlockParts(file, parts);
  return code;
}

// The same with what a posting under way has written and not yet put on the disk.
int ReadRange(OpenFile& file, std::int64_t offset, std::size_t count, char* out) {
  int code = ReadDisk(file, offset, count, out);
  // Held writes are laid over the buffer only after a successful read, since a failed one may have
  // left it partly filled.
  if (const files_internal::HeldWrites* held = files_internal::ActiveHeldWrites(); held && !code)
    held->Overlay(file, offset, count, out);
  return code;
}

int WriteRange(OpenFile& file, std::int64_t offset, const char* data, std::size_t count) {
  if (!file.writable) return error_code::kBadFileMode;
  files_internal::HeldWrites* held = files_internal::ActiveHeldWrites();
  if (!held) return files_internal::WriteThrough(file, offset, data, count);
  // A posting is under way: the write waits for its intent, but another user's lock over the
  // range is met here, where the write stands.
  files_internal::DropCopy(file);
  std::vector<ByteRange> parts =
      files_internal::UnlockedParts(file, offset, offset + static_cast<std::int64_t>(count));
  // The lock serves as a probe: a conflict comes back as the error code before anything is held.
  // It is released at once because the disk is not written here.
  if (int code = files_internal::LockParts(file, parts, F_WRLCK)) return code;
  files_internal::UnlockParts(file, parts);
  held->Write(file, offset, data, count);
  return 0;
}

std::int64_t RecordOffset(const OpenFile& file, std::int32_t record) {
  // Records count from 1, so record 3 of length 128 starts at byte 256. Widening before the
  // multiplication matters: record 100001 of length 32767 starts at 3276700000, beyond 32 bits.
  return static_cast<std::int64_t>(record - 1) * file.recordLength;
}

}  // namespace

bool OpenRecordFile(int number, const std::string& dosName, int recordLength,
                    std::source_location where) {
  return Open(number, dosName, recordLength, true, where);
}

bool OpenBinaryInput(int number, const std::string& dosName, std::source_location where) {
  // A record length of 1 makes record numbers byte positions counted from 1, and RecordCount the
  // length in bytes.
  return Open(number, dosName, 1, false, where);
}

// Does nothing for a number that is not open, which lets the loops below run over whole ranges.
// Resetting the slot also discards its lock list and snapshot copy.
void CloseFile(int number) {
  OpenFile* file = FindOpenFile(number);
  if (!file) return;
  Os().Close(file->fd);
  *file = OpenFile{};
}

void CloseAllFiles() {
  for (int number = 1; number <= 99; ++number) CloseFile(number);
}

void CloseDataAndReportFiles() {
  // Numbers 50 to 98 are left open.
  for (int number = 1; number <= 49; ++number) CloseFile(number);
  CloseFile(99);
}

bool IsFileOpen(int number) { return FindOpenFile(number) != nullptr; }

int RecordLength(int number) {
  OpenFile* file = FindOpenFile(number);
  return file ? file->recordLength : 0;
}

std::string OpenFileName(int number) {
  OpenFile* file = FindOpenFile(number);
  return file ? file->dosName : "";
}

// The read and write paths run for every record: their operations capture one pointer, so
// that handing them to RunGuarded allocates nothing.
struct RecordAccess {
  int number;
  std::int32_t record;
  // Set by GetRecord and null for PutRecord; from is the other way round.
  std::string* into;
  const std::string* from;
};

bool GetRecord(int number, std::int32_t record, std::string& bytes, std::source_location where) {
  RecordAccess access{number, record, &bytes, nullptr};
  return RunGuarded(
      [a = &access]() -> int {
        OpenFile* file = FindOpenFile(a->number);
        if (!file) return error_code::kBadFileNumber;
        if (a->record < 1) return error_code::kBadRecordNumber;
        // The caller's string takes exactly the record length, whatever it held before. A record
        // past the end of the file comes back as NUL bytes, not as an error.
        a->into->resize(static_cast<std::size_t>(file->recordLength));
        return ReadRange(*file, RecordOffset(*file, a->record), a->into->size(),
                         a->into->data());
      },
      where);
}

bool PutRecord(int number, std::int32_t record, const std::string& bytes,
               std::source_location where) {
  RecordAccess access{number, record, nullptr, &bytes};
  return RunGuarded(
      [a = &access]() -> int {
        OpenFile* file = FindOpenFile(a->number);
        if (!file) return error_code::kBadFileNumber;
        if (a->record < 1) return error_code::kBadRecordNumber;
        auto length = static_cast<std::size_t>(file->recordLength);
        // An exact length is written from the caller's string without a copy.
        if (a->from->size() == length) {
          return WriteRange(*file, RecordOffset(*file, a->record), a->from->data(), length);
        }
        // Longer input is cut and shorter input padded with spaces. For a record length of 64, 70
        // bytes lose their last 6 and 10 bytes gain 54 spaces.
        std::string padded = a->from->substr(0, length);
        padded.resize(length, ' ');
        return WriteRange(*file, RecordOffset(*file, a->record), padded.data(), length);
      },
      where);
}

bool PutRecords(int number, std::int32_t first, const std::string& bytes,
                std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        // Unlike PutRecord, nothing is padded or cut here: with a record length of 64, 192 bytes
        // are three records and 200 are refused. The run then goes out as one range under one set
        // of locks.
        if (first < 1 || bytes.size() % static_cast<std::size_t>(file->recordLength) != 0) {
          return error_code::kBadRecordNumber;
        }
        return WriteRange(*file, RecordOffset(*file, first), bytes.data(), bytes.size());
      },
      where);
}

bool ReadFileBytes(int number, std::int64_t offset, std::size_t count, std::string& bytes,
                   std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        if (offset < 0) return error_code::kBadRecordNumber;
        bytes.resize(count);
        return ReadRange(*file, offset, count, bytes.data());
      },
      where);
}

std::int64_t FileLength(int number, std::source_location where) {
  // Stays -1 when the handler resumes past a failure, which is how RecordCount recognises it.
  std::int64_t length = -1;
  RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        if (file->copyOwner) {
          length = file->copySize;  // the length that goes with the records served
          return 0;
        }
        std::int64_t size = Os().Size(file->fd);
        if (size < 0) return FileErrorCode(static_cast<int>(-size), FileOperation::ReadWrite);
        const files_internal::HeldWrites* held = files_internal::ActiveHeldWrites();
        // The size on disk does not yet show what a posting has written or cut, so the held
        // operations are consulted.
        length = held ? held->Length(*file, size) : size;
        return 0;
      },
      where);
  return length;
}

std::int32_t RecordCount(int number, std::source_location where) {
  std::int64_t length = FileLength(number, where);
  if (length < 0) return -1;
  std::int64_t recordLength = RecordLength(number);
  // Rounds up, so a partial last record counts: 130 bytes at length 64 give (130 + 63) / 64 = 3.
  // The divisor is at least 1, because Open refuses anything less and a closed file has already
  // returned -1.
  return static_cast<std::int32_t>((length + recordLength - 1) / recordLength);
}

bool TruncateFile(int number, std::int32_t records, std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        if (!file->writable) return error_code::kBadFileMode;
        if (records < 0) return error_code::kBadRecordNumber;
        // Dropped before either path, so later reads and FileLength no longer use the length from
        // before the cut.
        files_internal::DropCopy(*file);
        auto length = static_cast<std::int64_t>(records) * file->recordLength;
        if (files_internal::HeldWrites* held = files_internal::ActiveHeldWrites()) {
          // Under a posting the cut is only noted; the file keeps its length until Commit applies
          // it in order with the writes.
          held->Truncate(*file, length);
          return 0;
        }
        int rc = Os().Truncate(file->fd, length);
        return rc < 0 ? FileErrorCode(-rc, FileOperation::ReadWrite) : 0;
      },
      where);
}

bool Flush(int number, std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        OpenFile* file = FindOpenFile(number);
        if (!file) return error_code::kBadFileNumber;
        // A posting under way syncs every file it wrote once its writes are made.
        if (files_internal::ActiveHeldWrites()) return 0;
        int rc = Os().DataSync(file->fd);
        return rc < 0 ? FileErrorCode(-rc, FileOperation::ReadWrite) : 0;
      },
      where);
}

}  // namespace platform
