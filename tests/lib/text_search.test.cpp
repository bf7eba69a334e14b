// SPTEXT, the text search over the vendor file: what it lists, its cache file, its pages.
#include "lib/lookup/text_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/lookup/text_search_cache.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "tests/lib/lookup_fixture.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;
using testsupport::FixtureVendor;
using testsupport::LookupFixture;

// Keys for the fields and the list; polls of the keyboard during the scan see no key until
// the given number of polls has passed, then Esc.
class ScriptedKeys : public platform::KeySource {
 public:
  std::vector<std::string> keys;
  std::size_t next = 0;
  int pollsBeforeEsc = -1;
  std::vector<std::string> screenAtLastKey;
  std::optional<std::string> Read(bool wait) override {
    if (!wait) {
      if (pollsBeforeEsc < 0) return std::nullopt;
      if (pollsBeforeEsc-- == 0) return std::string(keys::Esc);
      return std::nullopt;
    }
    if (next == keys.size()) platform::KeysExhausted();
    if (next + 1 == keys.size())
      for (int row = 1; row <= 25; ++row) screenAtLastKey.push_back(platform::Video().RowText(row));
    return keys[next++];
  }
};

ScriptedKeys* Script(std::vector<std::string_view> steps, int pollsBeforeEsc = -1) {
  auto source = std::make_unique<ScriptedKeys>();
  for (std::string_view step : steps) {
    if (!step.empty() && step[0] == '\0') source->keys.emplace_back(step);
    else
      for (char c : step) source->keys.emplace_back(1, c);
  }
  source->pollsBeforeEsc = pollsBeforeEsc;
  ScriptedKeys* script = source.get();
  platform::InstallKeySource(std::move(source));
  return script;
}

std::string Search(const LookupFixture& fixture) {
  std::int16_t indexFile = 2;
  std::string result;
  SPTEXT("AP", "", fixture.count(), indexFile, 6, 0, 0, 4, result);
  EXPECT_EQ(indexFile, 2);
  return result;
}

// The codes of the list lines (rows 6 on, column 8) on the screen before the last key.
std::vector<std::string> ListedCodes(const ScriptedKeys& script) {
  std::vector<std::string> codes;
  for (int row = 6; row < 21; ++row) {
    if (script.screenAtLastKey[row - 1].substr(4, 1) != "\xB3") break;  // the bottom line
    std::string code = script.screenAtLastKey[row - 1].substr(7, 6);
    if (code.find_first_not_of(' ') == std::string::npos) break;
    codes.push_back(code);
  }
  return codes;
}

const std::vector<FixtureVendor> kNames{
    {"A1", false, "JOHN SMITH & SONS", "TORONTO"}, {"A2", false, "Smith Ltd", "MONTREAL"},
    {"A3", false, "SMALL", "TORONTO"},             {"A4", false, "SM", "OTTAWA"},
    {"A5", false, "SWITH", ""},                    {"A6", false, "ITH CO", "TORONTO"},
    {"A7", true, "SMITH DELETED", "TORONTO"},      {"A8", false, "ACME", ""}};

class TextSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    Shared().stationId = "STATION1";
    ClearTextSearchPatterns();
  }
};

TEST_F(TextSearch, ListsTheMatchingVendorsAndReturnsTheMarkedOne) {
  struct Case {
    std::vector<std::string_view> patternKeys;  // up to F10 past the last field
    std::vector<std::string> listed;
  } cases[] = {
      {{"SMITH", keys::F10}, {"A1    ", "A2    "}},
      {{"??ITH", keys::F10}, {"A1    ", "A2    ", "A5    "}},
      {{"SM??", keys::F10}, {"A1    ", "A2    ", "A3    ", "A4    "}},
      {{"S?ITH", keys::F10}, {"A1    ", "A2    ", "A5    "}},
      // Two patterns: the name and address line 2 must both match.
      {{"SM", keys::Down, keys::Down, "TORONTO", keys::F10}, {"A1    ", "A3    "}},
  };
  for (const Case& c : cases) {
    LookupFixture fixture(kNames);
    ClearTextSearchPatterns();
    std::vector<std::string_view> steps = c.patternKeys;
    steps.insert(steps.end(), {"y", keys::Down, "\r"});
    ScriptedKeys* script = Script(steps);
    std::string result = Search(fixture);
    EXPECT_EQ(ListedCodes(*script), c.listed) << c.patternKeys[0];
    EXPECT_EQ(result, c.listed.size() > 1 ? c.listed[1] : c.listed[0]) << c.patternKeys[0];
  }
}

TEST_F(TextSearch, NothingFoundReturnsBlankAndRestoresTheScreen) {
  LookupFixture fixture(kNames);
  platform::Video().Locate(3, 5);
  platform::Video().Print("UNDER THE BOX");
  std::string before = platform::Video().ScreenText();
  Script({"ZZZ", keys::F10, "y"});
  EXPECT_EQ(Search(fixture), "");
  EXPECT_EQ(platform::Video().ScreenText(), before);
}

TEST_F(TextSearch, AFourthPatternIsRefused) {
  LookupFixture fixture(kNames);
  // Name, postal code, phone number and fax number; then, back on the first field, the fax
  // pattern is emptied and the search runs with three (nothing matches: no result).
  ScriptedKeys* script =
      Script({"S", "\r", "\r", "\r", "\r", "1", "\r", "2", keys::End, "3", keys::F10, "y",
              keys::End, "\t", keys::F10, "y"});
  int beeps = platform::BeepCount();
  EXPECT_EQ(Search(fixture), "");
  EXPECT_EQ(platform::BeepCount() - beeps, 1);
  EXPECT_NE(script->screenAtLastKey[14 - 1].find("Are the above correct?"), std::string::npos);
  EXPECT_EQ(script->next, script->keys.size());
}

TEST_F(TextSearch, RepeatingASearchReadsTheCacheOnly) {
  LookupFixture fixture(kNames);
  Script({"SMITH", keys::F10, "y", "\r"});
  EXPECT_EQ(Search(fixture), "A1    ");

  // A vendor renamed since: the cached list of the same patterns is shown, unchanged, and
  // nothing is read from the vendor file.
  std::string vendor;
  platform::GetRecord(4, 2, vendor);
  vendor.replace(6, 30, LeftJustify("NOBODY", 30));
  platform::PutRecord(4, 2, vendor);
  ScriptedKeys* script = Script({keys::F10, "y", "\r"});  // the patterns are kept
  EXPECT_EQ(Search(fixture), "A1    ");
  EXPECT_EQ(ListedCodes(*script), (std::vector<std::string>{"A1    ", "A2    "}));
  // No progress line was shown: the message line still asks the question.
  EXPECT_EQ(script->screenAtLastKey[14 - 1].find("Reading record"), std::string::npos);

  // The cache file: patterns in records 1-9, results from record 21, record length 36.
  platform::OpenRecordFile(1, TextSearchCacheName("AP"), 36);
  std::string record;
  platform::GetRecord(1, 1, record);
  EXPECT_EQ(record, LeftJustify("SMITH", 36));
  EXPECT_EQ(platform::FileLength(1), 22 * 36);
  platform::GetRecord(1, 22, record);
  EXPECT_EQ(record, "A2    " + LeftJustify("Smith Ltd", 30));
  platform::CloseFile(1);
}

TEST_F(TextSearch, CacheFileIsNamedByTheStationAndKind) {
  // "STATION1": 83+84+65+84+73+79+78+49 = 595.
  EXPECT_EQ(StationCacheDigits("STATION1"), "95");
  Shared().dataDirectory = "DATA";
  EXPECT_EQ(TextSearchCacheName("GL"), "DATA\\TEXTGL95.NEW");
}

// The keys of a search; at the first poll of the scan, another user of the same cache file
// tries to lock it.
class LockTryDuringScan : public ScriptedKeys {
 public:
  bool triedDuringScan = false, lockedDuringScan = false;
  std::optional<std::string> Read(bool wait) override {
    if (!wait && !triedDuringScan) {
      triedDuringScan = true;
      lockedDuringScan = !TryLock();
    }
    return ScriptedKeys::Read(wait);
  }
  // Whether file 30 got the whole-file lock (released again at once).
  static bool TryLock() {
    struct Refusals : platform::ErrorHandler {
      platform::ErrorAction Handle(int, int) override { return platform::ErrorAction::ResumeNext; }
    } refusals;
    bool locked;
    {
      platform::ScopedErrorHandler scoped(&refusals);
      locked = platform::LockFile(30);
    }
    if (locked) platform::UnlockFile(30);
    return locked;
  }
};

TEST_F(TextSearch, CacheFileIsLockedWhileTheScanWritesIt) {
  LookupFixture fixture(kNames);
  platform::OpenRecordFile(30, TextSearchCacheName("AP"), 36);  // another user's open
  auto source = std::make_unique<LockTryDuringScan>();
  for (char c : std::string("SMITH")) source->keys.emplace_back(1, c);
  source->keys.insert(source->keys.end(), {std::string(keys::F10), "y", "\r"});
  LockTryDuringScan* keys = source.get();
  platform::InstallKeySource(std::move(source));
  EXPECT_EQ(Search(fixture), "A1    ");
  EXPECT_TRUE(keys->triedDuringScan);
  EXPECT_TRUE(keys->lockedDuringScan);
  EXPECT_TRUE(LockTryDuringScan::TryLock());  // released when the search is done
  platform::CloseFile(30);
}

TEST_F(TextSearch, HaltedScanIsShownButNeverServedAsComplete) {
  LookupFixture fixture(testsupport::NumberedVendors(20));
  // Esc while the scan is under way: some vendors were read and are listed.
  ScriptedKeys* script = Script({"VENDOR", keys::F10, "y", "\r"}, 3);
  Search(fixture);
  std::size_t halted = ListedCodes(*script).size();
  EXPECT_GT(halted, 0u);
  EXPECT_LT(halted, 15u);

  script = Script({keys::F10, "y", "\r"});
  Search(fixture);
  EXPECT_EQ(ListedCodes(*script).size(), 15u);  // a full scan: 20 results, the first page
  platform::OpenRecordFile(1, TextSearchCacheName("AP"), 36);
  EXPECT_EQ(platform::FileLength(1), 40 * 36);
  platform::CloseFile(1);
}

TEST_F(TextSearch, FortyResultsComeInPagesOfFifteen) {
  LookupFixture fixture(testsupport::NumberedVendors(40));
  std::vector<std::string_view> steps{"VENDOR", keys::F10, "y", keys::PageDown, keys::PageDown};
  for (int i = 0; i < 12; ++i) steps.push_back(keys::Down);  // stops on the 40th
  steps.push_back("\r");
  ScriptedKeys* script = Script(steps);
  EXPECT_EQ(Search(fixture), "V040  ");
  std::vector<std::string> codes = ListedCodes(*script);
  ASSERT_EQ(codes.size(), 10u);
  EXPECT_EQ(codes.front(), "V031  ");
  EXPECT_EQ(script->screenAtLastKey[15 - 1].substr(5, 1), "\xAF");  // marker on line 10

  script = Script({keys::F10, "y", keys::PageDown, keys::Up, "\r"});
  EXPECT_EQ(Search(fixture), "V015  ");  // Up on line 1 of page 2: page 1, its last line
}

TEST_F(TextSearch, CallerWithoutAMasterLayoutOnlyBeeps) {
  LookupFixture fixture(kNames);
  std::int16_t indexFile = 2;
  std::string result = "X";
  int beeps = platform::BeepCount();
  SPTEXT("  ", "", fixture.count(), indexFile, 6, 0, 0, 4, result);
  EXPECT_EQ(result, "");
  EXPECT_EQ(platform::BeepCount() - beeps, 1);
}

}  // namespace
