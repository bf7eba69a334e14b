/*
 * Creates and removes scratch directories, logs run-time error codes while retrying the
 * file-in-use ones, and forks a child to act as a second user. Parent and child keep in step
 * through a pipe: the child writes one byte, and the parent blocks until it arrives.
 */
#include "tests/support/test_files.h"

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/record_files.h"

namespace testsupport {
namespace {
int childWriteEnd = -1;
}

TempDirectory::TempDirectory() {
  char pattern[] = "/tmp/quorvane-test-XXXXXX";
  char* made = mkdtemp(pattern);
  path_ = made ? made : "";
}

TempDirectory::~TempDirectory() {
  // Record files still open are closed before their directory is removed.
  platform::CloseAllFiles();
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

RecordingHandler::RecordingHandler() { platform::PushErrorHandler(this); }
RecordingHandler::~RecordingHandler() { platform::PopErrorHandler(); }

platform::ErrorAction RecordingHandler::Handle(int code, int) {
  codes.push_back(code);
  if (code != platform::error_code::kPermissionDenied &&
      code != platform::error_code::kPathFileAccess) {
    return platform::ErrorAction::ResumeNext;
  }
  if (onRetry) onRetry();
  usleep(500);
  return platform::ErrorAction::Retry;
}

int RecordingHandler::Count(int code) const {
  int n = 0;
  for (int c : codes) n += c == code;
  return n;
}

void HoldRecords(int file, std::int32_t records) {
  if (platform::RecordCount(file) < records) platform::TruncateFile(file, records);
}

ChildProcess::ChildProcess(const std::function<int()>& work) {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  pid_ = fork();
  if (pid_ == 0) {
    close(ends[0]);
    childWriteEnd = ends[1];
    // _exit keeps the child from returning into the parent's test code or running its exit
    // handlers.
    int status = work();
    _exit(status);
  }
  // With the parent's copy closed, a child that dies unsignalled gives end of file instead of a
  // hang.
  close(ends[1]);
  readEnd_ = ends[0];
}

ChildProcess::~ChildProcess() {
  Wait();
  if (readEnd_ >= 0) close(readEnd_);
}

int ChildProcess::Wait() {
  if (pid_ > 0) {
    int raw = 0;
    waitpid(pid_, &raw, 0);
    // A child killed by SIGKILL (9) reports 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    pid_ = -1;
  }
  return status_;
}

void ChildProcess::SignalParent() {
  char byte = 1;
  if (write(childWriteEnd, &byte, 1) != 1) _exit(99);
}

void ChildProcess::WaitForSignal() {
  char byte = 0;
  if (read(readEnd_, &byte, 1) != 1) std::abort();
}

}  // namespace testsupport
