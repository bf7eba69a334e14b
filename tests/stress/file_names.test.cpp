// File names built from data: a run tag, a vendor code or a year code that holds a path, a
// drive, a parent reference or the escape itself makes a plain file of the data directory,
// one per value, never a file elsewhere nor two values sharing one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/memo/memo_editor.h"
#include "platform/files/dos_names.h"
#include "platform/files/record_files.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace {

const std::string kHostile[] = {"../../x", "..\\..\\x", "/tmp/x", "C:X", "..", ".",
                                "%2E%2E", "a/b", "A/B", std::string("\0\n", 2), "  ", "12"};

class FileNamesFromData : public ::testing::Test {
 protected:
  void SetUp() override {
    Shared() = SharedState{};
    fs::create_directory(dir.File("DATA"));
    Shared().dataDirectory = dir.File("DATA");
  }
  // Every file under the scratch directory, which must all lie in DATA itself.
  std::set<std::string> FilesMade() {
    std::set<std::string> names;
    for (const auto& f : fs::recursive_directory_iterator(dir.path())) {
      if (f.is_directory()) {
        EXPECT_EQ(f.path(), fs::path(dir.File("DATA"))) << "a directory was made";
        continue;
      }
      EXPECT_EQ(f.path().parent_path(), fs::path(dir.File("DATA"))) << f.path();
      names.insert(f.path().filename().string());
    }
    return names;
  }

  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
};

TEST_F(FileNamesFromData, RunTagsMakeOneWorkFileEachInTheDataDirectory) {
  for (const std::string& tag : kHostile) {
    Shared().runTag = tag;
    EXPECT_TRUE(OpenPaymentWorkFile()) << tag;
    platform::CloseFile(kFirstWorkFile);
  }
  EXPECT_EQ(FilesMade().size(), std::size(kHostile));
}

TEST_F(FileNamesFromData, VendorCodesGiveOneMemoEachInTheDataDirectory) {
  std::set<std::string> paths;
  for (const std::string& code : kHostile) {
    std::string name = MemoFileName("@AP" + code);
    if (code.find_first_not_of(" ") == std::string::npos) {
      EXPECT_EQ(name, "") << "a blank code has no memo";
      continue;
    }
    std::string path;
    ASSERT_TRUE(platform::DosNameToPath(name, path)) << name;
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir.File("DATA"))) << code << " -> " << path;
    EXPECT_TRUE(paths.insert(path).second) << code << " shares " << path;
  }
}

TEST_F(FileNamesFromData, YearCodesMakeTheirFileInTheDataDirectory) {
  for (const std::string& code : kHostile) {
    EXPECT_TRUE(OpenDataFile(20, "APPURC" + code, 116)) << code;
    platform::CloseFile(20);
  }
  EXPECT_EQ(FilesMade().size(), std::size(kHostile));
}

}  // namespace
