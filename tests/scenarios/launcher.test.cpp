// The quorvane launcher as `cmake --install` lays it out: the bin directory's launcher finds
// the program directory beside it and starts the suite in the user's own working directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(Launcher, StartsTheSuiteFromTheInstalledProgramDirectoryInTheUsersOwnDirectory) {
  fs::path scratch = testsupport::Scratch("launcher");
  fs::path prefix = scratch / "prefix", home = scratch / "home";
  fs::path programs = prefix / QUORVANE_INSTALL_PROGRAM_DIR;
  testsupport::MakeProgramDir(prefix / QUORVANE_INSTALL_BINDIR,
                              {{"quorvane", QUORVANE_INSTALL_LAUNCHER}});
  testsupport::MakeProgramDir(programs, {{"QUORVANE.EXE", fs::path(QUORVANE_PROGRAM_DIR) / "QUORVANE.EXE"},
                                         {"MENU.EXE", fs::path(QUORVANE_PROGRAM_DIR) / "MENU.EXE"}});
  // A relative configuration is read from the working directory: it shows where the suite
  // ran. Without a terminal the menu's first key ends the run with status 1.
  int status = testsupport::RunProgram(
      {(prefix / QUORVANE_INSTALL_BINDIR / "quorvane").string()},
      {{"HOME", home.string()}, {"XDG_STATE_HOME", ""}, {"QUORVANE_CONFIG", "quorvane.cfg"},
       {"QUORVANE_HEADLESS_FD", ""}});
  EXPECT_EQ(status, 1);
  fs::path work = home / ".local" / "state" / "quorvane";
  EXPECT_TRUE(fs::exists(work / "quorvane.cfg"));
  EXPECT_TRUE(fs::is_directory(work / "DEMO"));
}

}  // namespace
