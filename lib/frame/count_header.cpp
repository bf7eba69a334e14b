// Reading the count header and appending under the file lock.
#include "lib/frame/count_header.h"

#include <algorithm>
#include <cstring>

#include "lib/frame/damaged_file.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"

namespace {

// The caller must have checked that header holds at least width bytes. The field is signed, so two
// bytes of FF come out as -1, which CountDamage reports.
std::int64_t CountAt(const std::string& header, int width) {
  if (width == 2) {
    std::int16_t count;
    std::memcpy(&count, header.data(), 2);
    return count;
  }
  std::int32_t count;
  std::memcpy(&count, header.data(), 4);
  return count;
}

// Only the first width bytes change, so the rest of record 1 goes back as it was read. The
// narrowing loses nothing, because GrowthProblem has already refused a count the field cannot
// hold.
void StoreCount(std::string& header, int width, std::int64_t count) {
  if (width == 2) {
    auto value = static_cast<std::int16_t>(count);
    std::memcpy(header.data(), &value, 2);
  } else {
    auto value = static_cast<std::int32_t>(count);
    std::memcpy(header.data(), &value, 4);
  }
}

// What makes count impossible for the file (a damaged count header); "" when it is not.
std::string CountDamage(int file, std::int64_t count, std::source_location where) {
  std::int64_t records = platform::RecordCount(file, where);
  if (count < 0) return "the record count in record 1 is " + std::to_string(count);
  // The header takes one record, so a file of 5 records may count at most 4; max keeps an empty
  // file at 0 instead of -1. Fewer counted than held is accepted, as an append that failed between
  // its writes leaves just that. A negative RecordCount result skips the comparison.
  if (records >= 0 && count > std::max<std::int64_t>(records - 1, 0)) {
    return "record 1 counts " + std::to_string(count) + " records, the file holds " +
           std::to_string(std::max<std::int64_t>(records - 1, 0));
  }
  return "";
}

std::int64_t ReadCount(int file, int width, std::source_location where) {
  std::string header;
  // A missing or short header counts as 0 here, whereas damage gives -1, so callers can tell an
  // empty file from a bad one.
  if (!platform::GetRecord(file, 1, header, where) ||
      header.size() < static_cast<std::size_t>(width)) {
    return 0;
  }
  std::int64_t count = CountAt(header, width);
  if (std::string damage = CountDamage(file, count, where); !damage.empty()) {
    RaiseDamagedFile(file, damage, where);
    return -1;
  }
  return count;
}

// What stops the count from growing by one; "" when nothing does.
std::string GrowthProblem(int file, std::int64_t count, int width, std::int64_t maxRecordNumber) {
  std::string name = platform::OpenFileName(file);
  std::int64_t maxCount = width == 2 ? 32767 : 2147483647;
  if (count + 1 > maxCount) {
    return name + " holds " + std::to_string(count) + " records, the most its count can hold";
  }
  // The new record's number is count + 2, so the pointer limit can bite before the count's own:
  // with 32767 for both, a count of 32765 still fits, as record 32767, but 32766 is refused.
  if (count + 2 > maxRecordNumber) {
    return name + " is full: record " + std::to_string(count + 2) +
           " would pass the largest record number its pointers hold, " +
           std::to_string(maxRecordNumber);
  }
  return "";
}

std::int32_t Append(int file, const std::string& record, int width,
                    std::int64_t maxRecordNumber, std::source_location where) {
  // Goes round again only when the handler of a full-file error asks for something other than
  // ResumeNext. Each pass takes the lock and reads the header afresh, since the count may have
  // changed while the file was unlocked.
  for (;;) {
    // The lock must come before the read: two programs reading the same count would write their
    // records to the same place.
    if (!platform::LockFile(file, where)) return 0;
    std::string header;
    if (!platform::GetRecord(file, 1, header, where) ||
        header.size() < static_cast<std::size_t>(width)) {
      platform::UnlockFile(file, where);
      return 0;
    }
    std::int64_t count = CountAt(header, width);
    if (std::string damage = CountDamage(file, count, where); !damage.empty()) {
      // The lock is released before the error is raised, here and for a full file, so that other
      // programs are not shut out while the handler runs.
      platform::UnlockFile(file, where);
      RaiseDamagedFile(file, damage, where);
      return 0;
    }
    std::string problem = GrowthProblem(file, count, width, maxRecordNumber);
    if (!problem.empty()) {
      platform::UnlockFile(file, where);
      if (platform::RaiseRunTimeError(platform::error_code::kOverflow, problem, where) ==
          platform::ErrorAction::ResumeNext) {
        return 0;
      }
      continue;
    }
    auto recordNumber = static_cast<std::int32_t>(count + 2);
    StoreCount(header, width, count + 1);
    // The && stops a failed record write from reaching the header, so the count stays as it was
    // and the next append reuses the same record number.
    bool written = platform::PutRecord(file, recordNumber, record, where) &&
                   platform::PutRecord(file, 1, header, where);
    platform::UnlockFile(file, where);
    return written ? recordNumber : 0;
  }
}

}  // namespace

std::int16_t ReadCount16(int file, std::source_location where) {
  // The cast loses nothing: the value comes from a two-byte field, or is 0 or -1.
  return static_cast<std::int16_t>(ReadCount(file, 2, where));
}

std::int32_t ReadCount32(int file, std::source_location where) {
  return static_cast<std::int32_t>(ReadCount(file, 4, where));
}

std::int32_t AppendCounted16(int file, const std::string& record, std::int32_t maxRecordNumber,
                             std::source_location where) {
  return Append(file, record, 2, maxRecordNumber, where);
}

std::int32_t AppendCounted32(int file, const std::string& record, std::source_location where) {
  return Append(file, record, 4, kInt32RecordPointers, where);
}
