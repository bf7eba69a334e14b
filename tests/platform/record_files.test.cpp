/*
 * Runs record files through opening, reading, writing, truncating and closing, on real files in a
 * temporary directory. Files are addressed by number: an open ties a number to a name and a record
 * length, and later calls use the number alone until a close frees it. Failing calls return false
 * and raise a code, which the fixture's handler collects in order, so the tests check both. The
 * drive map and the installed file system are state shared by the whole process, and the tests
 * that change them set them back.
 */
#include "platform/files/record_files.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/config/suite_config.h"
#include "platform/files/file_system.h"
#include "tests/support/test_files.h"

namespace {

using platform::error_code::kBadFileNumber;
using platform::error_code::kDiskFull;
using platform::error_code::kFileAlreadyOpen;
using platform::error_code::kFileNotFound;
using platform::error_code::kPathNotFound;

class RecordFiles : public ::testing::Test {
 protected:
  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
};

TEST_F(RecordFiles, OpenCreatesAGroupWritableEmptyFile) {
  // A umask of 022 would cut a plain create down to 0644. The expected 0664 shows that the open
  // gives the group write access whatever the user's umask is.
  mode_t old = umask(022);
  ASSERT_TRUE(platform::OpenRecordFile(5, dir.File("APBKET.RND"), 128));
  umask(old);
  struct stat s {};
  ASSERT_EQ(stat(dir.File("APBKET.RND").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0664u);
  EXPECT_EQ(platform::FileLength(5), 0);
  EXPECT_EQ(platform::RecordCount(5), 0);
}

TEST_F(RecordFiles, RecordsSitAtTheirOffsetsAndReadsPastTheEndGiveNulBytes) {
  ASSERT_TRUE(platform::OpenRecordFile(2, dir.File("APINDEX.RND"), 8));
  std::string bytes;
  // Reading record 7 of an empty file succeeds and gives a full record of NUL bytes; it raises no
  // error.
  ASSERT_TRUE(platform::GetRecord(2, 7, bytes));
  EXPECT_EQ(bytes, std::string(8, '\0'));

  // The length is passed because the text holds a NUL. Record 3 of 8 bytes starts at (3 - 1) * 8 =
  // 16 and ends at 24, which gives the file length and the count of 24 / 8 = 3 below.
  ASSERT_TRUE(platform::PutRecord(2, 3, std::string("V001\x05\x00\x01\x02", 8)));
  EXPECT_EQ(platform::FileLength(2), 24);
  EXPECT_EQ(platform::RecordCount(2), 3);
  ASSERT_TRUE(platform::GetRecord(2, 3, bytes));
  EXPECT_EQ(bytes, std::string("V001\x05\x00\x01\x02", 8));
  ASSERT_TRUE(platform::GetRecord(2, 1, bytes));
  EXPECT_EQ(bytes, std::string(8, '\0'));  // the hole before record 3

  ASSERT_TRUE(platform::PutRecord(2, 1, "AB"));  // a short text is blank-padded
  ASSERT_TRUE(platform::GetRecord(2, 1, bytes));
  EXPECT_EQ(bytes, "AB      ");

  // Offset 16 is the start of record 3: 8 of the 12 bytes come from the file and the last 4 are
  // filled with NUL.
  ASSERT_TRUE(platform::ReadFileBytes(2, 16, 12, bytes));  // binary read past the end
  EXPECT_EQ(bytes, std::string("V001\x05\x00\x01\x02\0\0\0\0", 12));

  // The size is given in records, so 1 leaves 8 bytes.
  ASSERT_TRUE(platform::TruncateFile(2, 1));
  EXPECT_EQ(platform::FileLength(2), 8);
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(RecordFiles, DataOnAMappedDriveReadsBackAfterReopen) {
  platform::SuiteConfig config;
  // Sends names that start with "F:" to the temporary directory. The open file still reports the
  // name it was opened by, not the mapped path.
  config.driveMap = {{'F', dir.path()}};
  platform::SetConfig(config);
  ASSERT_TRUE(platform::OpenRecordFile(4, "F:APVEND.RND", 280));
  ASSERT_TRUE(platform::PutRecord(4, 2, std::string(280, 'v')));
  platform::CloseFile(4);
  ASSERT_TRUE(platform::OpenRecordFile(4, "F:APVEND.RND", 280));
  std::string bytes;
  ASSERT_TRUE(platform::GetRecord(4, 2, bytes));
  EXPECT_EQ(bytes, std::string(280, 'v'));
  EXPECT_EQ(platform::OpenFileName(4), "F:APVEND.RND");
  platform::SetConfig({});
}

TEST_F(RecordFiles, FailuresRaiseTheSystemsCodes) {
  EXPECT_FALSE(platform::OpenRecordFile(3, dir.File("NODIR/APVEND.RND"), 280));
  EXPECT_FALSE(platform::OpenBinaryInput(98, dir.File("QVNDX.EXE")));
  std::string bytes;
  // Number 7 was never opened and 100 is out of range; both raise the bad file number code.
  EXPECT_FALSE(platform::GetRecord(7, 1, bytes));
  EXPECT_FALSE(platform::OpenRecordFile(100, dir.File("X.RND"), 8));
  ASSERT_TRUE(platform::OpenRecordFile(3, dir.File("X.RND"), 8));
  // The number is what is taken, not the file: a different name under 3 is refused while 3 is
  // open.
  EXPECT_FALSE(platform::OpenRecordFile(3, dir.File("Y.RND"), 8));
  EXPECT_EQ(handler.codes, (std::vector<int>{kPathNotFound, kFileNotFound, kBadFileNumber,
                                             kBadFileNumber, kFileAlreadyOpen}));
}

TEST_F(RecordFiles, ClosingForATransferKeepsTheProgramFileOpen) {
  for (int number : {1, 11, 49, 50, 98, 99}) {
    ASSERT_TRUE(platform::OpenRecordFile(number, dir.File("F" + std::to_string(number)), 8));
  }
  // Closes the numbers on both sides of 50 and 98 but leaves those two open; only CloseAllFiles
  // closes 98 as well.
  platform::CloseDataAndReportFiles();
  for (int number : {1, 11, 49, 99}) EXPECT_FALSE(platform::IsFileOpen(number)) << number;
  EXPECT_TRUE(platform::IsFileOpen(50));
  EXPECT_TRUE(platform::IsFileOpen(98));
  platform::CloseAllFiles();
  EXPECT_FALSE(platform::IsFileOpen(98));
}

// A disk that fills up after a number of writes.
class FillingDisk : public platform::FileSystem {
 public:
  int writesLeft;
  explicit FillingDisk(int writes) : writesLeft(writes) {}
  long PWrite(int fd, const void* buffer, std::size_t count, std::int64_t offset) override {
    // Fails as the real call would, with a negative errno value, and passes nothing on, so no part
    // of the record reaches the file.
    if (writesLeft-- <= 0) return -ENOSPC;
    return FileSystem::PWrite(fd, buffer, count, offset);
  }
};

TEST_F(RecordFiles, AFullDiskRaises61AndLeavesTheRecordUnwritten) {
  ASSERT_TRUE(platform::OpenRecordFile(5, dir.File("APBKET.RND"), 4));
  FillingDisk disk(1);
  platform::InstallFileSystem(&disk);
  EXPECT_TRUE(platform::PutRecord(5, 1, "AAAA"));
  EXPECT_FALSE(platform::PutRecord(5, 2, "BBBB"));
  // The disk object lives on this function's stack, so it must be uninstalled before the function
  // returns.
  platform::InstallFileSystem(nullptr);
  EXPECT_EQ(handler.codes, std::vector<int>{kDiskFull});
  // 4 bytes are record 1 alone; the refused record 2 has not lengthened the file.
  EXPECT_EQ(platform::FileLength(5), 4);
}

}  // namespace
