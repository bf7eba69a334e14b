// The suite in a real terminal: QUORVANE started in a detached tmux session of 80x25 on a
// fresh configuration signs the user on and shows the payables menu with its double frame as
// Unicode box characters; the arrows and Enter move and choose, and F10 ends the suite.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/program_dir.h"
#include "tests/support/tmux_terminal.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ShellQuoted;

// Runs the suite as the command of a tmux pane and watches it from outside in two ways: the
// captured screen text and a status file that the pane's shell writes once the suite has ended.
// Both have to be polled, because the program draws and exits at its own pace.
class SuiteInTerminal : public testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    dir_ = testsupport::Scratch("suite-terminal");
  }
  // Also runs after a skip in SetUp, when dir_ is still empty and no server was started. Otherwise
  // it ends the pane's trailing sleep too, even if an assertion left the test early.
  void TearDown() override {
    if (!dir_.empty()) Tmux("kill-server");
  }

  std::string Tmux(const std::string& arguments) { return testsupport::Tmux(dir_ / "socket", arguments); }
  std::string Screen() { return Tmux("capture-pane -p -t suite"); }

  // The config file need not exist: most tests name a path they never create. The term value goes
  // into the shell command unquoted, so it must be a plain word.
  void StartSuite(const fs::path& config, const std::string& term = "xterm-256color",
                  int rows = 25) {
    std::string suite = "QUORVANE_CONFIG=" + ShellQuoted(config.string()) + " TERM=" + term + " " +
                        ShellQuoted(std::string(QUORVANE_PROGRAM_DIR) + "/QUORVANE.EXE");
    // The echo must directly follow the suite to record its exit status. The sleep keeps the pane
    // open afterwards, so the last screen can still be captured.
    std::string pane = suite + "; echo $? >" + ShellQuoted((dir_ / "status").string()) + "; sleep 60";
    Tmux("new-session -d -x 80 -y " + std::to_string(rows) + " -s suite " + ShellQuoted(pane));
  }

  std::string Status() {
    testsupport::WaitUntil([&] { return fs::exists(dir_ / "status"); });
    return testsupport::ReadText(dir_ / "status");
  }

  // Captures the screen anew on each try and matches the text anywhere on it, so wait for words
  // that the previous screen lacks.
  bool WaitFor(const std::string& text) {
    return testsupport::WaitUntil([&] { return Screen().find(text) != std::string::npos; });
  }

  fs::path dir_;
};

}  // namespace

TEST_F(SuiteInTerminal, ShowsTheMenuAndTakesArrowsEnterAndF10) {
  StartSuite(dir_ / "cfg" / "quorvane.cfg");
  ASSERT_TRUE(WaitFor("Accounts Payable Menu")) << Screen();
  std::string screen = Screen();
  EXPECT_NE(screen.find("\u2554\u2550\u2550\u2550"), std::string::npos) << screen;  // ╔═══
  EXPECT_NE(screen.find("\u2551 Accounts Payable Menu"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\u2560\u2550"), std::string::npos) << screen;              // ╠═
  // The name right against the border shows that the line is padded to the full width of the box.
  EXPECT_NE(screen.find("Demo Company \u2551"), std::string::npos) << screen;
  EXPECT_NE(screen.find("A  QVND  Vendor maintenance"), std::string::npos) << screen;

  Tmux("send-keys -t suite Down Down Enter");
  EXPECT_TRUE(WaitFor("Accounts Payable Utilities Menu")) << Screen();
  Tmux("send-keys -t suite F10");
  // The title of the utilities menu does not contain this text, so only the return to the first
  // menu satisfies the wait.
  EXPECT_TRUE(WaitFor("Accounts Payable Menu")) << Screen();
  // End comes first so that the three Ups count from the bottom, wherever the selection stood on
  // return.
  Tmux("send-keys -t suite End Up Up Up Enter");
  EXPECT_TRUE(WaitFor("Annual Purchase Figures")) << Screen();
  Tmux("send-keys -t suite F10");
  EXPECT_TRUE(WaitFor("Accounts Payable Menu")) << Screen();

  Tmux("send-keys -t suite F10");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(dir_ / "status") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(dir_ / "status")) << "F10 ends the suite\n" << Screen();
  EXPECT_EQ(testsupport::ReadText(dir_ / "status"), "0\n");
}

// 80x24 would cut off row 25 and its questions: a line says what is needed, and the menu
// shows once the terminal has grown.
TEST_F(SuiteInTerminal, ASmallTerminalShowsTheSizeNeededUntilItGrows) {
  StartSuite(dir_ / "cfg" / "quorvane.cfg", "xterm-256color", 24);
  ASSERT_TRUE(WaitFor("80x25 needed, 80x24 here: please enlarge the terminal.")) << Screen();
  // The suite is not restarted: the same process has to notice the new size.
  Tmux("resize-window -t suite -x 80 -y 25");
  ASSERT_TRUE(WaitFor("Accounts Payable Menu")) << Screen();
  EXPECT_EQ(Screen().find("needed"), std::string::npos) << Screen();
}

TEST_F(SuiteInTerminal, ATerminalThatCannotPlaceTheCursorEndsWithTheReason) {
  StartSuite(dir_ / "cfg" / "quorvane.cfg", "dumb");
  // Waiting for the exit first means the message is looked for on the screen left behind.
  EXPECT_EQ(Status(), "1\n") << Screen();
  EXPECT_TRUE(WaitFor("MENU: cannot show its screen: the terminal type TERM=dumb cannot place")) << Screen();
}

TEST_F(SuiteInTerminal, SeveralCompaniesOfferAChoice) {
  fs::create_directories(dir_ / "ONE");
  fs::create_directories(dir_ / "TWO");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // suite starts.
  std::ofstream(dir_ / "quorvane.cfg")
      << "[company ONE]\nname = First Books\ndata = ONE\n"
      << "[company TWO]\nname = Second Books\ndata = TWO\n"
      << "[users]\n* = 5\n";
  StartSuite(dir_ / "quorvane.cfg");
  ASSERT_TRUE(WaitFor("Select the company:")) << Screen();
  EXPECT_NE(Screen().find("2  TWO        Second Books"), std::string::npos) << Screen();
  Tmux("send-keys -t suite Down Enter");
  ASSERT_TRUE(WaitFor("Accounts Payable Menu")) << Screen();
  // The second name in the frame shows that the choice took effect, not merely that a menu opened.
  EXPECT_NE(Screen().find("Second Books \u2551"), std::string::npos) << Screen();
}
