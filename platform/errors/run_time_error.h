// Run-time errors, numbered as the system numbers them. A failing platform operation raises
// its code with the location of the failing statement; the program's installed handler
// retries the operation, resumes after it, or does not return (it ends the program or starts
// the root program). Program logic never sees an errno.
//
//   RunGuarded([&] { return TryLock(fd); });   // retried while the handler says Retry
#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace platform {

namespace error_code {
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIo = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;  // another user holds a lock
inline constexpr int kDiskNotReady = 71;
inline constexpr int kDamagedFile = 72;       // disk-media error: a file holds what it cannot
inline constexpr int kPathFileAccess = 75;    // file in use
inline constexpr int kPathNotFound = 76;
inline constexpr int kOverflow = 6;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kIllegalFunctionCall = 5;
}  // namespace error_code

enum class ErrorAction { Retry, ResumeNext };

class ErrorHandler {
 public:
  virtual ~ErrorHandler() = default;
  // Decides what happens to the failing operation; may also not return.
  virtual ErrorAction Handle(int code, int location) = 0;
  // The operation that raised the last error has now succeeded on a retry.
  virtual void Resolved() {}
};

// The location number of a statement: its source line, kept within five digits.
int LocationNumber(const std::source_location& where);

// The handler stack: the program's handler at the bottom, the printer routine's on top
// for the time it talks to the printer.
void PushErrorHandler(ErrorHandler* handler);
void PopErrorHandler();

class ScopedErrorHandler {
 public:
  explicit ScopedErrorHandler(ErrorHandler* handler) { PushErrorHandler(handler); }
  ~ScopedErrorHandler() { PopErrorHandler(); }
  ScopedErrorHandler(const ScopedErrorHandler&) = delete;
  ScopedErrorHandler& operator=(const ScopedErrorHandler&) = delete;
};

// Hands the error to the top handler. Without one, the error line goes to stderr and the
// program ends with exit code 1.
ErrorAction RaiseRunTimeError(int code,
                              std::source_location where = std::source_location::current());

// The same for an error whose number alone does not say what went wrong (a count that would
// pass what its field holds): the text is kept for the handler to show until the next error.
ErrorAction RaiseRunTimeError(int code, std::string detail,
                              std::source_location where = std::source_location::current());
// The text of the error being handled; "" for an error raised without one.
const std::string& RunTimeErrorDetail();

// Runs op (which returns 0 on success or an error code) until it succeeds or the handler
// says ResumeNext; true when it succeeded.
bool RunGuarded(const std::function<int()>& op,
                std::source_location where = std::source_location::current());
// The same for an operation that can say in words why it failed (a name that is no regular
// file, say): what it leaves in detail goes with the error.
bool RunGuardedWithDetail(const std::function<int(std::string& detail)>& op,
                          std::source_location where = std::source_location::current());

}  // namespace platform
