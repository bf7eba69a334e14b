/*
 * Checks three sorts against each other and against the standard library: SPIHEAPS orders a list
 * in memory by key bytes, SPIHEAPN by a stored double, and SPEHEAPS orders the records of an open
 * file in place. Key positions and record numbers count from 1. Equal keys have a fixed order that
 * is part of the contract, so one table of expected results serves the list and the file sort, and
 * a longer random run compares the two directly.
 */
#include "lib/index/sorting.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "platform/files/record_files.h"
#include "tests/support/test_files.h"

namespace {

std::string KeyPart(const std::string& s) { return s.substr(1, 2); }

TEST(Sorting, ListSortPutsKeysInUnsignedByteOrder) {
  std::mt19937 random(1991);
  // The last three bytes are 128 or more; compared as signed characters they would come before the
  // blank instead of after the letters.
  const std::string alphabet = " 09AZaz\x80\xe9\xff";
  std::vector<std::string> list(700);
  for (std::string& s : list) {
    for (int i = 0; i < 4; ++i) s += alphabet[random() % alphabet.size()];
  }
  std::vector<std::string> expected = list;
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return static_cast<unsigned char>(a[1]) != static_cast<unsigned char>(b[1])
               ? static_cast<unsigned char>(a[1]) < static_cast<unsigned char>(b[1])
               : static_cast<unsigned char>(a[2]) < static_cast<unsigned char>(b[2]);
  });
  // Start 2 and length 2 name the bytes at indexes 1 and 2, as KeyPart does. Ten letters give 100
  // possible keys for 700 elements, so ties are certain; the keys are therefore compared alone,
  // and the permutation check shows that no element was lost or doubled.
  SPIHEAPS(2, 2, static_cast<std::int16_t>(list.size()), list);
  std::vector<std::string> keys, expectedKeys;
  for (const std::string& s : list) keys.push_back(KeyPart(s));
  for (const std::string& s : expected) expectedKeys.push_back(KeyPart(s));
  EXPECT_EQ(keys, expectedKeys);
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), expected.begin()));
}

// The purchase analysis ranks its vendors by an amount: negative amounts, whose bytes would
// sort above the positive ones, come first.
TEST(Sorting, NumberSortOrdersTheStoredDoubles) {
  const double amounts[] = {250.5, -12, 0, 1e7, -0.01, 99.99, 3};
  std::vector<std::string> list;
  for (std::size_t i = 0; i < std::size(amounts); ++i) {
    // Eight bytes for the double, then four copies of a letter that travel with it.
    std::string element(12, static_cast<char>('a' + i));
    std::memcpy(element.data(), &amounts[i], sizeof(double));
    list.push_back(element);
  }
  SPIHEAPN(1, 8, static_cast<std::int16_t>(list.size()), list);
  std::vector<double> sorted;
  for (const std::string& element : list) {
    double value = 0;
    std::memcpy(&value, element.data(), sizeof value);
    sorted.push_back(value);
    EXPECT_EQ(element[11], element[8]);  // each element moved whole
  }
  EXPECT_EQ(sorted, (std::vector<double>{-12, -0.01, 0, 3, 99.99, 250.5, 1e7}));
}

// The order the heap leaves equal keys in, which the printed lists follow.
const struct {
  // The sort is not stable: in the first row 10d comes out ahead of 10b although it went in later.
  // A change to the heap's steps can leave the keys in order and still fail here.
  std::vector<std::string> in;
  std::int16_t keyStart, keyLen;
  std::vector<std::string> out;
} kEqualKeys[] = {
    {{"20a", "10b", "30c", "10d"}, 1, 2, {"10d", "10b", "20a", "30c"}},
    {{"1a", "1b", "1c"}, 1, 1, {"1a", "1b", "1c"}},
    {{"x2", "y1", "z2", "w1"}, 2, 1, {"w1", "y1", "x2", "z2"}},
    {{"AB", "A", "ABC", "B"}, 1, 3, {"A", "AB", "ABC", "B"}},  // a prefix sorts first
};

TEST(Sorting, ListSortLeavesEqualKeysInTheHeapsOrder) {
  for (const auto& c : kEqualKeys) {
    std::vector<std::string> list = c.in;
    SPIHEAPS(c.keyStart, c.keyLen, static_cast<std::int16_t>(list.size()), list);
    EXPECT_EQ(list, c.out);
  }
  std::vector<std::string> list = {"b", "a"};
  // The count, not the size of the list, limits the sort.
  SPIHEAPS(1, 1, 1, list);  // only element 1
  EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
  SPIHEAPS(1, 1, 0, list);
  EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
}

class FileSort : public ::testing::Test {
 protected:
  // Reads records from through to, both included, in file order.
  std::vector<std::string> Records(int file, int from, int to) {
    std::vector<std::string> records;
    for (int r = from; r <= to; ++r) {
      std::string bytes;
      platform::GetRecord(file, r, bytes);
      records.push_back(bytes);
    }
    return records;
  }
  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
};

TEST_F(FileSort, SortsRecordsInPlaceWithOrWithoutAKeptHeader) {
  ASSERT_TRUE(platform::OpenRecordFile(11, dir.File("QPAYIV12.NEW"), 3));
  const auto& c = kEqualKeys[0];
  for (int r = 0; r < 4; ++r) platform::PutRecord(11, r + 1, c.in[static_cast<std::size_t>(r)]);
  SPEHEAPS(1, 2, 4, 11, 3);
  EXPECT_EQ(Records(11, 1, 4), c.out);

  platform::PutRecord(11, 1, "HDR");
  for (int r = 0; r < 4; ++r) platform::PutRecord(11, r + 2, c.in[static_cast<std::size_t>(r)]);
  // A negative file number keeps record 1 as a header. The count of 4 leaves the header out, so
  // records 2 to 5 are sorted.
  SPEHEAPS(1, 2, 4, -11, 3);
  EXPECT_EQ(Records(11, 1, 5), (std::vector<std::string>{"HDR", "10d", "10b", "20a", "30c"}));
  EXPECT_EQ(platform::RecordCount(11), 5);
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(FileSort, SortsAFileLikeTheListSort) {
  ASSERT_TRUE(platform::OpenRecordFile(11, dir.File("APC112.NEW"), 5));
  std::mt19937 random(7);
  std::vector<std::string> list;
  for (int r = 1; r <= 300; ++r) {
    // Only 40 different keys, 10 to 49, for 300 records, so many tie and the file sort must break
    // ties just as the list sort does.
    std::string record = std::to_string(random() % 40 + 10) + "r" + std::to_string(r % 10) + "z";
    list.push_back(record);
    platform::PutRecord(11, r, record);
  }
  SPEHEAPS(1, 2, 300, 11, 5);
  SPIHEAPS(1, 2, 300, list);
  EXPECT_EQ(Records(11, 1, 300), list);
}

}  // namespace
