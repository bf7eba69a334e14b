// What quorun and REPO refuse rather than work through: a suite configuration that the
// start-up would refuse (quorun put the demo settings in its place), a --data path that would
// break out of its configuration line, and a pipe planted as SCREEN.REP (REPO waited on it
// for ever). And how quorun ends a program that asks for no more keys: the hang-up after
// the grace time, and never a program left running when quorun itself is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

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

// The probe XPRS logs its pid and then sleeps without ever asking for a key.
struct SleepingProgram {
  fs::path scratch = testsupport::Scratch("harness-ends");
  fs::path programs = testsupport::MakeProgramDir(
      scratch / "bin", {{"quorun", kBin / "quorun"}, {"XPRS.EXE", QUORVANE_TRANSFER_PROBE}});
  std::vector<std::string> Command(const char* grace) const {
    return {(programs / "quorun").string(), "--data", (scratch / "DATA").string(), "--out",
            (scratch / "out").string(), "--program", "XPRS", "--type", "", "--grace", grace};
  }
  std::map<std::string, std::string> Environment() const {
    return {{"QUORVANE_CONFIG", (scratch / "quorvane.cfg").string()},
            {"QUORVANE_PROBE_LOG", (scratch / "probe.log").string()}};
  }
  // The probe's pid once it has started (0 when it did not within a few seconds).
  pid_t ProbePid() const {
    for (int i = 0; i < 500; ++i) {
      std::string log = testsupport::ReadText(scratch / "probe.log");
      if (auto at = log.find("XPRS pid "); at != std::string::npos)
        return static_cast<pid_t>(std::stol(log.substr(at + 9)));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
  }
};

bool Ends(pid_t pid) {
  for (int i = 0; i < 250; ++i) {
    if (kill(pid, 0) != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(HarnessEnds, AProgramStillRunningAfterTheGraceTimeGetsTheHangUp) {
  SleepingProgram run;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(testsupport::RunProgram(run.Command("1"), run.Environment()), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
  EXPECT_NE(testsupport::ReadText(run.scratch / "out" / "screen.txt").find("signal 1"),
            std::string::npos);
}

TEST(HarnessEnds, AProgramDoesNotOutliveAKilledHarness) {
  SleepingProgram run;
  pid_t quorun = fork();
  if (quorun == 0) {
    for (const auto& [name, value] : run.Environment()) setenv(name.c_str(), value.c_str(), 1);
    std::vector<std::string> command = run.Command("600");
    std::vector<char*> argv;
    for (auto& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  pid_t probe = run.ProbePid();
  ASSERT_GT(probe, 0);
  kill(quorun, SIGKILL);
  waitpid(quorun, nullptr, 0);
  EXPECT_TRUE(Ends(probe));
}

}  // namespace
