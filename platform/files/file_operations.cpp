// Delete and rename, refused while anyone holds the file open.
#include "platform/files/file_operations.h"

#include <cerrno>
#include <fcntl.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_error_codes.h"
#include "platform/files/open_file_table.h"

namespace platform {

namespace files_internal {

// Returns an open descriptor that the caller must close, or a negated error code: a missing file
// gives -53, which the callers turn back into 53.
int OpenAlone(const std::string& path) {
  int fd = Os().Open(path, O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return -FileErrorCode(-fd, FileOperation::DeleteOrRename);
  // Locks the single byte at kSentinelOffset, just past the range LockFile covers, so a whole-file
  // data lock does not overlap it.
  int rc = Os().SetLock(fd, F_WRLCK, files_internal::kSentinelOffset, 1);
  if (rc < 0) {
    Os().Close(fd);
    // A conflict here means the file is in use, so it becomes 75; FileErrorCode would give 70 for
    // a lock.
    return -(rc == -EAGAIN || rc == -EACCES ? error_code::kPathFileAccess
                                            : FileErrorCode(-rc, FileOperation::Lock));
  }
  return fd;
}

}  // namespace files_internal

using files_internal::OpenAlone;

bool DeleteFile(const std::string& dosName, std::source_location where) {
  // A retry runs the whole body again, with a new descriptor each time.
  return RunGuarded(
      [&]() -> int {
        std::string path;
        if (dosName.empty() || !DosNameToPath(dosName, path)) return error_code::kBadFileName;
        int fd = OpenAlone(path);
        if (fd < 0) return -fd;
        int rc = Os().Unlink(path);
        // Closing comes after the unlink, because it also gives up the lock that keeps the file to
        // this caller.
        Os().Close(fd);
        return rc < 0 ? FileErrorCode(-rc, FileOperation::DeleteOrRename) : 0;
      },
      where);
}

bool RenameFile(const std::string& fromDosName, const std::string& toDosName,
                std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        std::string from, to;
        if (fromDosName.empty() || !DosNameToPath(fromDosName, from)) {
          return error_code::kBadFileName;
        }
        if (toDosName.empty() || !DosNameToPath(toDosName, to)) return error_code::kBadFileName;
        int fd = OpenAlone(from);
        if (fd < 0) return -fd;
        // An existing target is not overwritten: EEXIST comes back as 58. Only the source was
        // opened and locked beforehand.
        int rc = Os().RenameNoReplace(from, to);
        Os().Close(fd);
        return rc < 0 ? FileErrorCode(-rc, FileOperation::DeleteOrRename) : 0;
      },
      where);
}

}  // namespace platform
