// Kill points: a piece of work run again and again in a child process that stops right
// after its Nth write to a file (as a kill at that moment would leave the files), or whose
// Nth write fails, for N = 0, 1, 2, ... until the work runs to its end without meeting the
// fault. Before each run the parent prepares fresh files; after each it looks at them (a
// program starting afresh on the company, the invariants, posting again).
//
//   int writes = testsupport::ForEachKillPoint({
//       .prepare = [&] { BuildCompany(); },
//       .work = [&] { PostTheInvoice(); },
//       .check = [&](const testsupport::KillPoint& at) {
//         platform::CompletePendingPosting(intentName);
//         ExpectInvariants(at.writes);
//       }});
#pragma once

#include <functional>

#include "platform/files/file_system.h"

namespace testsupport {

enum class WriteFault {
  kStop,  // the process ends after the allowed writes, before the next one
  kFail,  // the next write fails with an I/O error (the program's handler sees it)
};

// A file system whose writes (pwrite, cut, and the rename of a rebuild) beyond the first
// `allowed` meet the fault.
class FaultyWrites : public platform::FileSystem {
 public:
  FaultyWrites(int allowed, WriteFault fault) : allowed_(allowed), fault_(fault) {}
  long PWrite(int fd, const void* buffer, std::size_t count, std::int64_t offset) override;
  int Truncate(int fd, std::int64_t length) override;
  int Rename(const std::string& from, const std::string& to) override;
  bool Met() const { return met_; }

 private:
  bool Fault();
  int allowed_;
  WriteFault fault_;
  bool met_ = false;
};

struct KillPoint {
  int writes = 0;        // the writes made before the fault
  bool ranToEnd = false; // the work made all its writes: the last run
};

struct KillPointRun {
  std::function<void()> prepare;                  // in the parent, before each run
  std::function<void()> work;                     // in the child, under the faulty writes
  std::function<void(const KillPoint&)> check;    // in the parent, after each run
  WriteFault fault = WriteFault::kStop;
};

// Gives the number of writes the work makes when nothing stops it.
int ForEachKillPoint(const KillPointRun& run);

}  // namespace testsupport
