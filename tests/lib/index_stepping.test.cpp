#include "lib/index/index_stepping.h"

#include <gtest/gtest.h>

#include "tests/lib/index_fixture.h"
#include "tests/support/test_files.h"

namespace {

class IndexStepping : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::OpenRecordFile(2, dir.File("APINDEX.RND"), 8));
    // Entries 2, 5 and 6 are deleted: a run inside the list and one at its end.
    testsupport::WriteIndexEntries(2, 2, 6, 0,
                                   {{"AAAAAA", 1}, {"BBBBBB", -2}, {"CCCCCC", 3},
                                    {"DDDDDD", 4}, {"EEEEEE", 0}, {"FFFFFF", -6}});
    testsupport::WriteIndexHeader(2, 6);
  }

  struct Step {
    float position;
    const char* keyIn;
    const char* keyOut;
    std::int16_t recordNumber;
    float positionAfter;
  };

  // One list (lastEntry2 = 0) from the given place.
  void Check(bool up, const Step& s) {
    std::int16_t found1 = 5, found2 = 5, recordNumber = 5;
    float position1 = s.position, position2 = 0;
    std::string key = s.keyIn;
    auto step = up ? SPLOWKEY : SPHIGKEY;
    step(FirstIndexArea(2), 1, 1, 6, 0, found1, found2, position1, position2, recordNumber, key);
    std::string where = std::string(up ? "SPLOWKEY" : "SPHIGKEY") + " from " +
                        std::to_string(s.position);
    EXPECT_EQ(key, s.keyOut) << where;
    EXPECT_EQ(recordNumber, s.recordNumber) << where;
    EXPECT_EQ(found1, recordNumber ? -1 : 0) << where;
    EXPECT_EQ(found2, 0) << where;
    if (s.positionAfter >= 0) {
      EXPECT_EQ(position1, s.positionAfter) << where;
    }
  }

  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
};

TEST_F(IndexStepping, PreviousEntrySkipsDeletedRuns) {
  const Step steps[] = {
      {4, "DDDDDD", "CCCCCC", 3, 3},
      {3, "CCCCCC", "AAAAAA", 1, 1},  // over deleted BBBBBB
      {1, "AAAAAA", "", 0, 1},        // nothing before the first: stays on it
      {7, "", "DDDDDD", 4, 4},        // from a blank field: the last live code
      {3.5f, "", "CCCCCC", 3, 3},     // between 3 and 4: entry 3
      {0, "", "", 0, 0},
      {-2, "", "", 0, 0},
      {100, "", "DDDDDD", 4, 4},      // past the end counts as lastEntry + 1
      {2e9f, "", "", 0, 0},           // out of range counts as 0
  };
  for (const Step& s : steps) Check(false, s);
}

TEST_F(IndexStepping, NextEntrySkipsDeletedRuns) {
  const Step steps[] = {
      {1, "AAAAAA", "CCCCCC", 3, 3},
      {3, "CCCCCC", "DDDDDD", 4, 4},
      {4, "DDDDDD", "", 0, 6},        // only deleted entries follow
      {0, "", "AAAAAA", 1, 1},        // from a blank field: the first code
      {-5, "", "AAAAAA", 1, 1},
      {3.5f, "", "DDDDDD", 4, 4},     // between 3 and 4: entry 4
      {6, "", "", 0, 6},
      {100, "", "", 0, -1},
      {2e9f, "", "AAAAAA", 1, 1},
  };
  for (const Step& s : steps) Check(true, s);
}

TEST_F(IndexStepping, NoFileFindsNothing) {
  std::int16_t found1, found2, recordNumber;
  float position1 = 3, position2 = 0;
  std::string key = "CCCCCC";
  SPHIGKEY(FirstIndexArea(0), 1, 1, 6, 0, found1, found2, position1, position2, recordNumber, key);
  EXPECT_EQ(key, "");
  EXPECT_EQ(found1 + found2 + recordNumber, 0);
  EXPECT_TRUE(handler.codes.empty());
}

// List 1 is the second area (10, 30), list 2 the first area of the same file (20, 40).
class TwoLists : public IndexStepping {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::OpenRecordFile(3, dir.File("INDEX01.RND"), 4));
    testsupport::WriteIndexEntries(3, 2, 2, 0, {{"20", 2}, {"40", 4}});
    testsupport::WriteIndexEntries(3, 202, 2, 0, {{"10", 1}, {"30", 3}});
    testsupport::WriteIndexHeader(3, 2, 2);
  }

  // Steps until nothing is found; the keys met and the list each came from (1 or 2).
  std::vector<std::string> Walk(bool up, float start) {
    std::vector<std::string> met;
    float position1 = start, position2 = start;
    std::string key;
    for (int guard = 0; guard < 10; ++guard) {
      std::int16_t found1, found2, recordNumber;
      (up ? SPLOWKEY : SPHIGKEY)(SecondIndexArea(3, 2, 0), 1, 1, 2, 2, found1, found2,
                                 position1, position2, recordNumber, key);
      if (key.empty()) break;
      EXPECT_EQ(recordNumber, std::stoi(key) / 10) << key;
      met.push_back(key + (found1 ? "/1" : "") + (found2 ? "/2" : ""));
    }
    return met;
  }
};

TEST_F(TwoLists, PreviousEntriesMergeInKeyOrder) {
  EXPECT_EQ(Walk(false, 3), (std::vector<std::string>{"40/2", "30/1", "20/2", "10/1"}));
}

TEST_F(TwoLists, NextEntriesMergeInKeyOrder) {
  EXPECT_EQ(Walk(true, 0), (std::vector<std::string>{"10/1", "20/2", "30/1", "40/2"}));
}

}  // namespace
