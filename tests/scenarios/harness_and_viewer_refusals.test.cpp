// What quorun and REPO refuse rather than work through: a suite configuration that the
// start-up would refuse (quorun put the demo settings in its place), a --data path that would
// break out of its configuration line, and a pipe planted as SCREEN.REP (REPO waited on it
// for ever).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/program_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBin = QUORVANE_PROGRAM_DIR;

TEST(HarnessRefusals, AConfigurationTheStartUpRefusesOrADataPathThatBreaksItsLine) {
  fs::path scratch = testsupport::Scratch("harness-refusals");
  { std::ofstream(scratch / "broken.cfg") << "[company DEMO]\nthis is no setting\n"; }
  struct Case {
    const char* what;
    std::string config;
    std::string data;
  } cases[] = {
      {"invalid configuration", (scratch / "broken.cfg").string(), (scratch / "DATA").string()},
      {"line end in the path", (scratch / "ok.cfg").string(),
       (scratch / "DATA\n[users]\nmallory = 9").string()},
      {"comment in the path", (scratch / "ok.cfg").string(), (scratch / "DATA #x").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int status = testsupport::RunProgram(
        {(kBin / "quorun").string(), "--data", c.data, "--out", (scratch / "out").string(),
         "--program", "MENU", "--type", "{Esc}"},
        {{"QUORVANE_CONFIG", c.config}});
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(fs::exists(c.data));
  }
}

TEST(ViewerRefusals, APipeAsScreenReportIsShownAsSuchInsteadOfHangingTheViewer) {
  fs::path scratch = testsupport::Scratch("viewer-pipe");
  fs::path programs = scratch / "bin";
  testsupport::MakeProgramDir(programs, {{"quorun", kBin / "quorun"},
                                         {"REPO.EXE", kBin / "REPO.EXE"},
                                         {"MENU.EXE", kBin / "MENU.EXE"}});
  ASSERT_EQ(mkfifo((scratch / "SCREEN.REP").c_str(), 0666), 0);
  fs::path previous = fs::current_path();
  fs::current_path(scratch);
  int status = testsupport::RunProgram(
      {(programs / "quorun").string(), "--data", (scratch / "DATA").string(), "--out",
       (scratch / "out").string(), "--program", "REPO", "--type", "{snap shown}{Esc}"},
      {{"QUORVANE_CONFIG", (scratch / "quorvane.cfg").string()}});
  fs::current_path(previous);
  ASSERT_EQ(status, 0);
  std::string shown = testsupport::ReadText(scratch / "out" / "shown.txt");
  EXPECT_NE(shown.find("SCREEN.REP is a pipe"), std::string::npos) << shown;
}

}  // namespace
