// Posting intents: writes held back until Commit, the intent record written first, a posting
// stopped after any of its writes completed by whoever takes the posting lock next, and a
// torn record rolled back.
#include "platform/files/posting_intent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "tests/support/kill_points.h"
#include "tests/support/test_files.h"

namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteContents(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PostingIntentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetPendingPostingNotice([this](platform::PendingPosting p) { notices.push_back(p); });
  }
  void TearDown() override {
    platform::SetPendingPostingNotice(nullptr);
    platform::CloseAllFiles();
  }

  // Two files of 4-byte records, as a posting finds them.
  void Prepare() {
    platform::CloseAllFiles();
    WriteContents(dir.File("LEDGER.RND"), "0002AAAABBBB");
    WriteContents(dir.File("TOTALS.RND"), "T100T200");
    std::remove(intent().c_str());
  }
  void OpenFiles() {
    platform::OpenRecordFile(5, dir.File("LEDGER.RND"), 4);
    platform::OpenRecordFile(9, dir.File("TOTALS.RND"), 4);
  }
  // A posting of both files: a count raised, a record appended, a link and a total
  // rewritten, a flush between, as the ledger postings write them.
  void Post() {
    platform::PostingIntent posting(intent());
    platform::LockFile(5);
    platform::LockFile(9);
    platform::PutRecord(5, 1, "0003");
    platform::PutRecord(5, 4, "CCCC");
    platform::Flush(5);
    platform::PutRecord(5, 3, "BBB4");
    platform::PutRecord(9, 2, "T300");
    posting.Commit();
    platform::UnlockFile(9);
    platform::UnlockFile(5);
  }
  void ExpectBefore() {
    EXPECT_EQ(Contents(dir.File("LEDGER.RND")), "0002AAAABBBB");
    EXPECT_EQ(Contents(dir.File("TOTALS.RND")), "T100T200");
  }
  void ExpectAfter() {
    EXPECT_EQ(Contents(dir.File("LEDGER.RND")), "0003AAAABBB4CCCC");
    EXPECT_EQ(Contents(dir.File("TOTALS.RND")), "T100T300");
  }
  std::string intent() const { return dir.File("APINTENT.RND"); }

  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
  std::vector<platform::PendingPosting> notices;
};

TEST_F(PostingIntentTest, WritesAreHeldBackAndReadBackUntilCommitThenMadeAndTheIntentCleared) {
  Prepare();
  OpenFiles();
  {
    platform::PostingIntent posting(intent());
    platform::PutRecord(5, 1, "0003");
    platform::PutRecord(5, 4, "CCCC");
    platform::PutRecord(5, 2, "AA");  // blank-padded as ever
    std::string bytes;
    platform::GetRecord(5, 4, bytes);
    EXPECT_EQ(bytes, "CCCC");
    platform::ReadFileBytes(5, 2, 8, bytes);
    EXPECT_EQ(bytes, "03AA  BB");
    EXPECT_EQ(platform::RecordCount(5), 4);
    platform::TruncateFile(9, 1);
    EXPECT_EQ(platform::FileLength(9), 4);
    platform::GetRecord(9, 2, bytes);
    EXPECT_EQ(bytes, std::string(4, '\0'));
    ExpectBefore();  // nothing on the disk yet
    ASSERT_TRUE(posting.Commit());
  }
  EXPECT_EQ(Contents(dir.File("LEDGER.RND")), "0003AA  BBBBCCCC");
  EXPECT_EQ(Contents(dir.File("TOTALS.RND")), "T100");
  EXPECT_EQ(Contents(intent()).substr(0, 12), std::string("APINTENT") + std::string(4, '\0'));
  EXPECT_TRUE(handler.codes.empty());
  EXPECT_TRUE(notices.empty());
}

TEST_F(PostingIntentTest, APostingGivenUpBeforeCommitWritesNothing) {
  Prepare();
  OpenFiles();
  {
    platform::PostingIntent posting(intent());
    platform::PutRecord(5, 1, "0003");
    platform::PutRecord(9, 2, "T300");
  }
  ExpectBefore();
  platform::PutRecord(9, 1, "T101");  // after the intent, writes go straight to the disk
  EXPECT_EQ(Contents(dir.File("TOTALS.RND")), "T101T200");
}

TEST_F(PostingIntentTest, StoppedAfterAnyWriteThePostingIsWholeOnceTheNextProgramStarts) {
  std::vector<int> completedAt;
  int writes = testsupport::ForEachKillPoint(
      {.prepare = [&] { Prepare(); },
       .work =
           [&] {
             OpenFiles();
             Post();
           },
       .check =
           [&](const testsupport::KillPoint& at) {
             notices.clear();
             platform::CompletePendingPosting(intent());
             bool completed = !notices.empty() && notices[0] == platform::PendingPosting::kCompleted;
             if (completed) completedAt.push_back(at.writes);
             if (at.writes == 0) {
               ExpectBefore();
             } else {
               SCOPED_TRACE("stopped after write " + std::to_string(at.writes));
               ExpectAfter();
             }
           }});
  // The intent record, the four writes, the clearing.
  EXPECT_EQ(writes, 6);
  // Stopped after the record and before the clearing, the next start completes it.
  EXPECT_EQ(completedAt, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PostingIntentTest, AFailedWriteEndsThePostingAndTheNextOneCompletesItFirst) {
  testsupport::ForEachKillPoint(
      {.prepare = [&] { Prepare(); },
       .work =
           [&] {
             OpenFiles();
             Post();  // the handler resumes past the failure: the posting is left as it is
           },
       .check =
           [&](const testsupport::KillPoint& at) {
             OpenFiles();
             {
               platform::PostingIntent next(intent());
             }
             platform::CloseAllFiles();
             SCOPED_TRACE("failed at write " + std::to_string(at.writes + 1));
             if (at.writes == 0) ExpectBefore();
             else ExpectAfter();
           },
       .fault = testsupport::WriteFault::kFail});
}

TEST_F(PostingIntentTest, AUserWaitingForThePostingLockCompletesTheIntentOfAKilledPosting) {
  Prepare();
  testsupport::ChildProcess killed([&] {
    OpenFiles();
    platform::PostingIntent posting(intent());
    platform::PutRecord(5, 1, "0003");
    platform::PutRecord(5, 4, "CCCC");
    platform::PutRecord(5, 3, "BBB4");
    platform::PutRecord(9, 2, "T300");
    testsupport::ChildProcess::SignalParent();
    usleep(100000);  // the other user is waiting by now
    testsupport::FaultyWrites stopAfterTheRecord(1, testsupport::WriteFault::kStop);
    platform::InstallFileSystem(&stopAfterTheRecord);
    posting.Commit();
    return 0;
  });
  killed.WaitForSignal();
  OpenFiles();
  {
    platform::PostingIntent waiting(intent());
    EXPECT_GT(handler.Count(platform::error_code::kPermissionDenied), 0);
    EXPECT_EQ(notices, (std::vector<platform::PendingPosting>{platform::PendingPosting::kCompleted}));
    ExpectAfter();
    std::string bytes;
    platform::GetRecord(5, 1, bytes);
    EXPECT_EQ(bytes, "0003");  // this posting goes on from the completed one
  }
  EXPECT_NE(killed.Wait(), 0);
}

TEST_F(PostingIntentTest, ATornIntentRecordIsRolledBack) {
  Prepare();
  // A pending header whose body does not match its hash: the posting's first write never
  // followed it.
  std::string torn = std::string("APINTENT") + std::string("\1\0\0\0\4\0\0\0", 8) +
                     std::string(16, '\7') + "junk";
  WriteContents(intent(), torn);
  EXPECT_EQ(platform::CompletePendingPosting(intent()), platform::PendingPosting::kRolledBack);
  ExpectBefore();
  EXPECT_EQ(platform::CompletePendingPosting(intent()), platform::PendingPosting::kNone);
}

TEST_F(PostingIntentTest, AProgramStartingWhileAPostingIsWrittenLeavesItsIntentAlone) {
  Prepare();
  testsupport::ChildProcess posting([&] {
    OpenFiles();
    platform::PostingIntent held(intent());
    testsupport::ChildProcess::SignalParent();
    usleep(200000);
    return 0;
  });
  posting.WaitForSignal();
  EXPECT_EQ(platform::CompletePendingPosting(intent()), platform::PendingPosting::kNone);
  EXPECT_EQ(handler.codes, std::vector<int>{});  // not waited for
  posting.Wait();
}

}  // namespace
