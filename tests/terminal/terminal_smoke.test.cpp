// The terminal layer in a real terminal: termprobe runs in a detached tmux session of
// 80x25; the test types keys with send-keys and reads the screen with capture-pane. It
// checks the box characters as Unicode, the keys of tmux's own sequences decoded, colours
// and monochrome, a resize, a shell run with the terminal handed over, an exec into the
// next program, and the terminal restored after a normal end and after SIGTERM.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/tmux_terminal.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ShellQuoted;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TerminalSmoke : public testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    dir_ = fs::temp_directory_path() / ("terminal-smoke-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (dir_.empty()) return;
    Tmux("kill-server");
    fs::remove_all(dir_);
  }

  // Each start gets a server of its own: a new session on the socket of a server that is
  // still shutting down after kill-server can find no server.
  std::string Tmux(const std::string& arguments) {
    return testsupport::Tmux(dir_ / ("socket" + std::to_string(starts_)), arguments);
  }

  // Starts termprobe; when it ends, the pane's shell records its status and the terminal
  // modes it was left in.
  void StartProbe(const std::string& arguments = "") {
    std::string probe = ShellQuoted(std::string(QUORVANE_PROGRAM_DIR) + "/termprobe") + arguments;
    std::string pane = probe + "; echo $? >" + ShellQuoted((dir_ / "status").string()) +
                       "; stty -a >" + ShellQuoted((dir_ / "stty").string()) + "; sleep 60";
    ++starts_;
    Tmux("new-session -d -x 80 -y 25 -s probe " + ShellQuoted(pane));
    ASSERT_TRUE(WaitFor([](const std::string& screen) { return screen.find("KEYS:") != std::string::npos; }))
        << Screen();
  }

  std::string Screen(const std::string& options = "") { return Tmux("capture-pane -p " + options + " -t probe"); }

  // Rows 10-23, where termprobe lists the keys, as one line of text.
  std::string KeyLine() {
    std::istringstream rows(Screen());
    std::string row, line;
    for (int r = 1; std::getline(rows, row); ++r) {
      if (r >= 10 && r <= 23) line += row + std::string(row.size() < 80 ? 80 - row.size() : 0, ' ');
    }
    return line;
  }

  bool WaitFor(const std::function<bool(const std::string&)>& ready, bool keyLine = false) {
    return testsupport::WaitUntil([&] { return ready(keyLine ? KeyLine() : Screen()); });
  }
  bool WaitForKeys(const std::string& text) {
    return WaitFor([&](const std::string& line) { return line.find(text) != std::string::npos; }, true);
  }
  bool WaitForFile(const fs::path& path) {
    return WaitFor([&](const std::string&) { return fs::exists(path) && fs::file_size(path) > 0; });
  }

  void ExpectTerminalRestored() {
    ASSERT_TRUE(WaitForFile(dir_ / "stty"));
    std::string modes = " " + ReadFile(dir_ / "stty") + " ";
    for (char& c : modes) c = c == '\n' ? ' ' : c;
    for (const char* mode : {" icanon", " echo ", " isig", " icrnl"}) {
      EXPECT_NE(modes.find(mode), std::string::npos) << mode << " in " << modes;
    }
  }

  fs::path dir_;
  int starts_ = 0;
};

TEST_F(TerminalSmoke, ShowsTheBoxAndDecodesTheKeysTmuxSends) {
  StartProbe();
  std::string screen = Screen();
  EXPECT_NE(screen.find("    \u2554\u2550\u2550\u2550"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\u2551   QUORVANE TERMINAL PROBE    \u2551\u2591"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\u255A\u2550"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Glyphs: \u25BA \u25C4 \u2191 \u2193 \u00E9 \u00A3"), std::string::npos) << screen;

  Tmux("send-keys -t probe F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12");
  Tmux("send-keys -t probe Up Down Left Right Home End PPage NPage IC DC BSpace Enter Tab");
  Tmux("send-keys -t probe -l 'a\u00E9\u20AC'");
  EXPECT_TRUE(WaitForKeys("KEYS: F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 Up Down Left Right Home "
                          "End PgUp PgDn Ins Del BS Enter Tab #97 #130"))
      << KeyLine();
  Tmux("send-keys -t probe Escape");
  EXPECT_TRUE(WaitForKeys("#130 Esc")) << KeyLine();
  Tmux("send-keys -t probe C-c F1");
  EXPECT_TRUE(WaitForKeys("Esc #3 F1")) << KeyLine();  // Ctrl-C is a key, not the end

  // What goes to stderr is held back while the screen is the program's.
  Tmux("send-keys -t probe e");
  EXPECT_TRUE(WaitForKeys("F1 ERR")) << KeyLine();
  EXPECT_EQ(Screen().find("HELD-ERROR"), std::string::npos);

  Tmux("send-keys -t probe q");
  ASSERT_TRUE(WaitForFile(dir_ / "status"));
  EXPECT_EQ(ReadFile(dir_ / "status"), "0\n");
  ExpectTerminalRestored();
  EXPECT_NE(Screen().find("termprobe: HELD-ERROR"), std::string::npos) << Screen();
}

TEST_F(TerminalSmoke, ColoursBlinkAndMonochrome) {
  StartProbe();
  std::string colour = Screen("-e");
  EXPECT_NE(colour.find("44m"), std::string::npos) << "blue background";
  EXPECT_TRUE(colour.find("93m") != std::string::npos || colour.find("1m\x1b[33m") != std::string::npos)
      << "bright yellow";
  EXPECT_NE(colour.find("5m"), std::string::npos) << "blink";
  Tmux("kill-server");

  StartProbe(" --mono");
  std::string mono = Screen("-e");
  EXPECT_EQ(mono.find("44m"), std::string::npos) << mono;
  EXPECT_EQ(mono.find("93m"), std::string::npos) << mono;
  EXPECT_NE(mono.find("7m"), std::string::npos) << "reverse for the window";
  EXPECT_NE(mono.find("\u2551   QUORVANE TERMINAL PROBE"), std::string::npos) << mono;
}

TEST_F(TerminalSmoke, RedrawsAfterAResize) {
  StartProbe();
  Tmux("resize-window -t probe -x 40 -y 8");
  EXPECT_TRUE(WaitFor([](const std::string& screen) {
    return screen.find("80x25 needed, 40x8 here") != std::string::npos &&
           screen.find("PROBE") == std::string::npos;
  })) << Screen();
  Tmux("resize-window -t probe -x 80 -y 25");
  EXPECT_TRUE(WaitFor([](const std::string& screen) {
    return screen.find("PROBE    \u2551\u2591") != std::string::npos && screen.find("PID") != std::string::npos;
  })) << Screen();
  Tmux("send-keys -t probe Down");
  EXPECT_TRUE(WaitForKeys("KEYS: Down")) << KeyLine();
}

TEST_F(TerminalSmoke, HandsTheTerminalToAShellAndToTheNextProgram) {
  StartProbe();
  Tmux("send-keys -t probe s");
  // The command writes over the standing picture, and the picture comes back after it.
  EXPECT_TRUE(WaitFor([](const std::string& screen) { return screen.find("SHELL-RAN") != std::string::npos; }))
      << Screen();
  EXPECT_TRUE(WaitFor([](const std::string& screen) {
    return screen.find("SHELL-0") != std::string::npos && screen.find("SHELL-RAN") == std::string::npos &&
           screen.find("\u2554\u2550") != std::string::npos;
  })) << Screen();

  // On a cleared screen the shell's output starts at the top left, not where the last
  // picture left the terminal's cursor.
  Tmux("send-keys -t probe c");
  EXPECT_TRUE(WaitFor([](const std::string& screen) { return screen.rfind("CLEARED-SHELL", 0) == 0; }))
      << Screen();

  Tmux("send-keys -t probe x");
  EXPECT_TRUE(WaitFor([](const std::string& screen) {
    return screen.find("EXEC") == std::string::npos && screen.find("KEYS:") != std::string::npos;
  })) << Screen();
  Tmux("send-keys -t probe F2");
  EXPECT_TRUE(WaitForKeys("KEYS: F2")) << KeyLine();
  Tmux("send-keys -t probe q");
  ExpectTerminalRestored();  // the modes of the shell, not the raw modes of the first probe
}

TEST_F(TerminalSmoke, RestoresTheTerminalWhenKilled) {
  StartProbe();
  std::string screen = Screen();
  std::size_t at = screen.find("PID ");
  ASSERT_NE(at, std::string::npos) << screen;
  pid_t pid = std::stoi(screen.substr(at + 4));
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_TRUE(WaitForFile(dir_ / "status"));
  EXPECT_EQ(ReadFile(dir_ / "status"), std::to_string(128 + SIGTERM) + "\n");
  ExpectTerminalRestored();
}

}  // namespace
