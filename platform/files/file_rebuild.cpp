// Whole-file rebuilds: the journal, the renames over the old files, the patches, and the
// finishing of a journal that a crash left behind.
#include "platform/files/file_rebuild.h"

#include <cerrno>
#include <fcntl.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_error_codes.h"
#include "platform/files/file_system.h"
#include "platform/files/journal_bytes.h"
#include "platform/files/open_file_table.h"

namespace platform {
namespace {

using files_internal::DirectoryOf;
using files_internal::Put;
using files_internal::Take;
using files_internal::TakeBytes;

// Replaces whole files and patches records in others, so that a crash leaves either the old files
// standing or a journal from which the work can be finished. CommitRebuild turns DOS names into a
// Plan of paths, holds the files, syncs the new ones, writes the journal and then calls
// RenameAndPatch. FinishPendingRebuild decodes a journal into the same Plan and calls the same
// RenameAndPatch, so the steps there must bear being repeated. Encode and Decode have to agree
// field by field.
constexpr char kMagic[] = "APREBILD";
// 8 bytes of magic, 4 of body length and 8 of hash make 20.
constexpr std::size_t kHeaderLength = 20;

struct Patch {
  std::string path;
  std::int64_t offset = 0;
  std::string bytes;
};

// A rebuild with its files as paths.
struct Plan {
  std::vector<std::string> replaced;  // the old files' paths; each one's ".NEW" replaces it
  std::vector<Patch> patches;
};

// "x/APBKET.RND" gives "x/APBKET.NEW"; a path without a dot just gets ".NEW" added.
std::string NewPath(const std::string& oldPath) {
  std::size_t dot = oldPath.rfind('.');
  return (dot == std::string::npos ? oldPath : oldPath.substr(0, dot)) + ".NEW";
}

// The body is built first, because the header in front of it holds its length and hash.
std::string Encode(const Plan& plan, const std::string& journalPath) {
  std::string body;
  Put<std::uint16_t>(body, static_cast<std::uint16_t>(plan.replaced.size()));
  for (const auto& path : plan.replaced) {
    std::string name = files_internal::RecordedName(path, journalPath);
    Put<std::uint16_t>(body, static_cast<std::uint16_t>(name.size()));
    body += name;
  }
  // A patched file's name is stored once and its patches refer to it by index: patches to A, B and
  // A give the names A, B and the indices 0, 1, 0.
  std::vector<std::string> names;
  std::vector<std::uint16_t> index;
  for (const auto& patch : plan.patches) {
    std::string name = files_internal::RecordedName(patch.path, journalPath);
    std::size_t i = 0;
    while (i < names.size() && names[i] != name) ++i;
    if (i == names.size()) names.push_back(name);
    index.push_back(static_cast<std::uint16_t>(i));
  }
  Put<std::uint16_t>(body, static_cast<std::uint16_t>(names.size()));
  for (const auto& name : names) {
    Put<std::uint16_t>(body, static_cast<std::uint16_t>(name.size()));
    body += name;
  }
  Put<std::uint32_t>(body, static_cast<std::uint32_t>(plan.patches.size()));
  for (std::size_t i = 0; i < plan.patches.size(); ++i) {
    Put<std::uint16_t>(body, index[i]);
    Put<std::int64_t>(body, plan.patches[i].offset);
    Put<std::uint32_t>(body, static_cast<std::uint32_t>(plan.patches[i].bytes.size()));
    body += plan.patches[i].bytes;
  }
  // The length 8 keeps the literal's closing NUL out of the record.
  std::string record(kMagic, 8);
  Put<std::uint32_t>(record, static_cast<std::uint32_t>(body.size()));
  Put<std::uint64_t>(record, files_internal::Fnv1a(body));
  return record + body;
}

// An empty name is refused, since PathOfName would turn it into the journal's directory itself.
bool TakeName(const std::string& in, std::size_t& at, const std::string& journalPath,
              std::string& path) {
  std::uint16_t length = 0;
  std::string name;
  if (!Take(in, at, length) || !TakeBytes(in, at, length, name) || name.empty()) return false;
  path = files_internal::PathOfName(name, journalPath);
  return true;
}

// False for a torn or foreign journal.
bool Decode(const std::string& record, const std::string& journalPath, Plan& plan) {
  // This size check comes first so that the two header reads below cannot run out of bytes; their
  // results are therefore not tested.
  if (record.size() < kHeaderLength || record.compare(0, 8, kMagic) != 0) return false;
  std::size_t at = 8;
  std::uint32_t length = 0;
  std::uint64_t hash = 0;
  Take(record, at, length);
  Take(record, at, hash);
  // The length must match exactly: a body of 100 bytes needs a record of 120, and a longer one is
  // refused like a shorter one.
  if (record.size() - kHeaderLength != length) return false;
  std::string body = record.substr(kHeaderLength);
  if (files_internal::Fnv1a(body) != hash) return false;
  at = 0;
  std::uint16_t count = 0;
  if (!Take(body, at, count)) return false;
  plan.replaced.resize(count);
  for (auto& path : plan.replaced)
    if (!TakeName(body, at, journalPath, path)) return false;
  std::vector<std::string> names;
  if (!Take(body, at, count)) return false;
  names.resize(count);
  for (auto& path : names)
    if (!TakeName(body, at, journalPath, path)) return false;
  std::uint32_t patches = 0;
  if (!Take(body, at, patches)) return false;
  for (std::uint32_t i = 0; i < patches; ++i) {
    std::uint16_t file = 0;
    std::uint32_t size = 0;
    Patch patch;
    // The fields are read in the order Encode wrote them, and the index is checked before it is
    // used on names below.
    if (!Take(body, at, file) || file >= names.size() || !Take(body, at, patch.offset) ||
        !Take(body, at, size) || !TakeBytes(body, at, size, patch.bytes))
      return false;
    patch.path = names[file];
    plan.patches.push_back(std::move(patch));
  }
  return at == body.size();
}

// Zero and positive results both become 0, so a call that returns a count on success can be passed
// in as well.
int Code(int rc, FileOperation operation) { return rc < 0 ? FileErrorCode(-rc, operation) : 0; }

// The descriptors that keep every file of the rebuild to this program alone.
class HeldAlone {
 public:
  // The descriptors stay open until the holder goes out of scope, which covers the early returns
  // too. A new try starts with an empty holder.
  ~HeldAlone() {
    for (const auto& [path, fd] : held_) Os().Close(fd);
  }
  // 0, or the error code (75 while another open has it). A missing file is passed over.
  int Take(const std::string& path) {
    // A path met twice, such as a file with two patches, is opened once; a second open would find
    // the first one in its way.
    for (const auto& [p, fd] : held_)
      if (p == path) return 0;
    int fd = files_internal::OpenAlone(path);
    if (fd == -error_code::kFileNotFound) return 0;
    if (fd < 0) return -fd;
    held_.emplace_back(path, fd);
    return 0;
  }
  // -1 stands for a path that Take passed over as missing.
  int Descriptor(const std::string& path) const {
    for (const auto& [p, fd] : held_)
      if (p == path) return fd;
    return -1;
  }

 private:
  std::vector<std::pair<std::string, int>> held_;
};

bool Exists(const std::string& path) {
  FileIdentity identity;
  return Os().IdentityOfPath(path, identity) == 0;
}

// Steps 3-4 of the commit, also those of a journal finished later: the renames of the
// new files that are still there, then the patches, each file held alone throughout.
int RenameAndPatch(const Plan& plan, const std::string& journalPath, HeldAlone& alone) {
  const std::string directory = DirectoryOf(journalPath);
  for (const auto& old : plan.replaced) {
    if (!Exists(NewPath(old))) continue;  // renamed before the crash
    if (int rc = Os().Rename(NewPath(old), old); rc < 0)
      return Code(rc, FileOperation::DeleteOrRename);
  }
  // The renames reach the disk before a patch is written, so no patch can survive a crash that
  // undid the rename it depends on. This covers the journal's directory, where the files are
  // expected to be.
  if (int rc = Os().SyncDirectory(directory); rc < 0) return Code(rc, FileOperation::ReadWrite);
  for (const auto& patch : plan.patches) {
    int fd = alone.Descriptor(patch.path);
    if (fd < 0) return error_code::kFileNotFound;
    long wrote = Os().PWrite(fd, patch.bytes.data(), patch.bytes.size(), patch.offset);
    if (wrote < 0) return Code(static_cast<int>(wrote), FileOperation::ReadWrite);
    // A short write counts as a full disk: 100 bytes written of 128 stops here with the journal
    // still in place, and a later run writes all 128 again at the same offset.
    if (static_cast<std::size_t>(wrote) != patch.bytes.size()) return error_code::kDiskFull;
  }
  for (const auto& patch : plan.patches) {
    int fd = alone.Descriptor(patch.path);
    if (fd >= 0)
      if (int rc = Os().DataSync(fd); rc < 0) return Code(rc, FileOperation::ReadWrite);
  }
  for (const auto& old : plan.replaced) {
    // The descriptor was opened under the ".NEW" name but follows the file through its rename. It
    // is -1 when the rename was made before a crash; that file was synced before its journal was
    // written.
    int fd = alone.Descriptor(NewPath(old));
    if (fd >= 0)
      if (int rc = Os().DataSync(fd); rc < 0) return Code(rc, FileOperation::ReadWrite);
  }
  // The journal goes last, because until then it is what lets a failed or interrupted run be
  // repeated.
  if (int rc = Os().Unlink(journalPath); rc < 0 && rc != -ENOENT)
    return Code(rc, FileOperation::DeleteOrRename);
  // Without this sync a crash could bring the removed journal back, and its old patches would be
  // written over newer records.
  return Code(Os().SyncDirectory(directory), FileOperation::ReadWrite);
}

// Both names of a replaced file are taken before anything is changed. A missing ".NEW" file is no
// error here: CommitRebuild checks for it itself, and a finishing run takes it as already renamed.
int HoldEveryFile(const Plan& plan, HeldAlone& alone) {
  for (const auto& old : plan.replaced) {
    if (int code = alone.Take(old)) return code;
    if (int code = alone.Take(NewPath(old))) return code;
  }
  for (const auto& patch : plan.patches)
    if (int code = alone.Take(patch.path)) return code;
  return 0;
}

// Written whole under a name of its own and renamed into place, so that whoever looks
// finds no journal or all of it.
int WriteJournal(const std::string& journalPath, const std::string& record) {
  // APREBILD.RND is first written as APREBILD.JNL in the same directory, so the rename stays
  // within it; O_TRUNC empties a leftover from an earlier try.
  const std::string written = journalPath.substr(0, journalPath.rfind('.')) + ".JNL";
  int fd = Os().Open(written, O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0664);
  if (fd < 0) return Code(fd, FileOperation::Create);
  long wrote = Os().PWrite(fd, record.data(), record.size(), 0);
  // The contents are synced before the rename, or the journal's name could stand for bytes that
  // never reached the disk.
  int rc = wrote < 0 ? static_cast<int>(wrote) : Os().DataSync(fd);
  Os().Close(fd);
  if (rc < 0) return Code(rc, FileOperation::ReadWrite);
  if (static_cast<std::size_t>(wrote) != record.size()) return error_code::kDiskFull;
  if (int moved = Os().Rename(written, journalPath); moved < 0)
    return Code(moved, FileOperation::DeleteOrRename);
  return Code(Os().SyncDirectory(DirectoryOf(journalPath)), FileOperation::ReadWrite);
}

int ReadJournal(const std::string& journalPath, std::string& record) {
  int fd = Os().Open(journalPath, O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
  if (fd < 0) return fd;
  std::int64_t size = Os().Size(fd);
  record.assign(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  long got = record.empty() ? 0 : Os().PRead(fd, record.data(), record.size(), 0);
  Os().Close(fd);
  if (got < 0) return static_cast<int>(got);
  // Cutting the record to what was read makes a short read fail Decode's length check instead of
  // leaving NUL bytes at its end.
  record.resize(static_cast<std::size_t>(got));
  return 0;
}

}  // namespace

bool CommitRebuild(const std::string& journalDosName, const Rebuild& rebuild,
                   std::source_location where) {
  return RunGuarded(
      [&]() -> int {
        std::string journal;
        if (!DosNameToPath(journalDosName, journal)) return error_code::kBadFileName;
        Plan plan;
        for (const auto& name : rebuild.replaced) {
          std::string path;
          if (!DosNameToPath(name, path)) return error_code::kBadFileName;
          plan.replaced.push_back(path);
        }
        for (const auto& patch : rebuild.patches) {
          Patch p{"", patch.offset, patch.bytes};
          if (!DosNameToPath(patch.dosName, p.path)) return error_code::kBadFileName;
          plan.patches.push_back(std::move(p));
        }
        HeldAlone alone;
        if (int code = HoldEveryFile(plan, alone)) return code;
        // The new files must be on the disk before a journal promises to put them in place. A
        // missing one ends the commit here, with the old files untouched.
        for (const auto& old : plan.replaced) {
          int fd = alone.Descriptor(NewPath(old));
          if (fd < 0) return error_code::kFileNotFound;
          if (int rc = Os().DataSync(fd); rc < 0) return Code(rc, FileOperation::ReadWrite);
        }
        // Once the journal is in place the rebuild is carried forward, not undone: a crash after
        // this point is finished from it.
        if (int code = WriteJournal(journal, Encode(plan, journal))) return code;
        return RenameAndPatch(plan, journal, alone);
      },
      where);
}

PendingRebuild FinishPendingRebuild(const std::string& journalDosName, std::source_location where) {
  std::string journal;
  if (!DosNameToPath(journalDosName, journal)) return PendingRebuild::kNone;
  PendingRebuild outcome = PendingRebuild::kNone;
  bool done = RunGuarded(
      [&]() -> int {
        // Read afresh on every try: a rebuild that held the files meanwhile has removed it.
        std::string record;
        // An earlier try may have set kFinished and then failed, so the outcome starts again.
        outcome = PendingRebuild::kNone;
        // A journal that cannot be opened or read counts as none; an empty one is read, fails
        // Decode and is dropped.
        if (ReadJournal(journal, record) < 0) return 0;
        Plan plan;
        if (!Decode(record, journal, plan)) {
          // Damaged on the disk: no rename followed a journal that is not whole.
          Os().Unlink(journal);
          Os().SyncDirectory(DirectoryOf(journal));
          outcome = PendingRebuild::kDropped;
          return 0;
        }
        HeldAlone alone;
        if (int code = HoldEveryFile(plan, alone)) return code;
        outcome = PendingRebuild::kFinished;
        return RenameAndPatch(plan, journal, alone);
      },
      where);
  // The outcome is set before the renames run, so it counts only when the whole step succeeded.
  return done ? outcome : PendingRebuild::kNone;
}

}  // namespace platform
