// Postings that reach the disk whole or not at all. A posting opens a PostingIntent on the
// company's intent file before it takes its other locks: that takes the company's posting
// lock (the intent file locked whole, waited for like any lock) and completes a posting that
// another program left pending. From then on every write, cut and flush of this program is
// held back, and its reads see what it wrote. Commit writes the intent record (the files
// and the new bytes of every write, in order) and syncs it, makes the writes in the order the
// posting made them, syncs each file written, and clears the record. A program that ends
// before Commit has written nothing; one that ends after it leaves the intent pending, and
// whoever takes the posting lock next, or the next program to start on the company, makes
// its writes again (they only put the same bytes in the same places) before anything else.
// A torn intent record, which no write followed, is dropped: the posting is rolled back.
//
// Files written under an intent stay open until Commit. One intent at a time.
//
//   platform::PostingIntent intent(BuildDataFileName("APINTENT"));
//   platform::LockFile(kVendorFile);  ...  platform::LockFile(kVendorLedgerFile);
//   ...the reads, the re-check, the writes, as without the intent...
//   intent.Commit();
//   platform::UnlockFile(kVendorLedgerFile);  platform::UnlockFile(kVendorFile);
//   // the intent's destructor releases the posting lock; uncommitted, it drops the writes
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>

namespace platform {

namespace files_internal {
struct HeldWrites;
}

enum class PendingPosting { kNone, kCompleted, kRolledBack };

class PostingIntent {
 public:
  explicit PostingIntent(const std::string& intentDosName,
                         std::source_location where = std::source_location::current());
  ~PostingIntent();
  PostingIntent(const PostingIntent&) = delete;
  PostingIntent& operator=(const PostingIntent&) = delete;

  // False when the handler resumed past a failure (the intent then stays pending).
  bool Commit(std::source_location where = std::source_location::current());

 private:
  int fd_ = -1;
  std::string path_;
  std::unique_ptr<files_internal::HeldWrites> held_;
};

// At a program's start: completes or rolls back a pending intent, unless a posting holds the
// company's posting lock now (it is then that posting's own, still being written).
PendingPosting CompletePendingPosting(const std::string& intentDosName,
                                      std::source_location where = std::source_location::current());

// Told whenever a pending intent was completed or rolled back (the program says so on row
// 24); nullptr for none.
void SetPendingPostingNotice(std::function<void(PendingPosting)> notice);

}  // namespace platform
