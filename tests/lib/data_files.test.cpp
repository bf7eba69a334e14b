/*
 * Checks the opening, counting and appending of the numbered data files against real files in a
 * temporary directory. Shared state supplies the drive, directory and run tag from which the names
 * are built, so a test sets these before it calls an open routine. Record 1 of a file is a header
 * that starts with the count, and a new entry goes to record count + 2, after which the count goes
 * up by one. Refused operations are seen through the error codes the fixture's handler gathers.
 * One test appends from two processes at once to show that the count and the record are written as
 * one step.
 */
#include "lib/frame/data_files.h"

#include <filesystem>
#include <functional>
#include <set>
#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/shared_state.h"
#include "platform/config/suite_config.h"
#include "platform/files/record_files.h"
#include "tests/support/test_files.h"
#include "tests/support/test_keys.h"

namespace {

class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    std::filesystem::create_directory(dir.File("DATA"));
    platform::SuiteConfig config;
    // Drive F leads to the temporary directory, so a name such as F:DATA\APVEND.RND ends up as
    // DATA/APVEND.RND beneath it.
    config.driveMap = {{'F', dir.path()}};
    platform::SetConfig(config);
    Shared().dataDrive = "F";
    Shared().dataDirectory = "DATA";
    // The run tag becomes part of the work file names: with "12" the payment work file is
    // QPAYIV12.NEW.
    Shared().runTag = "12";
  }
  // The configuration is global, so the mapping is dropped before it can point later tests at a
  // directory that is gone.
  void TearDown() override { platform::SetConfig({}); }

  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
};

TEST_F(DataFiles, EachOpenRoutineCreatesItsFileEmptyUnderItsNumber) {
  struct Case {
    std::function<bool()> open;
    int number;
    int length;
    const char* file;
    bool countsInFourBytes;
  } cases[] = {
      {OpenVendorIndex, 2, 8, "APINDEX.RND", false},
      {OpenVendorFile, 4, 280, "APVEND.RND", false},
      {OpenVendorLedger, 5, 128, "APBKET.RND", false},
      {OpenAccountIndex, 6, 8, "GLINDEX.RND", false},
      {OpenAccountFile, 8, 253, "GLACCTS.RND", false},
      {OpenAccountTotals, 9, 800, "GLBUDGET.RND", false},
      {[] { return OpenPeriodBatch("13"); }, 10, 160, "GLBKET13.RND", true},
      {OpenPaymentWorkFile, 11, 84, "QPAYIV12.NEW", false},
      {OpenPaymentGlWorkFile, 12, 79, "QPAYGL12.NEW", false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.open()) << c.file;
    EXPECT_EQ(platform::RecordLength(c.number), c.length) << c.file;
    EXPECT_TRUE(std::filesystem::exists(dir.File("DATA/") + c.file)) << c.file;
    EXPECT_EQ(platform::FileLength(c.number), 0) << c.file;
    // A file without a header record reads as a count of 0, and the handler must have heard of no
    // error by the end.
    EXPECT_EQ(c.countsInFourBytes ? ReadCount32(c.number) : ReadCount16(c.number), 0) << c.file;
    // Writing record 3 straight away stretches the file to three records, for the vendor file 3 *
    // 280 = 840 bytes. The length after the second open proves that opening keeps what is there.
    ASSERT_TRUE(platform::PutRecord(c.number, 3, std::string(c.length, 'x')));
    ASSERT_TRUE(c.open()) << c.file;  // a second call reopens cleanly
    EXPECT_EQ(platform::FileLength(c.number), 3 * c.length) << c.file;
  }
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(DataFiles, WithoutDriveOrDirectoryFilesAreInTheCurrentDirectory) {
  EXPECT_EQ(BuildDataFileName("APBKET"), "F:DATA\\APBKET.RND");
  Shared().dataDrive = "";
  Shared().dataDirectory = "";
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  bool opened = OpenVendorLedger();
  // The old directory is restored before the assertion, since a failed ASSERT leaves the test at
  // once and would strand the process elsewhere.
  std::filesystem::current_path(before);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(std::filesystem::exists(dir.File("APBKET.RND")));
}

TEST_F(DataFiles, APeriodOutsideTheFiscalYearsOpensNothing) {
  // Three fiscal years make 36 periods, so 37 is too high. "1" is refused for its form, as the
  // period must have two digits. Each refusal reports a code, hence two of them.
  EXPECT_FALSE(OpenPeriodBatch("37"));
  EXPECT_FALSE(OpenPeriodBatch("1"));
  EXPECT_EQ(handler.codes, std::vector<int>(2, platform::error_code::kBadFileName));
  EXPECT_FALSE(platform::IsFileOpen(kPeriodBatchFile));
}

TEST_F(DataFiles, RunTagFromTheTimeOfDayPerProgram) {
  struct Case {
    const char* program;
    // The tag is cut from 12:34:56. QPRE and QPAY take the minutes, QCHK, QLED and QVEW the
    // minutes and seconds, QUTL the last digit of the minutes with the seconds, and QMAN and QVND
    // leave the tag as it was.
    const char* tag;
  } cases[] = {{"QPRE", "34"}, {"QPAY", "34"}, {"QCHK", "3456"}, {"QLED", "3456"},
               {"QVEW", "3456"}, {"QUTL", "456"}, {"QMAN", "kept"}, {"QVND", "kept"}};
  for (const Case& c : cases) {
    Shared().runTag = "kept";
    SetRunTag(c.program, "12:34:56");
    EXPECT_EQ(Shared().runTag, c.tag) << c.program;
  }
}

// Writer and number make each record unique, and the padding to full record length lets the
// records read back be compared whole.
std::string Entry(char writer, int i) {
  std::string text = std::string(1, writer) + std::to_string(i);
  text.resize(kVendorLedgerLength, ' ');
  return text;
}

TEST_F(DataFiles, TwoUsersAppendingUnderTheLockLoseNoRecord) {
  ASSERT_TRUE(OpenVendorLedger());
  // The first open has created the file. It is closed again so that both processes work through an
  // open of their own.
  platform::CloseAllFiles();
  auto appendAll = [](char writer) {
    for (int i = 0; i < 500; ++i) {
      // An append returns the record number it wrote, or 0 when refused. The child's status then
      // tells the cases apart: 1 for a failed open, 2 for a failed append.
      if (AppendCounted16(kVendorLedgerFile, Entry(writer, i), kInt16RecordPointers) == 0) {
        return 2;
      }
    }
    platform::CloseAllFiles();
    return 0;
  };
  int status = 0;
  {
    testsupport::ChildProcess other([&] {
      platform::CloseAllFiles();
      if (!OpenVendorLedger()) return 1;
      testsupport::ChildProcess::SignalParent();
      return appendAll('B');
    });
    ASSERT_TRUE(OpenVendorLedger());
    // The parent waits until the child has the file open, so that the two loops can overlap
    // instead of running one after the other.
    other.WaitForSignal();
    EXPECT_EQ(appendAll('A'), 0);
    status = other.Wait();
  }
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(OpenVendorLedger());
  ASSERT_EQ(ReadCount16(kVendorLedgerFile), 1000);
  std::set<std::string> seen;
  // Record 1 is the header, so a thousand entries fill records 2 to 1001. Had both writers read
  // the same count, one entry would have overwritten the other and be missing from the set.
  for (int record = 2; record <= 1001; ++record) {
    std::string bytes;
    ASSERT_TRUE(platform::GetRecord(kVendorLedgerFile, record, bytes));
    seen.insert(bytes);
  }
  for (int i = 0; i < 500; ++i) {
    EXPECT_TRUE(seen.count(Entry('A', i)) && seen.count(Entry('B', i))) << i;
  }
}

TEST_F(DataFiles, AnAppendPastWhatTheCountOrThePointersHoldWritesNothing) {
  ASSERT_TRUE(OpenVendorLedger());
  // The count is stored in two bytes, low byte first; -1 becomes ff ff.
  auto header = [](std::int16_t count) {
    std::string bytes(kVendorLedgerLength, '\0');
    bytes[0] = static_cast<char>(count & 0xff);
    bytes[1] = static_cast<char>((count >> 8) & 0xff);
    return bytes;
  };
  // The entry goes to record count + 2. From 32765 that is 32767, the last a 16-bit pointer can
  // hold; from 32766 it is 32768, which needs 32-bit pointers. At 32767 the count itself cannot
  // grow, whatever the pointers, and a negative count is refused.
  struct Case {
    std::int16_t count;
    std::int32_t maxRecordNumber;
    std::int32_t writtenAt;  // 0: refused
  } cases[] = {{32765, kInt16RecordPointers, 32767},
               {32766, kInt16RecordPointers, 0},
               {32766, kInt32RecordPointers, 32768},
               {32767, kInt32RecordPointers, 0},
               {-1, kInt32RecordPointers, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::TruncateFile(kVendorLedgerFile, 0));
    ASSERT_TRUE(platform::PutRecord(kVendorLedgerFile, 1, header(c.count)));
    // Besides the counted entries the header takes a record, hence the one added. For -1 this
    // comes to 0.
    testsupport::HoldRecords(kVendorLedgerFile, c.count + 1);
    std::int64_t lengthBefore = platform::FileLength(kVendorLedgerFile);
    handler.codes.clear();
    EXPECT_EQ(AppendCounted16(kVendorLedgerFile, Entry('A', 1), c.maxRecordNumber), c.writtenAt)
        << c.count;
    if (c.writtenAt == 0) {
      // A refusal must leave both the length and the header as they were, report once, and name
      // the file in the error detail.
      EXPECT_EQ(platform::FileLength(kVendorLedgerFile), lengthBefore) << c.count;
      ASSERT_EQ(handler.codes.size(), 1u);
      std::string back;
      ASSERT_TRUE(platform::GetRecord(kVendorLedgerFile, 1, back));
      EXPECT_EQ(back, header(c.count)) << c.count;
      EXPECT_NE(platform::RunTimeErrorDetail().find("APBKET"), std::string::npos);
    } else {
      EXPECT_EQ(ReadCount16(kVendorLedgerFile), c.count + 1);
    }
  }
}

TEST_F(DataFiles, TheBatchFileCountsInFourBytes) {
  ASSERT_TRUE(OpenPeriodBatch("01"));
  std::string header(kPeriodBatchLength, ' ');
  // The length 4 is given because the text contains zero bytes, at which a plain literal would
  // end. Low byte first, these bytes are 32767, so the append lands in record 32769 and the count
  // becomes 32768, more than two signed bytes hold.
  header.replace(0, 4, std::string("\xff\x7f\x00\x00", 4));  // 32767 batch entries
  ASSERT_TRUE(platform::PutRecord(kPeriodBatchFile, 1, header));
  testsupport::HoldRecords(kPeriodBatchFile, 32768);
  EXPECT_EQ(AppendCounted32(kPeriodBatchFile, std::string(kPeriodBatchLength, 'b')), 32769);
  EXPECT_EQ(ReadCount32(kPeriodBatchFile), 32768);
  std::string back;
  ASSERT_TRUE(platform::GetRecord(kPeriodBatchFile, 1, back));
  EXPECT_EQ(back.substr(4), header.substr(4));  // the rest of the header as it was
}

}  // namespace
