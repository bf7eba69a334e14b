// Whole-file rebuilds: the new file renamed over the old one with the patches after it, a
// rebuild stopped at any of its writes or renames finished (or left undone) whole by the next
// start, a damaged journal dropped, and a file another open holds making the rebuild wait.
#include "platform/files/file_rebuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

class FileRebuild : public ::testing::Test {
 protected:
  void TearDown() override { platform::CloseAllFiles(); }

  // The ledger to replace, its new version, and the vendor file whose heads are patched.
  void Prepare() {
    WriteContents(dir.File("LEDGER.RND"), "old ledger");
    WriteContents(dir.File("LEDGER.NEW"), "new ledger!");
    WriteContents(dir.File("VENDOR.RND"), "v1:07 v2:09");
    std::filesystem::remove(journal());
  }
  platform::Rebuild Plan() {
    platform::Rebuild r;
    r.replaced = {dir.File("LEDGER.RND")};
    r.patches = {{dir.File("VENDOR.RND"), 3, "02"}, {dir.File("VENDOR.RND"), 9, "05"}};
    return r;
  }
  std::string journal() const { return dir.File("APREBILD.RND"); }
  bool Old() const {
    return Contents(dir.File("LEDGER.RND")) == "old ledger" &&
           Contents(dir.File("VENDOR.RND")) == "v1:07 v2:09";
  }
  bool New() const {
    return Contents(dir.File("LEDGER.RND")) == "new ledger!" &&
           Contents(dir.File("VENDOR.RND")) == "v1:02 v2:05" &&
           !std::filesystem::exists(dir.File("LEDGER.NEW"));
  }

  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
};

TEST_F(FileRebuild, TheNewFileTakesTheOldOnesPlaceAndThePatchesFollow) {
  Prepare();
  ASSERT_TRUE(platform::CommitRebuild(journal(), Plan()));
  EXPECT_TRUE(New());
  EXPECT_FALSE(std::filesystem::exists(journal()));
  EXPECT_EQ(platform::FinishPendingRebuild(journal()), platform::PendingRebuild::kNone);
}

TEST_F(FileRebuild, StoppedAnywhereItIsWholeOrUndoneOnceTheNextStartHasLooked) {
  int undone = 0, finished = 0;
  int points = testsupport::ForEachKillPoint(
      {.prepare = [&] { Prepare(); },
       .work = [&] { platform::CommitRebuild(journal(), Plan()); },
       .check =
           [&](const testsupport::KillPoint& at) {
             SCOPED_TRACE("after " + std::to_string(at.writes) + " writes");
             platform::PendingRebuild pending = platform::FinishPendingRebuild(journal());
             if (pending == platform::PendingRebuild::kFinished) ++finished;
             EXPECT_TRUE(Old() || New());
             if (Old()) ++undone;
             EXPECT_FALSE(std::filesystem::exists(journal()));
           }});
  // The journal written and renamed into place, the rename, the two patches.
  EXPECT_EQ(points, 5);
  EXPECT_EQ(undone, 2);       // stopped before the journal stood
  EXPECT_EQ(finished, 3);     // after it: the next start finished the rebuild
}

TEST_F(FileRebuild, AJournalThatIsNotWholeIsDroppedAndTheOldFilesStand) {
  Prepare();
  WriteContents(journal(), "APREBILD\x30\0\0\0garbage");
  EXPECT_EQ(platform::FinishPendingRebuild(journal()), platform::PendingRebuild::kDropped);
  EXPECT_TRUE(Old());
  EXPECT_FALSE(std::filesystem::exists(journal()));
}

TEST_F(FileRebuild, AFileAnotherUserHasOpenMakesTheRebuildWait) {
  Prepare();
  platform::OpenRecordFile(5, dir.File("VENDOR.RND"), 11);
  handler.onRetry = [] { platform::CloseFile(5); };
  ASSERT_TRUE(platform::CommitRebuild(journal(), Plan()));
  EXPECT_EQ(handler.Count(75), 1);
  EXPECT_TRUE(New());
}

}  // namespace
