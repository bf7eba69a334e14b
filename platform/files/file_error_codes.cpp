// errno to the system's file error codes.
#include "platform/files/file_error_codes.h"

#include <cerrno>

#include "platform/errors/run_time_error.h"

namespace platform {

// Takes a positive errno, so callers holding a negative result negate it first: -ENOENT goes in as
// ENOENT and gives 53, or 76 for Create.
int FileErrorCode(int errnoValue, FileOperation operation) {
  namespace ec = error_code;
  switch (errnoValue) {
    case EAGAIN:
      return operation == FileOperation::Lock || operation == FileOperation::ReadWrite
                 ? ec::kPermissionDenied
                 : ec::kPathFileAccess;
    // Unlike EAGAIN, this means a conflicting holder only for a lock; a refused read or write
    // gives 75 here, not 70.
    case EACCES:
      return operation == FileOperation::Lock ? ec::kPermissionDenied : ec::kPathFileAccess;
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
      return ec::kPathFileAccess;
    case ENOENT:
      // A name that cannot be created lies in a directory that is not there.
      return operation == FileOperation::Create ? ec::kPathNotFound : ec::kFileNotFound;
    case ENOTDIR:
    case ELOOP:
      return ec::kPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
      return ec::kBadFileName;
    case EEXIST:
    case ENOTEMPTY:
      return ec::kFileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ec::kDiskFull;
    case EBADF:
      return ec::kBadFileNumber;
    case EMFILE:
    case ENFILE:
      return ec::kTooManyFiles;
    case ENXIO:
    case ENODEV:
      return ec::kDeviceUnavailable;
    // Zero lands here too, so the result is never 0, which RunGuarded would take for success; call
    // it only after a failure.
    default:
      return ec::kDeviceIo;
  }
}

}  // namespace platform
