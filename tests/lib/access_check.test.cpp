// The user access check at program start.
#include "lib/access/access_check.h"

#include <gtest/gtest.h>

#include "lib/frame/shared_state.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

using platform::Video;

namespace {

// Runs SPACCESS with a given password level and compares the level list it hands back: the
// program's allowed levels on a pass, "@@@@" on a refusal. The "?" put in beforehand shows that
// the call really wrote a result. Refusals that wait for a key get theirs queued first.
std::string Check(const char* code, const char* level) {
  testsupport::ResetMachine();
  Shared().passwordLevel = level;
  std::string levels = "?";
  SPACCESS(code, levels);
  return levels;
}

}  // namespace

TEST(SPACCESS, AllowedLevelsPass) {
  struct Case { const char* code; const char* level; const char* levels; } cases[] = {
      {"QAGE", "5", "98765"}, {"QLST", "1", "987654321"}, {"QLBL", "1", "987654321"},
      {"QVEW", "2", "98765432"}, {"QUTL", "9", "98"}, {"QFRM", "8", "98"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.code, c.level), c.levels) << c.code << " " << c.level;
    EXPECT_EQ(testsupport::KeysLeft(), 0u);
  }
}

TEST(SPACCESS, RefusalShowsTheMessageOnAClearedScreen) {
  testsupport::ResetMachine();
  Video().Locate(3, 1);
  Video().Print("the menu");
  Shared().passwordLevel = "5";
  int beeps = platform::BeepCount();
  // The x does not end the wait, so the keys run out and the exception leaves the message on
  // screen to be examined; the space further down lets the call return.
  testsupport::UseKeys({"x"});
  std::string levels = "?";
  try {
    SPACCESS("QPAY", levels);
  } catch (const testsupport::KeysExhaustedError&) {
  }
  EXPECT_EQ(Video().RowText(3), std::string(80, ' '));
  EXPECT_NE(Video().RowText(12).find("User is not authorized to use this routine."), std::string::npos);
  EXPECT_EQ(platform::BeepCount(), beeps + 1);
  testsupport::UseKeys({" "});
  SPACCESS("QPAY", levels);
  EXPECT_EQ(levels, "@@@@");
}

TEST(SPACCESS, RefusedLevels) {
  // An empty level and "98" are both substrings of QAGE's "98765", yet must be refused: a level
  // has to be one listed character.
  struct Case { const char* code; const char* level; } cases[] = {
      {"QPAY", "5"}, {"QAGE", "1"}, {"QVND", "1"}, {"QUTL", "7"}, {"QAGE", ""}, {"QAGE", "98"},
      {"QAGE", "x"},
  };
  for (const Case& c : cases) {
    testsupport::ResetMachine();
    Shared().passwordLevel = c.level;
    testsupport::UseKeys({"\r"});
    std::string levels;
    SPACCESS(c.code, levels);
    EXPECT_EQ(levels, "@@@@") << c.code << " '" << c.level << "'";
    EXPECT_EQ(testsupport::KeysLeft(), 0u);
  }
}

TEST(SPACCESS, UnknownCodeRefusedWithoutMessage) {
  // Level 9 passes elsewhere, so the code alone causes these refusals; case and full length count.
  for (const char* code : {"QJOB", "QMAN", "qage", "QAG", ""}) {
    EXPECT_EQ(Check(code, "9"), "@@@@") << code;
    EXPECT_EQ(Video().RowText(12), std::string(80, ' '));
  }
}
