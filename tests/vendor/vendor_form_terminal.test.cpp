// QVND in a real terminal: the suite starts in a detached tmux session of 80x25 on a first
// start (its demo company), the menu starts QVND, and the test types with send-keys and reads
// the screen with capture-pane: the double box and its divider as Unicode, the colours of the
// title row and the form, and the function keys of the editor and the code prompt.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/program_dir.h"
#include "tests/support/tmux_terminal.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ShellQuoted;

class VendorFormInTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    dir_ = testsupport::Scratch("qvnd-tmux");
    std::string suite = ShellQuoted((fs::path(QUORVANE_PROGRAM_DIR) / "QUORVANE.EXE").string());
    std::string config = ShellQuoted((dir_ / "home" / "quorvane.cfg").string());
    std::string pane = "QUORVANE_CONFIG=" + config + " " + suite + "; echo $? >" +
                       ShellQuoted((dir_ / "status").string()) + "; sleep 60";
    Tmux("new-session -d -x 80 -y 25 -s qvnd " + ShellQuoted(pane));
  }
  void TearDown() override {
    if (!dir_.empty()) Tmux("kill-server");
  }

  std::string Tmux(const std::string& arguments) { return testsupport::Tmux(dir_ / "socket", arguments); }
  std::string Screen(const std::string& options = "") {
    return Tmux("capture-pane -p " + options + " -t qvnd");
  }
  bool WaitFor(const std::string& text) {
    return testsupport::WaitUntil([&] { return Screen().find(text) != std::string::npos; });
  }
  void Keys(const std::string& keys) { Tmux("send-keys -t qvnd " + keys); }

  fs::path dir_;
};

TEST_F(VendorFormInTerminal, BoxColoursAndFunctionKeys) {
  ASSERT_TRUE(WaitFor("Accounts Payable Menu")) << Screen();
  EXPECT_EQ(Screen().find("QVND  Vendor maintenance                         (not built yet)"),
            std::string::npos);
  Keys("A");
  ASSERT_TRUE(WaitFor("Enter vendor code: ****** -")) << Screen();
  std::string form = Screen();
  EXPECT_NE(form.find("  Vendor Code                                                   Update Vendor"),
            std::string::npos) << form;
  EXPECT_NE(form.find("\u2554\u2550\u2550"), std::string::npos) << form;          // ╔══
  EXPECT_NE(form.find("\u2550\u2564\u2550"), std::string::npos) << form;          // ═╤═
  EXPECT_NE(form.find("\u2551 Vendor Name                     \u2502"), std::string::npos) << form;
  EXPECT_NE(form.find("\u255A\u2550"), std::string::npos) << form;                // ╚═
  EXPECT_NE(form.find("\u2550\u2567\u2550"), std::string::npos) << form;          // ═╧═
  std::string colours = Screen("-e");
  EXPECT_NE(colours.find("46m"), std::string::npos) << "the titles on cyan";
  EXPECT_NE(colours.find("44m"), std::string::npos) << "the form on blue";
  // The box's body is plain: no cyan of the titles is left in it.
  std::size_t label = colours.find("Vendor Name");
  ASSERT_NE(label, std::string::npos) << colours;
  std::size_t lineStart = colours.rfind('\n', label) + 1;
  std::string bodyLine = colours.substr(lineStart, colours.find('\n', label) - lineStart);
  EXPECT_EQ(bodyLine.find("46m"), std::string::npos) << bodyLine;

  Keys("-l acme");
  Keys("Enter");
  ASSERT_TRUE(WaitFor("1. Update this vendor")) << Screen();
  EXPECT_NE(Screen().find("\u2502 Acme Industrial Supply"), std::string::npos) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Acme Industrial Supply****")) << Screen();
  Keys("Down End");  // to the last row, the comment
  Keys("F10");
  ASSERT_TRUE(WaitFor("Are the entries correct (y/n)?")) << Screen();
  Keys("n");
  ASSERT_TRUE(WaitFor("Do you wish to work on the same vendor code (y/n)?")) << Screen();
  Keys("n");
  ASSERT_TRUE(WaitFor("Enter vendor code: ****** -")) << Screen();
  Keys("F10");
  ASSERT_TRUE(WaitFor("Accounts Payable Menu")) << Screen();
  Keys("Escape");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(dir_ / "status") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(testsupport::ReadText(dir_ / "status"), "0\n");
}

}  // namespace
