// Two users of one data directory: two opens in this process, or a child process.
#include "platform/files/file_locks.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files/file_operations.h"
#include "platform/files/record_files.h"
#include "tests/support/test_files.h"

namespace {

using platform::error_code::kFileAlreadyExists;
using platform::error_code::kFileNotFound;
using platform::error_code::kPathFileAccess;
using platform::error_code::kPermissionDenied;

// Records are 8 bytes, and opens 2 and 3 of one file stand for two users inside one process. No
// second thread runs, so a waiting call has to be let go from handler.onRetry, which is called in
// the middle of that wait.
class FileLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::OpenRecordFile(2, name, 8));  // first user
    ASSERT_TRUE(platform::OpenRecordFile(3, name, 8));  // second user
    ASSERT_TRUE(platform::PutRecord(2, 1, "HEADER  "));
    ASSERT_TRUE(platform::PutRecord(2, 2, "RECORD 2"));
  }
  // The handler lets the first user go on after the second has waited a few times.
  void ReleaseAfter(int retries, std::function<void()> release) {
    // The code is already in handler.codes when this runs, so ReleaseAfter(3, ...) releases on the
    // third conflict. The test is for equality, so the release happens once as the count passes.
    handler.onRetry = [this, retries, release] {
      if (static_cast<int>(handler.codes.size()) == retries) release();
    };
  }

  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
  // Must stay below dir: members are initialized in order of declaration, and this one calls
  // dir.File.
  std::string name = dir.File("APVEND.RND");
};

TEST_F(FileLocks, WholeFileLockConflictIsRetriedSilentlyUntilReleased) {
  ASSERT_TRUE(platform::LockFile(2));
  ReleaseAfter(3, [] { platform::UnlockFile(2); });
  ASSERT_TRUE(platform::LockFile(3));
  EXPECT_EQ(handler.codes, std::vector<int>(3, kPermissionDenied));
  // The next ReleaseAfter compares the size of this list: left at 3 it would go on to 4, never
  // equal 2, and the lock would not be released.
  handler.codes.clear();
  ReleaseAfter(2, [] { platform::UnlockFile(3); });
  ASSERT_TRUE(platform::LockFile(2));  // and the other way round
  EXPECT_EQ(handler.Count(kPermissionDenied), 2);
}

TEST_F(FileLocks, ARecordLockLeavesOtherRecordsFree) {
  // The last two arguments are the first and last record: 2 to 2 here and 3 to 4 below touch but
  // do not overlap. Records 1 and 5 lie outside both ranges.
  ASSERT_TRUE(platform::LockRecords(2, 2, 2));
  std::string bytes;
  ASSERT_TRUE(platform::LockRecords(3, 3, 4));
  ASSERT_TRUE(platform::GetRecord(3, 1, bytes));
  ASSERT_TRUE(platform::PutRecord(3, 5, "RECORD 5"));
  EXPECT_TRUE(handler.codes.empty());
  ReleaseAfter(1, [] { platform::UnlockRecords(2, 2, 2); });
  ASSERT_TRUE(platform::LockRecords(3, 2, 2));
  EXPECT_EQ(handler.codes, std::vector<int>{kPermissionDenied});
}

TEST_F(FileLocks, AReadOfALockedRangeWaitsButTheHoldersOwnReadsDoNot) {
  ASSERT_TRUE(platform::LockFile(2));
  std::string bytes;
  ASSERT_TRUE(platform::GetRecord(2, 2, bytes));  // the holder reads and writes freely
  ASSERT_TRUE(platform::PutRecord(2, 2, "CHANGED "));
  EXPECT_TRUE(handler.codes.empty());
  // Reading did not weaken the holder's lock: the other open still meets it.
  ReleaseAfter(2, [] { platform::UnlockFile(2); });
  ASSERT_TRUE(platform::GetRecord(3, 2, bytes));
  EXPECT_EQ(bytes, "CHANGED ");
  EXPECT_EQ(handler.codes, std::vector<int>(2, kPermissionDenied));
}

TEST_F(FileLocks, AnUnlockedReadDoesNotHoldAnyLockAfterwards) {
  std::string bytes;
  ASSERT_TRUE(platform::GetRecord(3, 2, bytes));
  // Bytes 0 to 15 are records 1 and 2. A lock left behind by either read would meet LockFile(2)
  // and show up as a code.
  ASSERT_TRUE(platform::ReadFileBytes(3, 0, 16, bytes));
  ASSERT_TRUE(platform::LockFile(2));
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(FileLocks, FlushKeepsTheLock) {
  ASSERT_TRUE(platform::LockFile(2));
  ASSERT_TRUE(platform::Flush(2));
  ReleaseAfter(1, [] { platform::UnlockFile(2); });
  ASSERT_TRUE(platform::LockFile(3));
  EXPECT_EQ(handler.codes, std::vector<int>{kPermissionDenied});
}

TEST_F(FileLocks, DeleteAndRenameOfAFileOpenElsewhereRaise75) {
  // The first conflict closes open 2, the second closes open 3. Two codes therefore show that a
  // single remaining open is enough to block the rename.
  handler.onRetry = [this] {
    platform::CloseFile(static_cast<int>(handler.codes.size()) == 1 ? 2 : 3);
  };
  ASSERT_TRUE(platform::RenameFile(name, dir.File("APVEND.OLD")));  // waits for both opens
  ASSERT_EQ(handler.codes, std::vector<int>(2, kPathFileAccess));
  handler.codes.clear();
  ASSERT_TRUE(platform::OpenRecordFile(3, dir.File("APVEND.OLD"), 8));
  ReleaseAfter(1, [] { platform::CloseFile(3); });
  ASSERT_TRUE(platform::DeleteFile(dir.File("APVEND.OLD")));
  EXPECT_EQ(handler.codes, std::vector<int>{kPathFileAccess});
  EXPECT_NE(access(dir.File("APVEND.OLD").c_str(), F_OK), 0);
}

TEST_F(FileLocks, DeleteOfAMissingFileAndRenameOntoAnExistingOne) {
  platform::CloseAllFiles();
  ASSERT_TRUE(platform::OpenRecordFile(4, dir.File("APVEND.NEW"), 8));
  platform::CloseFile(4);
  EXPECT_FALSE(platform::DeleteFile(dir.File("NOFILE.RND")));
  EXPECT_FALSE(platform::RenameFile(dir.File("APVEND.NEW"), name));
  EXPECT_EQ(handler.codes, (std::vector<int>{kFileNotFound, kFileAlreadyExists}));
}

TEST_F(FileLocks, AFileReplacedOnDiskIsReopenedWhenLocked) {
  {
    std::FILE* f = std::fopen(dir.File("FRESH").c_str(), "wb");
    std::fputs("NEW HEADRECORD 2", f);
    std::fclose(f);
  }
  // Another program (outside the suite's file layer) swaps the file under the open.
  ASSERT_EQ(std::rename(dir.File("FRESH").c_str(), name.c_str()), 0);
  // The rename left both opens on the old file, which no longer has a name. LockFile has to notice
  // this and open the name again, or the read below would return the old header.
  ASSERT_TRUE(platform::LockFile(2));
  std::string bytes;
  ASSERT_TRUE(platform::GetRecord(2, 1, bytes));
  EXPECT_EQ(bytes, "NEW HEAD");
  // The lock is on the new file: the other open, still on the old one, follows it too.
  ReleaseAfter(1, [] { platform::UnlockFile(2); });
  ASSERT_TRUE(platform::LockFile(3));
  EXPECT_EQ(handler.codes, std::vector<int>{kPermissionDenied});
}

TEST_F(FileLocks, AnotherProcessHoldingTheWholeFileMakesThisOneWait) {
  platform::CloseAllFiles();
  testsupport::ChildProcess other([this] {
    platform::CloseAllFiles();  // the parent's opens are not the child's
    if (!platform::OpenRecordFile(2, name, 8) || !platform::LockFile(2)) return 1;
    testsupport::ChildProcess::SignalParent();
    usleep(200'000);
    platform::UnlockFile(2);
    // The child stays alive with the file open after the unlock, so the parent can get its lock
    // through the unlock itself and need not wait for the process to end.
    usleep(200'000);
    return 0;
  });
  other.WaitForSignal();
  ASSERT_TRUE(platform::OpenRecordFile(2, name, 8));
  std::string bytes;
  ASSERT_TRUE(platform::GetRecord(2, 2, bytes));  // the read waits too
  ASSERT_TRUE(platform::LockFile(2));
  EXPECT_GT(handler.Count(kPermissionDenied), 0);
  EXPECT_EQ(handler.Count(kPermissionDenied), static_cast<int>(handler.codes.size()));
  EXPECT_EQ(other.Wait(), 0);
}

TEST_F(FileLocks, DeleteOfAFileAnotherProcessHasOpenRaises75) {
  platform::CloseAllFiles();
  testsupport::ChildProcess other([this] {
    platform::CloseAllFiles();
    if (!platform::OpenRecordFile(5, name, 8)) return 1;
    testsupport::ChildProcess::SignalParent();
    // The file is not closed by hand: the end of this process closes it, and the delete in the
    // parent waits until then.
    usleep(200'000);
    return 0;
  });
  other.WaitForSignal();
  ASSERT_TRUE(platform::DeleteFile(name));
  EXPECT_GT(handler.Count(kPathFileAccess), 0);
  EXPECT_EQ(other.Wait(), 0);
}

}  // namespace
