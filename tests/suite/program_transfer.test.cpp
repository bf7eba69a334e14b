// Program transfer through a real exec: the shared state arrives unchanged, the pair
// extension reaches the partner and no one else, the real sender and the screen travel,
// and a target that cannot be started is a run-time error (53).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "lib/frame/shared_state.h"
#include "lib/frame/start_up_defaults.h"
#include "platform/transfer/program_exec.h"
#include "tests/support/program_dir.h"

namespace fs = std::filesystem;
using testsupport::MakeProgramDir;
using testsupport::ReadText;
using testsupport::RunProgram;

namespace {

struct ProbeLine {
  std::string name, block, sender, caller, probePair, otherPair, row5, state;
};

std::vector<ProbeLine> ReadLog(const fs::path& path) {
  std::vector<ProbeLine> lines;
  std::istringstream in(ReadText(path));
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '|')) f.push_back(field);
    f.resize(8);
    lines.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
  }
  return lines;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Starts XPRA of the probe directory with the block, as a transfer from "TEST" would.
int StartWithBlock(const fs::path& dir, const platform::TransferBlock& block, const fs::path& log) {
  setenv("QUORVANE_PROBE_LOG", log.c_str(), 1);
  pid_t child = fork();
  if (child == 0) {
    platform::ExecProgramAt(dir.string(), "XPRA", &block, "TEST");
    _exit(99);
  }
  int status = 0;
  waitpid(child, &status, 0);
  unsetenv("QUORVANE_PROBE_LOG");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ProgramTransfer, StateExtensionSenderAndScreenTravelBetweenPrograms) {
  fs::path probe = QUORVANE_TRANSFER_PROBE;
  auto dir = MakeProgramDir(testsupport::Scratch("transfer"),
                            {{"XPRA.EXE", probe}, {"XPRB.EXE", probe}});
  SharedState sent;
  FillStartUpDefaults(sent);
  sent.callerProgram = "TEST";
  sent.companyName = "Transfer \xe9 Co";
  sent.periodEndTable[3][12] = "921231";
  sent.divisionTable[34] = "last division";
  sent.exchangeRate = 1.5f;
  sent.reserved68[0] = 0xAA;
  platform::TransferBlock block;
  block.sharedState = EncodeSharedState(sent);
  block.realSender = "TEST";
  block.pairTag = "ProbePair";
  block.pairBytes = "meant for XPRA";

  ASSERT_EQ(StartWithBlock(dir, block, dir / "log"), 0);
  auto log = ReadLog(dir / "log");
  ASSERT_EQ(log.size(), 3u) << ReadText(dir / "log");

  // XPRA first: everything as handed over by the test.
  EXPECT_EQ(log[0].name, "XPRA");
  EXPECT_EQ(log[0].block, "1");
  EXPECT_EQ(log[0].sender, "TEST");
  EXPECT_EQ(log[0].probePair, "meant for XPRA");
  EXPECT_EQ(log[0].state, Hex(EncodeSharedState(sent)));

  // XPRB: the state with XPRA's caller field, XPRA's extension under its tag only, and
  // XPRA's screen.
  SharedState atB = sent;
  atB.callerProgram = "XPRA";
  EXPECT_EQ(log[1].name, "XPRB");
  EXPECT_EQ(log[1].sender, "XPRA");
  EXPECT_EQ(log[1].caller, "XPRA");
  EXPECT_EQ(log[1].probePair, "from XPRA");
  EXPECT_EQ(log[1].otherPair, "");
  EXPECT_EQ(log[1].row5, "XPRA was here");
  EXPECT_EQ(log[1].state, Hex(EncodeSharedState(atB)));

  // XPRA again: XPRB set no extension, so none arrives.
  EXPECT_EQ(log[2].sender, "XPRB");
  EXPECT_EQ(log[2].caller, "XPRB");
  EXPECT_EQ(log[2].probePair, "");
}

TEST(ProgramTransfer, ATargetThatCannotBeStartedIsError53) {
  fs::path probe = QUORVANE_TRANSFER_PROBE;
  auto dir = MakeProgramDir(testsupport::Scratch("transfer-missing"), {{"XPRN.EXE", probe}});
  platform::TransferBlock block;
  SharedState state;
  block.sharedState = EncodeSharedState(state);
  EXPECT_EQ(platform::ExecProgramAt(dir.string(), "NOSUCH", &block, ""), 53);
  EXPECT_EQ(platform::ExecProgramAt(dir.string(), "../XPRN", &block, ""), 64);
  EXPECT_EQ(platform::ExecProgramAt(dir.string(), "", &block, ""), 64);
  EXPECT_EQ(std::getenv("QUORVANE_TRANSFER_FD"), nullptr) << "a failed transfer leaves nothing behind";
}
