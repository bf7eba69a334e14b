// Data files, work files and the screen-report file are opened as regular files only: a
// symbolic link planted under the name is never written through (nor a dangling one made to
// create its target), a pipe never hangs the open, and a directory or an unwritable place is
// refused at once with a text naming the file, not after the 20-second file-in-use wait.
#include "platform/files/record_files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors/run_time_error.h"
#include "platform/files/file_system.h"
#include "platform/ports/print_channel.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;
using platform::error_code::kBadFileMode;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Planted {
  const char* what;
  const char* refusal;  // in the text of the error
  void (*plant)(const std::string& name, const std::string& elsewhere);
};

const Planted kPlanted[] = {
    {"Link", "is a symbolic link",
     [](const std::string& name, const std::string& elsewhere) {
       std::ofstream(elsewhere) << "not a data file";
       fs::create_symlink(elsewhere, name);
     }},
    {"DanglingLink", "is a symbolic link",
     [](const std::string& name, const std::string& elsewhere) {
       fs::create_symlink(elsewhere, name);
     }},
    {"Fifo", "is a pipe",
     [](const std::string& name, const std::string&) { ASSERT_EQ(mkfifo(name.c_str(), 0666), 0); }},
    {"Directory", "is a directory",
     [](const std::string& name, const std::string&) { fs::create_directory(name); }},
};

class PlantedInPlaceOfAFile : public ::testing::TestWithParam<Planted> {
 protected:
  void SetUp() override {
    name = dir.File("APVEND.RND");
    elsewhere = outside.File("target");
    GetParam().plant(name, elsewhere);
    targetBefore = ReadAll(elsewhere);
  }
  void ExpectRefused() {
    EXPECT_EQ(handler.Count(kBadFileMode), 1);
    const std::string& detail = platform::RunTimeErrorDetail();
    EXPECT_NE(detail.find(name), std::string::npos) << detail;
    EXPECT_NE(detail.find(GetParam().refusal), std::string::npos) << detail;
    EXPECT_EQ(ReadAll(elsewhere), targetBefore);
    EXPECT_EQ(fs::exists(elsewhere), !targetBefore.empty());
  }

  testsupport::TempDirectory dir, outside;
  testsupport::RecordingHandler handler;
  std::string name, elsewhere, targetBefore;
};

TEST_P(PlantedInPlaceOfAFile, AsADataFileIsRefusedAndNothingIsWrittenThroughIt) {
  EXPECT_FALSE(platform::OpenRecordFile(4, name, 280));
  ExpectRefused();
  EXPECT_FALSE(platform::IsFileOpen(4));
}

TEST_P(PlantedInPlaceOfAFile, AsTheScreenReportIsRefusedAndNothingIsWrittenThroughIt) {
  EXPECT_FALSE(platform::OpenExclusiveChannelFile(name));
  ExpectRefused();
  EXPECT_FALSE(platform::PrintChannelOpen());
}

INSTANTIATE_TEST_SUITE_P(EachKind, PlantedInPlaceOfAFile, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.what); });

// The file system answers as for a data directory the user may not write to (root, who runs
// the tests, may write anywhere).
class ReadOnlyDirectory : public platform::FileSystem {
 public:
  int Open(const std::string& path, int flags, int mode) override {
    if (flags & O_CREAT) return -EACCES;
    return FileSystem::Open(path, flags, mode);
  }
};

TEST(UnwritableDataDirectory, SaysItCannotWriteTheFileInsteadOfWaitingOnIt) {
  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
  ReadOnlyDirectory readOnly;
  platform::InstallFileSystem(&readOnly);
  bool opened = platform::OpenRecordFile(5, dir.File("APBKET.RND"), 128);
  platform::InstallFileSystem(nullptr);
  EXPECT_FALSE(opened);
  EXPECT_EQ(handler.codes, std::vector<int>{kBadFileMode});
  EXPECT_EQ(platform::RunTimeErrorDetail(),
            "cannot write " + dir.File("APBKET.RND") + ": its directory is not writable");
}

}  // namespace
