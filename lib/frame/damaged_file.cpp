// The damaged-file error and the record-pointer check.
#include "lib/frame/damaged_file.h"

#include "platform/errors/run_time_error.h"
#include "platform/files/record_files.h"

bool RaiseDamagedFileNamed(const std::string& name, const std::string& what,
                           std::source_location where) {
  // The handler's answer is not looked at, so a request to retry also ends in false; callers must
  // treat the operation as not done.
  platform::RaiseRunTimeError(platform::error_code::kDamagedFile, name + " is damaged: " + what,
                              where);
  return false;
}

bool RaiseDamagedFile(int file, const std::string& what, std::source_location where) {
  return RaiseDamagedFileNamed(platform::OpenFileName(file), what, where);
}

bool CheckRecordPointer(int file, std::int32_t pointer, std::int32_t count,
                        const std::string& heldBy, bool noneAllowed, std::source_location where) {
  // When none is not allowed, 0 falls through and is reported as pointing at no record.
  if (pointer == 0 && noneAllowed) return true;
  // With a count of 3 the valid pointers are 2, 3 and 4. The sum is made in 64 bits because a
  // count of 2147483647 plus 1 would overflow an int32.
  if (pointer >= 2 && pointer <= static_cast<std::int64_t>(count) + 1) return true;
  std::string why = pointer == 1 ? "the count header" : "no record of its " +
                                                           std::to_string(count) + " records";
  return RaiseDamagedFile(file,
                          heldBy + " is " + std::to_string(pointer) + ", which points at " + why,
                          where);
}
