// The report frame in-process: the keys of the question loop on a three-question program,
// the confirmation, the vendor range that the confirmation refuses, and the exit table.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "lib/frame/program_frame.h"
#include "lib/frame/program_links.h"
#include "lib/frame/run_time_error_handler.h"
#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_exit.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;

// Three questions; each reads keys: letters are its answer, the first other key ends it
// (Enter as ""). Questions 1 and 2 are the start and stop vendor.
class ThreeQuestions {
 public:
  // Each entry of the script is one whole key, since function keys are strings longer than a
  // character. The keys serve both the questions and the confirmation, so a script has to end with
  // the confirmation's answer or with F10.
  explicit ThreeQuestions(std::deque<std::string> script) {
    testsupport::ResetMachine();
    state.lastQuestion = 3;
    testsupport::UseKeys(std::move(script));
  }
  // Naming question 1 as the start question is what ties the answers to a vendor range. The key
  // table runs without it. The loop hands back its results through asked and reports, which the
  // two lambdas fill.
  void Run(bool withRange = false) {
    if (withRange) state.startQuestion = 1;
    ReportQuestionLoop(
        state,
        [this](int q) {
          // Recorded before a key is read, so a question left by F10 still counts: Enter, F10
          // gives 1, 2.
          asked.push_back(q);
          std::string key = platform::WaitKey(), code;
          // A later letter replaces an earlier one, and the key that ends the loop is kept as the
          // exit key. A script one Enter short would have its Y taken here as an answer.
          while (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
            code = key;
            key = platform::WaitKey();
          }
          bool letter = !code.empty();
          state.exitKey = key == "\r" ? "" : key;
          if (state.exitKey == Shared().keyF10) state.reportCancelled = true;
          // Any ending key but F10 marks the question as answered, even without a letter. The code
          // then stays as it was, so a plain Enter on a later visit keeps the earlier vendor.
          if (q == 1 && state.exitKey != Shared().keyF10) {
            state.range.startAnswered = true;
            // Vendor codes are six characters wide, so one letter is padded with five spaces.
            if (letter) state.range.startCode = code + "     ";
          }
          if (q == 2 && state.exitKey != Shared().keyF10) {
            state.range.stopAnswered = true;
            if (letter) state.range.stopCode = code + "     ";
          }
        },
        "Are the above correct", [this] { ++reports; });
  }
  ReportState state;
  std::vector<int> asked;
  int reports = 0;
};

// The list in asked holds question numbers only; the confirmation leaves no entry there, though
// its Y or N is among the keys.
struct KeyCase {
  const char* what;
  std::deque<std::string> keys;
  std::vector<int> asked;
  int reports;
};

TEST(ReportQuestionLoop, KeyTableOnAThreeQuestionProgram) {
  const std::string up(keys::Up), down(keys::Down), home(keys::Home), end(keys::End),
      f10(keys::F10), f3(keys::F3);
  // For "Up goes back one", Enter answers 1, Up on 2 returns to 1, and three Enters then pass 1, 2
  // and 3 before Y prints: 1, 2, 1, 2, 3.
  const KeyCase cases[] = {
      {"Enter moves on, Y prints", {"\r", "\r", "\r", "Y"}, {1, 2, 3}, 1},
      {"Up on the first asks it again", {up, "\r", "\r", "\r", "Y"}, {1, 1, 2, 3}, 1},
      {"Up goes back one", {"\r", up, "\r", "\r", "\r", "Y"}, {1, 2, 1, 2, 3}, 1},
      {"Down on the last reaches the confirmation", {down, down, down, "Y"}, {1, 2, 3}, 1},
      {"End reaches the last question", {end, "\r", "Y"}, {1, 3}, 1},
      {"End on the last stays on it", {"\r", "\r", end, "\r", "Y"}, {1, 2, 3, 3}, 1},
      {"Home goes to the first", {"\r", "\r", home, "\r", "\r", "\r", "Y"}, {1, 2, 3, 1, 2, 3}, 1},
      {"another key asks the same question", {"\r", f3, "\r", "\r", "Y"}, {1, 2, 2, 3}, 1},
      {"F10 leaves", {"\r", f10}, {1, 2}, 0},
      {"N at the confirmation goes to question 1", {"\r", "\r", "\r", "N", "\r", "\r", "\r", "Y"},
       {1, 2, 3, 1, 2, 3}, 1},
  };
  for (const KeyCase& c : cases) {
    ThreeQuestions program(c.keys);
    program.Run();
    EXPECT_EQ(program.asked, c.asked) << c.what;
    EXPECT_EQ(program.reports, c.reports) << c.what;
    EXPECT_EQ(program.state.reportCancelled, c.reports == 0) << c.what;
    // A key left over means the loop ended before the script did, which the asked list alone might
    // not show.
    EXPECT_EQ(testsupport::KeysLeft(), 0u) << c.what;
  }
}

TEST(ReportQuestionLoop, TheConfirmationRefusesARangeWithStartAboveStop) {
  const std::string end(keys::End);
  // Start A, stop M, not confirmed; start Z and End past the stop question: refused with a
  // beep, back to the start question; start B is accepted with the stop M.
  ThreeQuestions program(
      {"A", "\r", "M", "\r", "\r", "N", "Z", end, "\r", "B", "\r", "\r", "\r", "Y"});
  int beeps = platform::BeepCount();
  program.Run(true);
  // The second 3 is followed by 1 without a key between them: start Z is above stop M, so the
  // range is refused before the confirmation reads anything. On the last round Enter on question 2
  // keeps M.
  EXPECT_EQ(program.asked, (std::vector<int>{1, 2, 3, 1, 3, 1, 2, 3}));
  EXPECT_EQ(program.reports, 1);
  EXPECT_EQ(platform::BeepCount(), beeps + 1);
  EXPECT_EQ(program.state.range.startCode, "B     ");
}

// End jumps from question 1 to 3, so the stop question is never marked as answered. Enter on 3
// then leads back to 1 instead of to the confirmation, and the second round answers both.
TEST(ReportQuestionLoop, AStopQuestionNeverAnsweredIsAskedForFromTheStart) {
  const std::string end(keys::End);
  ThreeQuestions program({"A", end, "\r", "A", "\r", "M", "\r", "\r", "Y"});
  program.Run(true);
  EXPECT_EQ(program.asked, (std::vector<int>{1, 3, 1, 2, 3}));
  EXPECT_EQ(program.reports, 1);
}

// Thrown by the transfer link to leave ReportExit at the point of the transfer and carry the
// target's name to the test.
struct Transferred {
  std::string target;
};

class ReportExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    ProgramErrorHandler() = RunTimeErrorHandler{};
    Links().receiveTransfer = [] { return true; };
    Links().realSender = [] { return std::string("MENU"); };
    Links().transfer = [](const std::string& name) { throw Transferred{name}; };
  }
  // The links are shared by the whole process, so the lambdas of SetUp must not stay behind for
  // later tests.
  void TearDown() override { ResetProgramLinks(); }
};

TEST_F(ReportExitTest, ExitTable) {
  struct Case {
    bool cancelled;
    std::int16_t toScreen;
    const char* menuTarget;
    const char* expected;
    const char* text;
  } cases[] = {
      {false, -1, "MENU", "REPO", "Loading screen report program. Please wait ..."},
      {false, 0, "MENU", "MENU", "Returning to accounts payable report menu. Please wait ..."},
      {true, -1, "MENU", "MENU", "Returning to accounts payable report menu. Please wait ..."},
      {true, 0, "QVND", "QVND", "Returning to accounts payable report menu. Please wait ..."},
      {false, -1, "QVND", "REPO", "Loading screen report program. Please wait ..."},
  };
  ReportTexts texts;
  texts.toScreen = "Loading screen report program. Please wait ...";
  texts.toMenu = "Returning to accounts payable report menu. Please wait ...";
  for (const Case& c : cases) {
    Shared().programSuffix = "";
    Shared().reportToScreen = c.toScreen;
    ReportState state;
    state.reportCancelled = c.cancelled;
    ProgramFrame frame("QAGE", {}, {AccessCheck::None, {}});
    // Declared outside the try block: if ReportExit returned without a transfer, the name would
    // stay empty and the comparison would fail.
    std::string target;
    try {
      ReportExit(frame, state, texts, c.menuTarget);
    } catch (const Transferred& t) {
      target = t.target;
    }
    EXPECT_EQ(target, c.expected);
    EXPECT_EQ(Shared().callerProgram, "QAGE");
    EXPECT_NE(platform::Video().RowText(24).find(c.text), std::string::npos)
        << platform::Video().RowText(24);
  }
}

}  // namespace
