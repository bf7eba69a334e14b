// Fixtures for the record-file tests: a fresh data directory, an error handler that retries
// the file-in-use errors and counts what it saw, and a second user played by a child process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors/run_time_error.h"

namespace testsupport {

// A new empty directory under /tmp, removed with everything in it at the end of the test.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::string& path() const { return path_; }
  // path + "/" + name, usable as a DOS name without a drive.
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Installed for its lifetime. Retries 70 and 75 (after onRetry, which a test uses to let the
// other user go on), resumes past every other code; every code is kept in codes.
class RecordingHandler : public platform::ErrorHandler {
 public:
  RecordingHandler();
  ~RecordingHandler() override;
  platform::ErrorAction Handle(int code, int location) override;
  int Count(int code) const;

  std::vector<int> codes;
  std::function<void()> onRetry;
};

// Makes the open file as long as `records` records (sparse, NUL bytes) when it is shorter: a
// count header set high for a test then counts records the file really holds, as a file
// grown that far would (a count past the end of its file is a damaged file).
void HoldRecords(int file, std::int32_t records);

// Runs work in a child process (the other user) and gives back the exit status it ended with;
// work returns the child's exit status.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int()>& work);
  ~ChildProcess();
  int Wait();
  // A byte through the pipe from the child to the parent: "I have done my part".
  static void SignalParent();
  void WaitForSignal();

 private:
  int pid_ = -1;
  int readEnd_ = -1;
  int status_ = -1;
};

}  // namespace testsupport
