// Read snapshots: a walk's copy of its files, under the share rules of a record read.
#include "platform/files/read_snapshot.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "tests/support/test_files.h"

namespace {

using platform::error_code::kPermissionDenied;

// Files 2 (the ledger) and 4 (the vendors) are the posting user's opens; 3 and 5 are the
// reader's opens of the same two files.
class ReadSnapshot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::OpenRecordFile(2, ledger, 8));
    ASSERT_TRUE(platform::OpenRecordFile(3, ledger, 8));
    ASSERT_TRUE(platform::OpenRecordFile(4, vendors, 8));
    ASSERT_TRUE(platform::OpenRecordFile(5, vendors, 8));
    ASSERT_TRUE(platform::PutRecord(2, 1, "COUNT  1"));
    ASSERT_TRUE(platform::PutRecord(2, 2, "ENTRY 2 "));
    ASSERT_TRUE(platform::PutRecord(4, 1, "VENDOR 1"));
  }
  std::string Record(int number, std::int32_t record) {
    std::string bytes;
    EXPECT_TRUE(platform::GetRecord(number, record, bytes));
    return bytes;
  }

  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
  std::string ledger = dir.File("APBKET.RND"), vendors = dir.File("APVEND.RND");
};

TEST_F(ReadSnapshot, WaitsSilentlyForAPostingInProgressAndHoldsAllOfIt) {
  struct Case {
    const char* name;
    // The posting locks both files whole, or each record as it comes to it: the vendor's
    // record is not locked yet when the reader starts, so a reader of one record at a
    // time would take the old vendor with the new entry.
    bool wholeFiles;
  };
  for (Case c : {Case{"whole files", true}, Case{"records", false}}) {
    SCOPED_TRACE(c.name);
    handler.codes.clear();
    if (c.wholeFiles) {
      ASSERT_TRUE(platform::LockFile(2));
      ASSERT_TRUE(platform::LockFile(4));
    } else {
      ASSERT_TRUE(platform::LockRecords(2, 3, 3));
    }
    // Half of the posting is written: the new entry, not yet the vendor's balance.
    ASSERT_TRUE(platform::PutRecord(2, 3, c.wholeFiles ? "NEW E 3A" : "NEW E 3B"));
    handler.onRetry = [&] {
      if (handler.codes.size() < 3) return;
      if (!c.wholeFiles) platform::LockRecords(4, 1, 1);
      platform::PutRecord(4, 1, c.wholeFiles ? "VENDOR A" : "VENDOR B");
      platform::UnlockFile(2);
      platform::UnlockFile(4);
    };
    platform::ReadSnapshot walk({3, 5});
    EXPECT_EQ(handler.codes, std::vector<int>(3, kPermissionDenied));
    handler.onRetry = nullptr;
    EXPECT_EQ(Record(3, 3), c.wholeFiles ? "NEW E 3A" : "NEW E 3B");
    EXPECT_EQ(Record(5, 1), c.wholeFiles ? "VENDOR A" : "VENDOR B");
    // The locks were dropped once the copy was taken: the next posting goes ahead.
    ASSERT_TRUE(platform::LockFile(4));
    EXPECT_EQ(handler.codes.size(), 3u);
    ASSERT_TRUE(platform::UnlockFile(4));
  }
}

TEST_F(ReadSnapshot, ServesTheCopyUntilTheProgramWritesOrLocksTheFile) {
  {
    platform::ReadSnapshot walk({3, 5});
    ASSERT_TRUE(platform::PutRecord(2, 2, "OTHER  2"));  // another user, after the copy
    EXPECT_EQ(Record(3, 2), "ENTRY 2 ");
    ASSERT_TRUE(platform::PutRecord(3, 4, "MINE   4"));  // the reader's own write
    EXPECT_EQ(Record(3, 4), "MINE   4");
    EXPECT_EQ(Record(3, 2), "OTHER  2");  // the whole copy went with it

    ASSERT_TRUE(platform::PutRecord(4, 1, "OTHER  1"));
    EXPECT_EQ(Record(5, 1), "VENDOR 1");
    ASSERT_TRUE(platform::LockRecords(5, 1, 1));  // about to change it: the file as it is
    EXPECT_EQ(Record(5, 1), "OTHER  1");
    ASSERT_TRUE(platform::UnlockRecords(5, 1, 1));
  }
  {
    platform::ReadSnapshot walk({3});
    ASSERT_TRUE(platform::PutRecord(2, 2, "LATER  2"));
  }
  EXPECT_EQ(Record(3, 2), "LATER  2");  // nothing outlives the walk
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(ReadSnapshot, ANestedSnapshotSharesTheCopyAndLeavesItToTheOuterOne) {
  platform::ReadSnapshot outer({3});
  {
    platform::ReadSnapshot inner({3, 5});
    ASSERT_TRUE(platform::PutRecord(2, 2, "OTHER  2"));
    ASSERT_TRUE(platform::PutRecord(4, 1, "OTHER  1"));
  }
  EXPECT_EQ(Record(3, 2), "ENTRY 2 ");  // still the outer copy
  EXPECT_EQ(Record(5, 1), "OTHER  1");  // the inner one's copy is gone with it
}

TEST_F(ReadSnapshot, KeepsTheReadersOwnRecordLocks) {
  ASSERT_TRUE(platform::LockRecords(3, 2, 2));
  {
    platform::ReadSnapshot walk({3});
    EXPECT_EQ(Record(3, 2), "ENTRY 2 ");
  }
  // The shared lock of the copy did not turn the reader's lock of record 2 into a shared one.
  handler.onRetry = [] { platform::UnlockRecords(3, 2, 2); };
  ASSERT_TRUE(platform::PutRecord(2, 2, "OTHER  2"));
  EXPECT_EQ(handler.codes, std::vector<int>{kPermissionDenied});
}

TEST_F(ReadSnapshot, GivesTheRecordsThatReadsOneAtATimeGive) {
  // The count header says one entry; records up to 5 follow it, and a partial sixth.
  {
    std::FILE* f = std::fopen(ledger.c_str(), "wb");
    std::string all = "COUNT  1ENTRY 2 " + std::string(16, '\0') + "ENTRY 5 PAR";
    std::fwrite(all.data(), 1, all.size(), f);
    std::fclose(f);
  }
  ASSERT_TRUE(platform::OpenRecordFile(6, dir.File("EMPTY.RND"), 8));
  for (int number : {3, 6}) {
    SCOPED_TRACE(number);
    std::vector<std::string> oneByOne, fromCopy;
    std::string bytes;
    for (std::int32_t r = 1; r <= 8; ++r) oneByOne.push_back(Record(number, r));
    ASSERT_TRUE(platform::ReadFileBytes(number, 36, 12, bytes));
    oneByOne.push_back(bytes);
    oneByOne.push_back(std::to_string(platform::RecordCount(number)));
    {
      platform::ReadSnapshot walk({number});
      for (std::int32_t r = 1; r <= 8; ++r) fromCopy.push_back(Record(number, r));
      ASSERT_TRUE(platform::ReadFileBytes(number, 36, 12, bytes));
      fromCopy.push_back(bytes);
      fromCopy.push_back(std::to_string(platform::RecordCount(number)));
    }
    EXPECT_EQ(fromCopy, oneByOne);
  }
  EXPECT_EQ(Record(3, 6), std::string("PAR") + std::string(5, '\0'));
  EXPECT_EQ(Record(6, 1), std::string(8, '\0'));
}

}  // namespace
