// SPISCROL over the list AA, BB, DD: typing, stepping with F3/F4, the nearest neighbour on
// Enter, the new-code caller, the ending keys and the empty list.
#include "lib/lookup/list_lookup.h"

#include <gtest/gtest.h>

#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;

// Element 0 is a placeholder, so AA is entry 1. Each text is a two-character code followed
// directly by its five-character description.
const std::vector<std::string> kList{"", "AAAlpha", "BBBravo", "DDDelta"};

struct LookupCase {
  const char* name;
  std::string callerType;
  std::vector<std::string_view> script;
  std::string code;
  int found;
  float index;
  std::string_view exitKey;
  int beeps;
  std::string description;
};

class ListLookupTable : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ListLookupTable, LooksTheCodeUp) {
  const LookupCase& c = GetParam();
  testsupport::ResetMachine();
  for (std::string_view step : c.script) {
    // A step that begins with a zero byte is one extended key and must be queued whole; other
    // steps go in as typed text.
    if (!step.empty() && step[0] == '\0') {
      testsupport::AddKey(step);
    } else {
      testsupport::TypeKeys(step);
    }
  }
  // No case expects 7 or 9, so a result the lookup fails to set shows up.
  int found = 7;
  float index = 9;
  // callerType works both ways: it goes in as the kind of caller and comes back as the key that
  // ended the field, empty after Enter.
  std::string callerType = c.callerType, code;
  const int beepsBefore = platform::BeepCount();
  SPISCROL(kList, 3, 8, 30, 8, 20, 2, 2, 1, 0, 0, found, index, callerType, code);
  EXPECT_EQ(code, c.code);
  EXPECT_EQ(found, c.found);
  EXPECT_FLOAT_EQ(index, c.index);
  EXPECT_EQ(callerType, std::string(c.exitKey));
  EXPECT_EQ(platform::BeepCount() - beepsBefore, c.beeps);
  // The substring starts from 0, so this is screen columns 30 to 34, blank when the code is not in
  // the list.
  EXPECT_EQ(platform::Video().RowText(8).substr(29, 5), c.description);
  // Leftover keys would mean the lookup ended before the script did.
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
}

// A missing code gets an index halfway between its neighbours: CC lies between entries 2 and 3,
// hence 2.5 with found 0. For QPST, Enter on such a code beeps once and puts in the nearest entry,
// which is why those scripts need a second Enter to accept it. ARTS keeps the new code at the
// first Enter without a beep. The names become test names, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Spiscrol, ListLookupTable,
    ::testing::Values(
        LookupCase{"FoundCodeIsAccepted", "QPST", {"bb\r"}, "BB", -1, 2, "", 0, "Bravo"},
        LookupCase{"TieGoesToTheLowerNeighbour", "QPST", {"cc\r", "\r"}, "BB", -1, 2, "", 1,
                   "Bravo"},
        LookupCase{"LongerSharedLeadWins", "QPST", {"da\r", "\r"}, "DD", -1, 3, "", 1, "Delta"},
        LookupCase{"BelowTheFirstTakesTheFirst", "QPST", {"a0\r", "\r"}, "AA", -1, 1, "", 1,
                   "Alpha"},
        LookupCase{"F3OnTheFirstStays", "QPST", {"aa", keys::F3, "\r"}, "AA", -1, 1, "", 0,
                   "Alpha"},
        LookupCase{"F4OnTheLastStays", "QPST", {"dd", keys::F4, "\r"}, "DD", -1, 3, "", 0,
                   "Delta"},
        LookupCase{"F3OnBlankGivesTheLast", "QPST", {keys::F3, "\r"}, "DD", -1, 3, "", 0,
                   "Delta"},
        LookupCase{"F4OnBlankGivesTheFirst", "QPST", {keys::F4, "\r"}, "AA", -1, 1, "", 0,
                   "Alpha"},
        LookupCase{"F4FromAMissingCodeGivesTheNextOne", "QPST", {"cc", keys::F4, "\r"}, "DD",
                   -1, 3, "", 0, "Delta"},
        LookupCase{"F3FromAMissingCodeGivesTheOneBelow", "QPST", {"cc", keys::F3, "\r"}, "BB",
                   -1, 2, "", 0, "Bravo"},
        LookupCase{"NewCodeForArts", "ARTS", {"cc\r"}, "CC", 0, 2.5f, "", 0, "     "},
        LookupCase{"QuestionMarkIsAccepted", "QPST", {"c?\r"}, "C?", 0, 2.5f, "", 0, "     "},
        LookupCase{"UpEndsAtOnceWithTheLookup", "QPST", {"cc", keys::Up}, "CC", 0, 2.5f,
                   keys::Up, 0, "     "},
        LookupCase{"EscEndsAsF10", "QPST", {"bb", keys::Esc}, "BB", -1, 2, keys::F10, 0,
                   "Bravo"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no entries there is no neighbour to offer, so even a QPST caller gets the typed code back
// without a beep. found goes from -1 to 0, while index keeps the 4 it came in with.
TEST(ListLookup, EmptyListEndsAsTypedAndChangesNothing) {
  testsupport::ResetMachine();
  testsupport::TypeKeys("cc\r");
  const std::vector<std::string> empty{""};
  int found = -1;
  float index = 4;
  std::string callerType = "QPST", code;
  const int beepsBefore = platform::BeepCount();
  SPISCROL(empty, 0, 8, 30, 8, 20, 2, 2, 1, 0, 0, found, index, callerType, code);
  EXPECT_EQ(code, "CC");
  EXPECT_EQ(found, 0);
  EXPECT_FLOAT_EQ(index, 4);
  EXPECT_EQ(callerType, "");
  EXPECT_EQ(platform::BeepCount(), beepsBefore);

  // F3 has nothing to step to: the key ends the field.
  testsupport::AddKey(keys::F3);
  // This call starts with what the first one left behind: code CC and an empty callerType.
  SPISCROL(empty, 0, 8, 30, 8, 20, 2, 2, 1, 0, 0, found, index, callerType, code);
  EXPECT_EQ(callerType, std::string(keys::F3));
}

}  // namespace
