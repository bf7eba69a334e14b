// Whole-file rebuilds that a crash cannot leave half done (the utilities' removal of deleted
// vendors and of paid invoices). The rebuild writes each new file under its ".NEW" name
// beside the file it replaces and closes it; CommitRebuild then
//   1. makes sure nobody else has the old or the new files open (75, retried, otherwise),
//   2. syncs the new files and writes the journal (under its own name, synced, then renamed
//      into place): the files to replace and the record patches to make once they stand
//      (the vendors' new ledger heads),
//   3. renames each new file over its old one (one step: the file is never missing),
//   4. makes the patches and syncs them, and removes the journal.
// Whoever next starts on the company finishes a journal left behind by a crash: the renames
// not yet made, then the patches again (the same bytes in the same places). A journal that
// is not whole (damaged on the disk) is dropped and the old files stand.
//
//   platform::Rebuild r;
//   r.replaced = {"D:DEMO\\APBKET.RND"};                  // APBKET.NEW takes its place
//   r.patches.push_back({"D:DEMO\\APVEND.RND", offset, bytes});
//   platform::CommitRebuild("D:DEMO\\APREBILD.RND", r);
//
// The journal (little-endian):
//   bytes  field
//   0-7    "APREBILD"
//   8-11   length of the body, uint32
//   12-19  FNV-1a hash of the body, uint64
//   20-    body: uint16 count of replaced files, each a uint16 length and the file's name in
//          the journal's directory; uint32 count of patches, each the uint16 index of its
//          file in a second uint16-counted name list, the int64 offset, the uint32 length and
//          the bytes
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

namespace platform {

struct RebuildPatch {
  std::string dosName;  // a file of the journal's directory
  std::int64_t offset = 0;
  std::string bytes;
};

struct Rebuild {
  std::vector<std::string> replaced;  // DOS names (".RND") whose ".NEW" file replaces them
  std::vector<RebuildPatch> patches;
};

// False when the handler resumed past a failure; what was done stays done, and the journal
// finishes it at the next start.
bool CommitRebuild(const std::string& journalDosName, const Rebuild& rebuild,
                   std::source_location where = std::source_location::current());

enum class PendingRebuild { kNone, kFinished, kDropped };
PendingRebuild FinishPendingRebuild(const std::string& journalDosName,
                                    std::source_location where = std::source_location::current());

}  // namespace platform
