// Locks of record files, as open-file-description locks that never wait: a lock another
// user holds raises the file-in-use error 70, which the program's handler retries until the
// lock is free. Two opens of one file in one process conflict like two users.
//
// Unlocking the whole file releases every lock of that open, its record locks included.
// After the whole-file lock is taken, a file that another user replaced on disk (same name,
// a new file) is reopened, so that what follows works on the file the name now stands for.
//
//   LockFile(5);  ...read, change, write...  UnlockFile(5);
//   LockRecords(4, 12, 12);  ...  UnlockRecords(4, 12, 12);
#pragma once

#include <cstdint>
#include <source_location>

namespace platform {

bool LockFile(int number, std::source_location where = std::source_location::current());
bool UnlockFile(int number, std::source_location where = std::source_location::current());
// Records first to last of the file's record length.
bool LockRecords(int number, std::int32_t first, std::int32_t last,
                 std::source_location where = std::source_location::current());
bool UnlockRecords(int number, std::int32_t first, std::int32_t last,
                   std::source_location where = std::source_location::current());

}  // namespace platform
