// The spool batch files: one with content runs through /bin/sh as a file, an empty or
// missing one is removed again; the serial settings file is read as data.
#include "platform/ports/batch_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SpoolBatchFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("qspool-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    previous = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(dir);
  }
  fs::path dir, previous;
};

TEST_F(SpoolBatchFileTest, ABatchFileWithContentRunsThroughTheShell) {
  { std::ofstream("NETWORK1.BAT") << "echo spooled > ran.txt\n"; }
  EXPECT_TRUE(platform::RunSpoolBatchFile("NETWORK1.BAT"));
  EXPECT_TRUE(fs::exists(dir / "ran.txt"));
  EXPECT_TRUE(fs::exists(dir / "NETWORK1.BAT"));
}

TEST_F(SpoolBatchFileTest, AnEmptyOrMissingBatchFileIsDeletedAgain) {
  { std::ofstream("LOCAL1.BAT"); }
  EXPECT_FALSE(platform::RunSpoolBatchFile("LOCAL1.BAT"));
  EXPECT_FALSE(platform::RunSpoolBatchFile("LOCAL2.BAT"));
  EXPECT_FALSE(fs::exists(dir / "LOCAL1.BAT"));
  EXPECT_FALSE(fs::exists(dir / "LOCAL2.BAT"));
}

TEST_F(SpoolBatchFileTest, TheSerialSettingsFileIsReadAsData) {
  { std::ofstream("COM1PORT.BAT") << "1200,E,7,1\r\necho never run\r\n"; }
  EXPECT_EQ(platform::ReadFirstLine("COM1PORT.BAT"), "1200,E,7,1");
  EXPECT_EQ(platform::ReadFirstLine("COM2PORT.BAT"), "");
}

}  // namespace
