// The command shell: commands, the interactive shell and batch files run through /bin/sh
// with the display suspended around them; a batch file's name is never read as commands.
#include "platform/shell/command_shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/video/display.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string* events = nullptr;

class RecordingDisplay : public Display {
 public:
  void Present(const VideoMemory&) override {}
  void Suspend() override { *events += "suspend "; }
  void Resume() override { *events += "resume "; }
};

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CommandShell : public testing::Test {
 protected:
  void SetUp() override {
    events = &recorded;
    InstallDisplay(std::make_unique<RecordingDisplay>());
    dir = fs::temp_directory_path() / ("command-shell-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    InstallDisplay(nullptr);
    events = nullptr;
    fs::remove_all(dir);
  }
  std::string recorded;
  fs::path dir;
};

TEST_F(CommandShell, RunsACommandBetweenSuspendAndResume) {
  fs::path marker = dir / "ran";
  // The command reads what the display has recorded so far: it runs while suspended.
  EXPECT_EQ(RunShell("echo running >'" + marker.string() + "'; exit 3"), 3);
  EXPECT_EQ(Read(marker), "running\n");
  EXPECT_EQ(recorded, "suspend resume ");
  EXPECT_EQ(RunShell("kill -TERM $$"), 128 + SIGTERM);
}

TEST_F(CommandShell, EmptyCommandStartsTheUsersShell) {
  fs::path shell = dir / "myshell";
  fs::path marker = dir / "interactive";
  std::ofstream(shell) << "#!/bin/sh\necho \"$0\" >'" << marker.string() << "'\n";
  fs::permissions(shell, fs::perms::owner_all);
  const char* saved = std::getenv("SHELL");
  std::string savedShell = saved ? saved : "";
  setenv("SHELL", shell.c_str(), 1);
  EXPECT_EQ(RunShell(""), 0);
  if (saved) setenv("SHELL", savedShell.c_str(), 1); else unsetenv("SHELL");
  EXPECT_EQ(Read(marker), shell.string() + "\n");
}

TEST_F(CommandShell, BatchFileRunsAsAFileWhateverItsName) {
  fs::path marker = dir / "pasted.BAT";  // what the name would make if run as commands
  std::string name = "-odd name; touch pasted.BAT";
  std::ofstream(dir / name) << "echo batch ran \"$0\" >out.txt\nexit 5\n";
  fs::path saved = fs::current_path();
  fs::current_path(dir);
  int status = RunShellFile(name);
  fs::current_path(saved);
  EXPECT_EQ(status, 5);
  EXPECT_EQ(Read(dir / "out.txt"), "batch ran ./" + name + "\n");
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_EQ(recorded, "suspend resume ");
  EXPECT_NE(RunShellFile((dir / "missing.BAT").string()), 0);
}

}  // namespace
}  // namespace platform
