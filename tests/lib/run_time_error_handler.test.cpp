// The run-time error handler: silent retry of a locked file, the row-25 question, device
// errors, and the end of the program on an unexpected error.
#include "lib/frame/run_time_error_handler.h"

#include <gtest/gtest.h>

#include "lib/frame/program_links.h"
#include "lib/frame/shared_state.h"
#include "platform/clock/clock.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

using platform::Video;

namespace {

// Thrown by the replaced links, since neither starting the root program nor ending this one may
// return to the failed operation.
struct RootStarted {};
struct ProgramEnded {
  int exitCode;
};

// A file that another user holds locked until the clock reaches releaseAt.
struct LockedFile {
  double releaseAt;
  int code = platform::error_code::kPermissionDenied;
  int attempts = 0;
  int operator()() {
    ++attempts;
    return platform::SecondsSinceMidnight() < releaseAt ? code : 0;
  }
};

// The handler under test is the global one, pushed for the length of a test and popped afterwards.
// Time is the fake clock, which starts at 36000 seconds, ten in the morning, and is moved on by
// the handler's own pauses, so long waits take no real time.
class ErrorHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    testsupport::UseFakeClock(36000);
    ProgramErrorHandler() = RunTimeErrorHandler{};
    Links().startRoot = [] { throw RootStarted{}; };
    Links().end = [](int exitCode) { throw ProgramEnded{exitCode}; };
    platform::PushErrorHandler(&ProgramErrorHandler());
  }
  void TearDown() override {
    platform::PopErrorHandler();
    ResetProgramLinks();
  }
  // Runs the operation guarded, as a record read would; the location is this line.
  bool Run(LockedFile& file) { return platform::RunGuarded(std::ref(file)); }
  static constexpr int kRunLine = __LINE__ - 1;
  std::string Row25() { return Video().RowText(25); }
  // Builds the expected row 25. kRunLine is taken from __LINE__ - 1, so its declaration must stay
  // directly below Run: a line put between the two, even a comment, would make every expected
  // question name the wrong line. The empty program name leaves two blanks before "line".
  std::string Question(const char* message) {
    char line[8];
    std::snprintf(line, sizeof line, "%5d", kRunLine);
    std::string text = std::string(5, ' ') + message + " in program  line " + line + ". Do you wish to wait?";
    text.resize(80, ' ');
    return text;
  }
};

}  // namespace

TEST_F(ErrorHandlerTest, LockReleasedWithinTheWaitIsTakenSilently) {
  // The lock lasts three seconds, less than any of these waits; a wait of 0 is replaced by 20 and
  // stored back.
  for (int wait : {0, 5, 30}) {
    testsupport::UseFakeClock(36000);
    Shared().fileWaitSeconds = static_cast<std::int16_t>(wait);
    LockedFile file{36003};
    int beeps = platform::BeepCount();
    EXPECT_TRUE(Run(file));
    // Pauses of 1, 2, 4, 8 and 16 ms and then 30 ms reach three seconds at about the 105th
    // attempt.
    EXPECT_GT(file.attempts, 50);  // retried with short pauses, not spinning nor sleeping long
    EXPECT_LT(file.attempts, 200);
    EXPECT_EQ(platform::BeepCount(), beeps);
    EXPECT_EQ(Row25(), std::string(80, ' '));
    EXPECT_EQ(Shared().fileWaitSeconds, wait == 0 ? 20 : wait);
  }
}

TEST_F(ErrorHandlerTest, RetryPausesStartAtAMillisecondAndGrowToThirty) {
  // Released after 10 ms: tried after pauses of 1, 2, 4 and 8 ms, at 15 ms.
  LockedFile brief{36000.010};
  EXPECT_TRUE(Run(brief));
  EXPECT_EQ(brief.attempts, 5);
  EXPECT_NEAR(platform::SecondsSinceMidnight(), 36000.015, 1e-6);
  // A later wait starts short again; the pauses stop growing at 30 ms.
  double start = platform::SecondsSinceMidnight();
  // The sixth attempt comes at 31 ms. Fifteen pauses of 30 ms reach only 481, so a sixteenth is
  // needed to pass 500.
  LockedFile longer{start + 0.5};
  EXPECT_TRUE(Run(longer));
  EXPECT_EQ(longer.attempts, 6 + 16);  // 1+2+4+8+16 ms, then 30 ms pauses to 511 ms
  EXPECT_NEAR(platform::SecondsSinceMidnight() - start, 0.511, 1e-6);
}

TEST_F(ErrorHandlerTest, LockHeldPastTheWaitAsksOnRow25) {
  Shared().fileWaitSeconds = 2;
  LockedFile file{36010, platform::error_code::kPathFileAccess};
  // With no key queued the question throws as soon as it waits for an answer, which leaves it on
  // row 25 to be read.
  testsupport::UseKeys({});
  int beeps = platform::BeepCount();
  EXPECT_THROW(Run(file), testsupport::KeysExhaustedError);
  EXPECT_EQ(Row25(), Question("File is in use"));
  EXPECT_TRUE(Video().CursorVisible());
  EXPECT_EQ(platform::BeepCount(), beeps + 1);
  EXPECT_NEAR(platform::SecondsSinceMidnight(), 36002, 0.1);
}

TEST_F(ErrorHandlerTest, YesRetriesWithANewSilentWait) {
  Shared().fileWaitSeconds = 2;
  LockedFile file{36003};
  // The first two keys are no answer and are passed over. The question comes at 36002; "y" starts
  // another two seconds, and the release at 36003 falls within them.
  testsupport::UseKeys({"x", "\r", "y"});
  EXPECT_TRUE(Run(file));
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
  EXPECT_EQ(Row25(), std::string(80, ' '));
  EXPECT_FALSE(Video().CursorVisible());
}

TEST_F(ErrorHandlerTest, NoStartsTheRootProgram) {
  for (const char* no : {"n", "N"}) {
    Shared().fileWaitSeconds = 1;
    // The clock does not reach 99999, as a day has 86400 seconds, so the lock is never released.
    LockedFile file{99999};
    testsupport::UseKeys({"q", no});
    EXPECT_THROW(Run(file), RootStarted) << no;
    EXPECT_EQ(Row25(), std::string(80, ' '));
  }
}

TEST_F(ErrorHandlerTest, WaitRunningPastMidnightStillEnds) {
  testsupport::UseFakeClock(86399);
  Shared().fileWaitSeconds = 5;
  // Released at 00:00:02, three seconds after the wait began on the day before.
  struct AcrossMidnight {
    // Without this flag the starting time, 86399, would already count as later than second 2 and
    // the file would look released at once.
    bool wrapped = false;
    int operator()() {
      double now = platform::SecondsSinceMidnight();
      if (now < 100) wrapped = true;
      return wrapped && now >= 2 ? 0 : platform::error_code::kPermissionDenied;
    }
  } released;
  EXPECT_TRUE(platform::RunGuarded(std::ref(released)));
  EXPECT_EQ(Row25(), std::string(80, ' '));

  ProgramErrorHandler().waitStart = 0;
  // Five seconds from 86398 end at 3 seconds past midnight. A wait measured by plain subtraction
  // would turn negative there and go on for most of a day.
  testsupport::UseFakeClock(86398);
  struct NeverReleased {
    int operator()() { return platform::error_code::kPermissionDenied; }
  } held;
  testsupport::UseKeys({});
  EXPECT_THROW(platform::RunGuarded(held), testsupport::KeysExhaustedError);
  EXPECT_NEAR(platform::SecondsSinceMidnight(), 3, 0.1);  // asked after 5 seconds
}

TEST_F(ErrorHandlerTest, ASecondConflictGetsItsFullWait) {
  Shared().fileWaitSeconds = 20;
  // Takes 15 of the 20 seconds. The second lock passes in silence only if success clears
  // waitStart; counted from the first wait it would be over the limit after five more seconds.
  LockedFile first{36015};
  EXPECT_TRUE(Run(first));
  testsupport::AdvanceClock(1);
  LockedFile second{platform::SecondsSinceMidnight() + 15};
  EXPECT_TRUE(Run(second));  // 31 seconds after the first wait began, still silent
  EXPECT_EQ(Row25(), std::string(80, ' '));
  EXPECT_EQ(ProgramErrorHandler().waitStart, 0);
}

TEST_F(ErrorHandlerTest, DeviceErrorsAskAtOnce) {
  struct Case { int code; const char* text; } cases[] = {
      {24, "Device timeout"}, {25, "Device fault"}, {27, "Out of paper"}, {68, "Device unavailable"},
  };
  for (const Case& c : cases) {
    testsupport::UseFakeClock(36000);
    LockedFile printer{36000.5, c.code};
    testsupport::UseKeys({});
    EXPECT_THROW(Run(printer), testsupport::KeysExhaustedError);
    // One attempt, so the question came without the silent retries that a locked file gets.
    EXPECT_EQ(printer.attempts, 1);
    EXPECT_EQ(Row25(), Question(c.text));
    testsupport::UseKeys({"Y"});
    // Moves past the release at 36000.5, so the next run succeeds at its first attempt and the
    // queued "Y" is not needed.
    testsupport::AdvanceClock(1);
    printer.attempts = 0;
    EXPECT_TRUE(Run(printer));
    EXPECT_EQ(printer.attempts, 1);
  }
}

TEST_F(ErrorHandlerTest, ProgramNameIsShown) {
  ProgramErrorHandler().programName = "QFRM";
  LockedFile printer{99999, 68};
  testsupport::UseKeys({});
  EXPECT_THROW(Run(printer), testsupport::KeysExhaustedError);
  EXPECT_NE(Row25().find("Device unavailable in program QFRM line "), std::string::npos);
}

TEST_F(ErrorHandlerTest, UnexpectedErrorPrintsTheCodeAndEnds) {
  ProgramErrorHandler().programName = "QUTL";
  // Leaves the cursor in the middle of row 10, so the report has to begin a line of its own on row
  // 11 and keep the text before it.
  Video().Locate(10, 1);
  Video().Print("before");
  try {
    platform::RaiseRunTimeError(11);
    FAIL() << "the program went on";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, kUnexpectedErrorExitCode);
  }
  EXPECT_EQ(Video().RowText(10).substr(0, 6), "before");
  std::string line = Video().RowText(11);
  EXPECT_EQ(line.substr(0, 41), "Error code   11 occured in program QUTL l");
  // "Error code   11 occured in program QUTL " is 40 characters long. "line " takes offsets 40 to
  // 44 and the number, five wide, 45 to 49, which puts the full stop at 50.
  EXPECT_EQ(line.find("line "), 40u);
  EXPECT_EQ(line.substr(50, 2), ". ");
}

// Uses the real links and not the throwing ones, so the process really ends. EXPECT_EXIT runs the
// block in a child process, where the pushed handler needs no pop, and matches the text against
// the child's standard error.
TEST(ErrorHandlerDeath, UnexpectedErrorEndsTheProcessWithANonZeroCode) {
  ResetProgramLinks();
  ProgramErrorHandler() = RunTimeErrorHandler{};
  EXPECT_EXIT(
      {
        platform::PushErrorHandler(&ProgramErrorHandler());
        platform::RaiseRunTimeError(53);
      },
      ::testing::ExitedWithCode(kUnexpectedErrorExitCode), "Error code   53 occured in program  line");
}
