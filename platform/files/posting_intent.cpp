// Posting intents: the company's posting lock, the held writes made whole, and the completion
// of a pending intent.
#include "platform/files/posting_intent.h"

#include <cerrno>
#include <fcntl.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_error_codes.h"
#include "platform/files/held_writes.h"
#include "platform/files/intent_record.h"

namespace platform {
namespace {

using files_internal::HeldWrites;
using files_internal::OpenFile;

// Holds the posting lock on an intent file while writes collect in memory, then records, applies
// and clears them. Commit and CompletePendingUnderLock share ApplyHeldWrites and ClearIntent, so a
// fresh posting and a recovered one reach the data files the same way. The order carries the
// guarantee: the record is synced before a data file changes, and cleared only after the changed
// files are synced. Outcomes of a recovery go through Tell to the notice kept here.
std::function<void(PendingPosting)>& Notice() {
  static std::function<void(PendingPosting)> notice;
  return notice;
}

void Tell(PendingPosting outcome) {
  if (outcome != PendingPosting::kNone && Notice()) Notice()(outcome);
}

// Stops short of kSentinelOffset, so the shared sentinel locks of other opens do not conflict with
// it.
int LockWhole(int fd) {
  int rc = Os().SetLock(fd, F_WRLCK, 0, files_internal::kSentinelOffset);
  return rc < 0 ? FileErrorCode(-rc, FileOperation::Lock) : 0;
}

// Wraps the bare descriptor in a temporary OpenFile; wholeFileLocked makes UnlockedParts return
// nothing for it. OpenFile does not close its fd, so the descriptor stays with the caller.
int WriteAll(int fd, const std::string& bytes) {
  OpenFile intent;
  intent.fd = fd;
  intent.wholeFileLocked = true;
  return files_internal::WriteThrough(intent, 0, bytes.data(), bytes.size());
}

int Sync(int fd) {
  int rc = Os().DataSync(fd);
  return rc < 0 ? FileErrorCode(-rc, FileOperation::ReadWrite) : 0;
}

int ClearIntent(int fd) {
  if (int code = WriteAll(fd, files_internal::ClearedIntentHeader())) return code;
  return Sync(fd);
}

// Makes the held writes in their order, each file through the program's own open of it when
// there is one, else through an open of its own locked whole; then syncs every file written,
// their write-back started together. 0, or the error code (what was made stays made: the
// same writes made again give the same files).
int ApplyHeldWrites(const HeldWrites& held) {
  // Sized once and never grown, because targets keeps pointers into it. Both vectors share the
  // index of held.files, which is also what op.file refers to.
  std::vector<OpenFile> own(held.files.size());
  std::vector<OpenFile*> targets(held.files.size(), nullptr);
  int code = 0;
  for (std::size_t i = 0; i < held.files.size() && !code; ++i) {
    // The open that made the writes, when it is still that file's.
    OpenFile* open = held.files[i].writer;
    // The slot may have been closed or reused for another file since the write, hence the check of
    // both fd and path.
    if (open && open->fd >= 0 && open->path == held.files[i].path) {
      targets[i] = open;
      continue;
    }
    std::string refusal;
    int fd = files_internal::OpenDescriptor(held.files[i].path, true, refusal);
    if (fd < 0) {
      code = -fd;
      break;
    }
    own[i].fd = fd;
    own[i].path = held.files[i].path;
    own[i].wholeFileLocked = true;
    targets[i] = &own[i];
    code = LockWhole(fd);
  }
  // Order matters: a later operation may overwrite or cut what an earlier one wrote. The first
  // failure stops the loop.
  for (std::size_t i = 0; i < held.operations.size() && !code; ++i) {
    const files_internal::HeldOperation& op = held.operations[i];
    OpenFile& target = *targets[op.file];
    if (!op.truncate) {
      code = files_internal::WriteThrough(target, op.offset, op.bytes.data(), op.bytes.size());
      continue;
    }
    files_internal::DropCopy(target);
    // For a truncation, op.offset carries the new length of the file.
    int rc = Os().Truncate(target.fd, op.offset);
    if (rc < 0) code = FileErrorCode(-rc, FileOperation::ReadWrite);
  }
  if (!code) {
    // Reached only with code 0, so the first loop ran to its end and no target is null. Starting
    // write-back on all files first lets the disk work on them together before Sync waits on each.
    for (OpenFile* t : targets) Os().StartWriteBack(t->fd);
    for (OpenFile* t : targets)
      if ((code = Sync(t->fd))) break;
  }
  // Closes only the descriptors opened here; files reached through the program's own open stay
  // open.
  for (OpenFile& f : own)
    if (f.fd >= 0) Os().Close(f.fd);
  return code;
}

// Under the posting lock: completes the intent the file holds, or drops a torn one.
int CompletePendingUnderLock(int fd, const std::string& path, PendingPosting& outcome) {
  outcome = PendingPosting::kNone;
  OpenFile intent;
  intent.fd = fd;
  std::string header(files_internal::kIntentHeaderLength, '\0');
  if (int code = files_internal::PReadAll(intent, 0, header.size(), header.data())) return code;
  std::size_t bodyLength = 0;
  files_internal::IntentState state = files_internal::ReadIntentHeader(header, bodyLength);
  if (state == files_internal::IntentState::kNone) return 0;
  HeldWrites held;
  bool whole = false;
  std::int64_t size = Os().Size(fd);
  // The length named in the header is checked against the file's size before the body is allocated
  // and read. A header naming 500 body bytes in a file with only 300 after it leaves whole false,
  // and the record is dropped.
  if (state == files_internal::IntentState::kPending && size >= 0 &&
      static_cast<std::uint64_t>(size) >= header.size() + bodyLength) {
    std::string body(bodyLength, '\0');
    if (int code = files_internal::PReadAll(intent, static_cast<std::int64_t>(header.size()),
                                            body.size(), body.data()))
      return code;
    whole = files_internal::DecodeIntentBody(header, body, path, held);
  }
  // Applied before cleared: if a write fails, the return leaves the record in place and the next
  // holder of the lock can make the writes again.
  if (whole)
    if (int code = ApplyHeldWrites(held)) return code;
  if (int code = ClearIntent(fd)) return code;
  // Set only once the clearing has been synced, so a failure on the way reports no outcome.
  outcome = whole ? PendingPosting::kCompleted : PendingPosting::kRolledBack;
  return 0;
}

int OpenIntentFile(const std::string& dosName, std::string& path, int& fd) {
  // A retry of the guarded operation comes here again; the descriptor from the earlier attempt is
  // kept.
  if (fd >= 0) return 0;
  if (dosName.empty() || !DosNameToPath(dosName, path)) return error_code::kBadFileName;
  std::string refusal;
  int opened = files_internal::OpenDescriptor(path, true, refusal);
  if (opened < 0) return -opened;
  fd = opened;
  return 0;
}

}  // namespace

PostingIntent::PostingIntent(const std::string& intentDosName, std::source_location where)
    : held_(std::make_unique<HeldWrites>()) {
  PendingPosting outcome = PendingPosting::kNone;
  RunGuarded(
      [&]() -> int {
        if (int code = OpenIntentFile(intentDosName, path_, fd_)) return code;
        if (int code = LockWhole(fd_)) return code;
        return CompletePendingUnderLock(fd_, path_, outcome);
      },
      where);
  Tell(outcome);
  // Activated last, after recovery is over. From here WriteRange and TruncateFile collect into
  // held_ and ReadRange overlays it.
  files_internal::SetActiveHeldWrites(held_.get());
}

// The active pointer is a raw one into held_, so it must be withdrawn before held_ is destroyed.
// Closing the descriptor gives up the posting lock.
PostingIntent::~PostingIntent() {
  if (files_internal::ActiveHeldWrites() == held_.get())
    files_internal::SetActiveHeldWrites(nullptr);
  if (fd_ >= 0) Os().Close(fd_);
}

bool PostingIntent::Commit(std::source_location where) {
  // Collecting ends before anything is applied, so later writes of the program go straight to
  // their files.
  if (files_internal::ActiveHeldWrites() == held_.get())
    files_internal::SetActiveHeldWrites(nullptr);
  if (held_->empty()) return true;
  std::string record = files_internal::EncodeIntent(*held_, path_);
  // A retry runs the whole operation again; these flags let it resume at the step that failed.
  // After a failure in ClearIntent, for example, only ClearIntent is repeated.
  bool recorded = false, applied = false;
  bool done = RunGuarded(
      [&]() -> int {
        if (fd_ < 0) return error_code::kBadFileNumber;
        if (!recorded) {
          if (int code = WriteAll(fd_, record)) return code;
          // The record must be on the disk before the first data file changes, or a crash midway
          // would leave a partial posting with nothing to complete it from.
          if (int code = Sync(fd_)) return code;
          recorded = true;
        }
        if (!applied) {
          if (int code = ApplyHeldWrites(*held_)) return code;
          applied = true;
        }
        return ClearIntent(fd_);
      },
      where);
  *held_ = HeldWrites{};
  return done;
}

PendingPosting CompletePendingPosting(const std::string& intentDosName,
                                      std::source_location where) {
  std::string path;
  FileIdentity identity;
  // A company that never posted has no intent file; none is made at each start.
  if (!DosNameToPath(intentDosName, path) || Os().IdentityOfPath(path, identity) < 0)
    return PendingPosting::kNone;
  int fd = -1;
  PendingPosting outcome = PendingPosting::kNone;
  RunGuarded(
      [&]() -> int {
        if (int code = OpenIntentFile(intentDosName, path, fd)) return code;
        // Calls SetLock directly instead of LockWhole, because the raw error is needed to tell a
        // busy lock from a real failure. Busy returns 0 with outcome still kNone, so nothing is
        // retried or announced.
        int rc = Os().SetLock(fd, F_WRLCK, 0, files_internal::kSentinelOffset);
        if (rc == -EAGAIN || rc == -EACCES) return 0;  // a posting is being written
        if (rc < 0) return FileErrorCode(-rc, FileOperation::Lock);
        return CompletePendingUnderLock(fd, path, outcome);
      },
      where);
  // The lock goes with the descriptor, so the notice below runs after others can post again.
  if (fd >= 0) Os().Close(fd);
  Tell(outcome);
  return outcome;
}

void SetPendingPostingNotice(std::function<void(PendingPosting)> notice) {
  Notice() = std::move(notice);
}

}  // namespace platform
