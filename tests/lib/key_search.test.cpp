/*
 * Runs the two index searches, SPEBINRY and SPELNEAR, against small index files written to a
 * temporary directory. SetUp gives every test file 2 with six entries and its count header; tests
 * that need unsorted keys or a second area open files 3 or 12 themselves. Both searches answer
 * through three reference arguments: a flag that is -1 for a live match and otherwise 0, an entry
 * position counted from 1, and the record number stored in that entry. The handler records
 * run-time error codes, so a test can show that a search raised none.
 */
#include "lib/index/key_search.h"

#include <gtest/gtest.h>

#include "lib/frame/count_header.h"
#include "tests/lib/index_fixture.h"
#include "tests/support/test_files.h"

namespace {

using testsupport::FixtureEntry;

class KeySearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // A record is 8 bytes: a 6-character key and a 2-byte pointer.
    ASSERT_TRUE(platform::OpenRecordFile(2, dir.File("APINDEX.RND"), 8));
    // A deleted entry, three of one key, a deleted entry at the end of a run.
    testsupport::WriteIndexEntries(2, 2, 6, 0,
                                   {{"A00001", 10}, {"B00002", -2}, {"C00003", 30},
                                    {"C00003", 31}, {"D00004", 0}, {"E00005", 50}});
    testsupport::WriteIndexHeader(2, 6);
  }
  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
};

TEST_F(KeySearch, BinarySearchFindsLiveKeysAndTheNearestLowerLiveEntryOtherwise) {
  // B00002 points at -2 and D00004 at 0, and both count as deleted. D00004 sits at entry 5, so its
  // search falls back to entry 4 with record 31. The last key is split into two literals because A
  // is a hex digit and would otherwise join the \xe9 escape.
  struct Case {
    const char* key;
    std::int16_t found, entry, recordNumber;
  } cases[] = {
      {"A00001", -1, 1, 10},
      {"C00003", -1, 4, 31},  // (1 + 6) / 2 = 3.5 probes entry 4 first
      {"E00005", -1, 6, 50},
      {"B00002", 0, 1, 10},   // deleted: the live entry below it
      {"D00004", 0, 4, 31},
      {"C00009", 0, 4, 31},   // missing: walks down over the deleted D00004
      {"000000", 0, 0, 0},    // below every key
      {"      ", 0, 0, 0},    // blanks are below digits
      {"ZZZZZZ", 0, 6, 50},   // above every key: the last live entry
      {"\xe9" "AAAAA", 0, 6, 50},  // keys compare as unsigned codes
  };
  std::int16_t count = ReadCount16(2);
  ASSERT_EQ(count, 6);
  for (const Case& c : cases) {
    std::int16_t found = 7, entry = 7, recordNumber = 7;
    SPEBINRY(FirstIndexArea(2), count, c.key, found, entry, recordNumber);
    EXPECT_EQ(found, c.found) << c.key;
    EXPECT_EQ(entry, c.entry) << c.key;
    EXPECT_EQ(recordNumber, c.recordNumber) << c.key;
  }
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(KeySearch, AnEmptyAreaReadsNothingAndNoFileLeavesTheResults) {
  std::int16_t found = 7, entry = 7, recordNumber = 7;
  SPEBINRY(FirstIndexArea(30), 0, "A00001", found, entry, recordNumber);  // 30 is not open
  EXPECT_EQ(found, 0);
  EXPECT_EQ(entry, 0);
  EXPECT_EQ(recordNumber, 0);
  EXPECT_TRUE(handler.codes.empty());
  found = entry = recordNumber = 7;
  SPEBINRY(FirstIndexArea(0), 6, "A00001", found, entry, recordNumber);
  // Three times 7 is 21: with area 0 no result is written.
  EXPECT_EQ(found + entry + recordNumber, 21);
}

TEST_F(KeySearch, TheSecondAreaStartsAtRecord202WithItsOwnShape) {
  ASSERT_TRUE(platform::OpenRecordFile(12, dir.File("INDEX01.RND"), 18));
  // ITEM-B goes only into the first area, so the second search below fails if it strays out of its
  // own area.
  testsupport::WriteIndexEntries(12, 2, 14, 2, {{"ITEM-A", 1, "xx"}, {"ITEM-B", 2, "xx"}});
  testsupport::WriteIndexEntries(12, 202, 14, 2,
                                 {{"BOLT", 11, "d1"}, {"NUT", 12, "d2"}, {"WASHER", 13, "d3"}});
  testsupport::WriteIndexHeader(12, 2, 3);
  ASSERT_EQ(ReadSecondAreaCount(12), 3);
  std::int16_t found, entry, recordNumber;
  SPEBINRY(SecondIndexArea(12, 14, 2), 3, "NUT           ", found, entry, recordNumber);
  EXPECT_EQ(found, -1);
  EXPECT_EQ(entry, 2);
  EXPECT_EQ(recordNumber, 12);
  SPEBINRY(SecondIndexArea(12, 14, 2), 3, "ITEM-B        ", found, entry, recordNumber);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(entry, 1);  // BOLT, the area's entry below ITEM-B
  EXPECT_EQ(recordNumber, 11);
}

TEST_F(KeySearch, LinearSearchStopsAtTheFirstEntryOfTheKey) {
  ASSERT_TRUE(platform::OpenRecordFile(3, dir.File("APOVER.RND"), 8));
  // The keys are out of order on purpose. V1 stops at its deleted entry 2 and returns pointer -3
  // with found 0; the live V1 in entry 3 is not reached.
  testsupport::WriteIndexEntries(3, 2, 6, 0, {{"V2", 5}, {"V1", -3}, {"V1", 7}, {"V3", 8}});
  struct Case {
    const char* key;
    std::int16_t found, entry, recordNumber;
  } cases[] = {{"V2    ", -1, 1, 5}, {"V1    ", 0, 2, -3}, {"V3    ", -1, 4, 8},
               {"V9    ", 0, 0, 0}};
  for (const Case& c : cases) {
    std::int16_t found = 7, entry = 7, recordNumber = 7;
    SPELNEAR(FirstIndexArea(3), 4, c.key, found, entry, recordNumber);
    EXPECT_EQ(found, c.found) << c.key;
    EXPECT_EQ(entry, c.entry) << c.key;
    EXPECT_EQ(recordNumber, c.recordNumber) << c.key;
  }
}

}  // namespace
