// SPSCROLL, the code field, as one table of scripted cases on a vendor index whose first
// entry, and two more, are deleted.
#include "lib/lookup/code_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/speaker/speaker.h"
#include "tests/lib/lookup_fixture.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;

// Entries 1 to 8; A00100, C00300 and F00600 are deleted. Vendor record = entry + 1.
const std::vector<testsupport::FixtureVendor> kVendors{
    {"A00100", true}, {"B00200"}, {"C00300", true}, {"D00400"},
    {"E00500"},       {"F00600", true}, {"G00700"}, {"H00800"}};

// The initial values are what the caller passes in, the later ones what the field must hand back.
// found1 is -1 for a code that was found and 0 otherwise.
struct CodeFieldCase {
  const char* name;
  std::string callerType;
  int allowBlank;
  std::string initialCode;
  std::int16_t initialFound1, initialRecord;
  // Chooses what F5 does: 0 means there is no window and F5 ends the field, 7 is one entry short
  // of what the window needs, and 8 is enough.
  std::int16_t windowCount;
  std::vector<std::string_view> script;
  std::string code;  // as returned, trailing blanks removed
  std::int16_t found1, recordNumber;
  std::string_view exitKey;
  int beeps;
};

// A step that starts with a zero byte is one extended key and is queued whole; other steps are
// typed character by character.
void Play(const std::vector<std::string_view>& script) {
  for (std::string_view step : script) {
    if (!step.empty() && step[0] == '\0') testsupport::AddKey(step);
    else testsupport::TypeKeys(step);
  }
}

// A field of blanks only gives an empty string, so a cleared code can be written as "" in the
// table.
std::string TrimRight(const std::string& s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

class CodeFieldTable : public ::testing::TestWithParam<CodeFieldCase> {};

// The fixture is built after the reset and lives until the test ends, because SPSCROLL looks codes
// up in its files.
TEST_P(CodeFieldTable, LooksTheCodeUp) {
  const CodeFieldCase& c = GetParam();
  testsupport::ResetMachine();
  testsupport::LookupFixture fixture(kVendors);
  Play(c.script);
  CodeFieldArgs f;
  f.keyLen = 6;
  f.indexFile = 2;
  f.lastEntry1 = fixture.count();
  f.row = 5;
  f.col = 20;
  f.displayWidth = 6;
  f.upperCase = 1;
  f.allowBlank = static_cast<std::int16_t>(c.allowBlank);
  f.dataFile = 4;
  f.descOffset = 6;
  f.descWidth = 30;
  f.descRow = 5;
  f.descCol = 30;
  f.callerType = c.callerType;
  f.windowCount1 = c.windowCount;
  f.code = c.initialCode;
  // Results left from an earlier lookup go in as well, so a blank code can be seen to reset -1 and
  // 5 to 0 and 0.
  f.found1 = c.initialFound1;
  f.recordNumber = c.initialRecord;
  int beepsBefore = platform::BeepCount();
  SPSCROLL(f);
  EXPECT_EQ(TrimRight(f.code), c.code);
  // The code comes back padded to the full key length, even when it is blank.
  EXPECT_EQ(f.code.size(), 6u);
  EXPECT_EQ(f.found1, c.found1);
  EXPECT_EQ(f.recordNumber, c.recordNumber);
  EXPECT_EQ(f.exitKey, c.exitKey);
  EXPECT_EQ(platform::BeepCount() - beepsBefore, c.beeps);
  EXPECT_EQ(f.indexFile, 2);
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
  // The 30-character description fills columns 30 to 59. It is checked only for a found code, so
  // the Up case, which returns record 5 with found1 at 0, is passed over.
  if (c.found1) {
    EXPECT_EQ(testsupport::ScreenText(5, 30, 59), LeftJustify("Vendor " + c.code, 30));
  }
}

const std::string_view kF3 = keys::F3, kF4 = keys::F4, kF5 = keys::F5, kUp = keys::Up;

// For AP a miss beeps twice and proposes the next live entry: C gives D00400, entry 4 and so
// record 5, and a second Enter accepts it. QVND keeps the unknown code instead. Seven presses of
// F3 or F4 exceed the five live entries, so the walk runs off the end and the opposite key returns
// to the outermost live entry, not to its neighbour. In the case with seven entries, the space
// answers the window's message and Enter then ends the field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeFieldTable,
    ::testing::Values(
        CodeFieldCase{"ExactHit", "AP", 0, "", 0, 0, 8, {"B00200\r"}, "B00200", -1, 3, "", 0},
        CodeFieldCase{"BetweenTwoCodesProposesTheHigher", "AP", 0, "", 0, 0, 8, {"C\r", "\r"},
                      "D00400", -1, 5, "", 2},
        CodeFieldCase{"DeletedCodeIsNeverOffered", "AP", 0, "", 0, 0, 8, {"C00300\r", "\r"},
                      "D00400", -1, 5, "", 2},
        CodeFieldCase{"BelowTheFirstTakesTheFirstLiveEntry", "AP", 0, "", 0, 0, 8, {"A\r", "\r"},
                      "B00200", -1, 3, "", 2},
        CodeFieldCase{"AboveTheLastBlanksAndEnds", "AP", 1, "", 0, 0, 8, {"Z\r"}, "", 0, 0, "", 2},
        CodeFieldCase{"F3WalksBackToTheStartAndF4ComesBack", "AP", 1, "", 0, 0, 8,
                      {kF3, kF3, kF3, kF3, kF3, kF3, kF3, kF4, "\r"}, "B00200", -1, 3, "", 2},
        CodeFieldCase{"F4WalksToTheEndAndF3ComesBack", "AP", 1, "", 0, 0, 8,
                      {kF4, kF4, kF4, kF4, kF4, kF4, kF4, kF3, "\r"}, "H00800", -1, 9, "", 2},
        CodeFieldCase{"F3FromACodeSkipsDeletedEntries", "AP", 0, "", 0, 0, 8,
                      {"D00400", kF3, "\r"}, "B00200", -1, 3, "", 0},
        CodeFieldCase{"BlankCodeClearsWhatTheCallerPassedIn", "AP", 1, "", -1, 5, 8, {"\r"}, "",
                      0, 0, "", 0},
        CodeFieldCase{"BlankCodeNotAllowedProposesANeighbour", "AP", 0, "", 0, 0, 8,
                      {"\r", "\r"}, "B00200", -1, 3, "", 2},
        CodeFieldCase{"UpLooksTheCodeUpAndEnds", "AP", 0, "", 0, 0, 8, {"C", kUp}, "D00400", 0, 5,
                      kUp, 2},
        CodeFieldCase{"MaintenanceKeepsANewCode", "QVND", 0, "", 0, 0, 8, {"C00350\r"}, "C00350",
                      0, 0, "", 2},
        CodeFieldCase{"MaintenanceFindsAnExistingCode", "QVND", 0, "", 0, 0, 8, {"E00500\r"},
                      "E00500", -1, 6, "", 0},
        CodeFieldCase{"F5WithoutAWindowEndsTheField", "AP", 0, "", 0, 0, 0, {"B00200", kF5},
                      "B00200", -1, 3, kF5, 0},
        CodeFieldCase{"F5WithTooFewEntriesLeavesTheFieldAsItWas", "AP", 0, "", 0, 0, 7,
                      {"B00200", kF5, " ", "\r"}, "B00200", -1, 3, "", 1},
        CodeFieldCase{"MaintenanceCodeWithQuestionMarkEnds", "QVND", 0, "", 0, 0, 8, {"AB?\r"},
                      "AB?", 0, 0, "", 2}),
    [](const ::testing::TestParamInfo<CodeFieldCase>& info) { return info.param.name; });

}  // namespace
