// Scenarios of the suite's own programs run headless through quorun: the start-up, the
// payables menu, a stand-in and back; the master menu; a refused login; a refused level;
// an unexpected run-time error.
#include <gtest/gtest.h>

#include <fstream>

#include "lib/frame/shared_state.h"
#include "lib/frame/start_up_defaults.h"
#include "platform/config/user_identity.h"
#include "platform/transfer/transfer_block.h"
#include "tests/support/program_dir.h"

namespace fs = std::filesystem;
using testsupport::MakeProgramDir;
using testsupport::ReadText;
using testsupport::RunProgram;

namespace {

const fs::path kBin = QUORVANE_PROGRAM_DIR;
const fs::path kProbe = QUORVANE_TRANSFER_PROBE;

// A scratch directory with its own programs, output, data and configuration. The constructor
// derives the other paths from scratch, so scratch must stay declared first: members are
// initialised in the order of their declaration.
struct Scenario {
  fs::path scratch;
  fs::path programs;
  fs::path out;
  fs::path data;
  std::string config;  // the user's own configuration (absent unless written)

  explicit Scenario(const std::string& name,
                    std::vector<std::pair<std::string, fs::path>> files = {})
      : scratch(testsupport::Scratch(name)),
        programs(scratch / "bin"),
        out(scratch / "out"),
        data(scratch / "DATA"),
        config((scratch / "quorvane.cfg").string()) {
    // The harness is added here, so a test lists just the programs it wants found. Leaving one out
    // is how a test makes it "not built".
    files.push_back({"quorun", kBin / "quorun"});
    MakeProgramDir(programs, files);
  }

  // The arguments are options of quorun, put after the data and output directories. The result is
  // the exit status of quorun, and what the run left is read afterwards with Snap and Transfers.
  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), {(programs / "quorun").string(), "--data", data.string(),
                               "--out", out.string()});
    return RunProgram(args, {{"QUORVANE_CONFIG", config}, {"QUORVANE_PROBE_LOG",
                                                           (scratch / "probe.log").string()}});
  }

  // Reads what "{snap name}" in the typed keys wrote, so the name must match the one in the
  // script.
  std::string Snap(const std::string& name) const { return ReadText(out / (name + ".txt")); }
  std::string Transfers() const { return ReadText(out / "transfers.txt"); }
};

// QVND, QPST and QUTL are left out on purpose: the tests rely on the menu finding them absent, or
// add the probe under the name QPST.
std::vector<std::pair<std::string, fs::path>> SuitePrograms() {
  std::vector<std::pair<std::string, fs::path>> files;
  for (const char* code : {"QUORVANE", "MENU", "REPO", "QSAC", "QJBM", "QPYC", "QPYM"})
    files.push_back({std::string(code) + ".EXE", kBin / (std::string(code) + ".EXE")});
  return files;
}

bool Shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

}  // namespace

// D starts the probe as QPST, which passes on to QSAC, and the space typed there leads back to the
// menu. The rows checked in the menu show the three forms an entry takes: not built, ready to
// start, and started from another program.
TEST(SuiteScenario, StartUpMenuStandInAndBackToTheMenu) {
  auto files = SuitePrograms();
  files.push_back({"QPST.EXE", kProbe});  // a posting program that finds no special accounts
  Scenario run("start-up", files);
  ASSERT_EQ(run.Run({"--type", "{snap menu}D{snap qsac} {snap back}"}), 0);

  std::string menu = run.Snap("menu");
  EXPECT_TRUE(Shows(menu, "\u2551 Accounts Payable Menu")) << menu;  // ║ of the double frame
  EXPECT_TRUE(Shows(menu, "Demo Company"));
  EXPECT_TRUE(Shows(menu, "A  QVND  Vendor maintenance                         (not built yet)"));
  EXPECT_TRUE(Shows(menu, "D  QPST  Invoice posting                                 "));
  EXPECT_TRUE(Shows(menu, "E  QJOB  Job distribution                           (started from QPST)"));
  EXPECT_TRUE(Shows(run.Snap("qsac"), "QSAC  special-accounts set-up"));
  EXPECT_TRUE(Shows(run.Snap("qsac"), "Started by: QPST"));
  EXPECT_TRUE(Shows(run.Snap("back"), "Accounts Payable Menu"));
  EXPECT_EQ(run.Transfers(),
            "QUORVANE MENU QUORVANE\n"
            "MENU QPST MENU\n"
            "QPST QSAC QPST\n"
            "QSAC MENU QSAC\n");
  // No key follows the last snapshot, so the screen at the end of the run must equal it.
  EXPECT_EQ(ReadText(run.out / "screen.txt"), run.Snap("back"));
}

TEST(SuiteScenario, FirstStartCreatesTheConfigurationWithTheDemoCompany) {
  Scenario run("first-start", SuitePrograms());
  // The test does not create the home directory; the start-up has to make it along with the
  // configuration and the DEMO data directory.
  fs::path config = run.scratch / "home" / "quorvane.cfg";
  // Started plainly (quorun would hand it a configuration of its own) and without a
  // terminal, so the run ends at the menu's first key, as a failure.
  ASSERT_EQ(RunProgram({(run.programs / "QUORVANE.EXE").string()},
                       {{"QUORVANE_CONFIG", config.string()}, {"QUORVANE_HEADLESS_FD", ""}}),
            1);
  std::string text = ReadText(config);
  EXPECT_TRUE(Shows(text, "[company DEMO]\nname = Demo Company\ndata = " +
                              (run.scratch / "home" / "DEMO").string()))
      << text;
  EXPECT_TRUE(Shows(text, "D = " + (run.scratch / "home").string()));
  EXPECT_TRUE(Shows(text, "[users]\n" + platform::LoginName() + " = 9\n"));
  EXPECT_TRUE(fs::is_directory(run.scratch / "home" / "DEMO"));
  // Masking with others_read leaves a bit only if users outside the owner and group could read the
  // file.
  EXPECT_EQ(fs::status(config).permissions() & fs::perms::others_read, fs::perms::none);
}

TEST(SuiteScenario, AProgramNotBuiltCannotBeStarted) {
  Scenario run("not-built", SuitePrograms());
  // A tries QVND, and two Downs and Enter then reach QUTL. The second message shows that the menu
  // still takes keys after a refusal, and the transfer list stays at the start-up's single line.
  ASSERT_EQ(run.Run({"--type", "A{snap refused}{Down}{Down}{Enter}{snap job}"}), 0);
  EXPECT_TRUE(Shows(run.Snap("refused"), "QVND is not built yet."));
  EXPECT_TRUE(Shows(run.Snap("job"), "QUTL is not built yet."));
  EXPECT_EQ(run.Transfers(), "QUORVANE MENU QUORVANE\n");
}

TEST(SuiteScenario, EveryTransferCarriesTheProgramSuffix) {
  // The files themselves carry the suffix X. There is no QVNDX.EXE, so the menu must show QVND as
  // not built, under its name without the suffix.
  Scenario run("suffix", {{"MENUX.EXE", kBin / "MENU.EXE"},
                          {"QSACX.EXE", kBin / "QSAC.EXE"},
                          {"QPSTX.EXE", kProbe}});
  SharedState state;
  FillStartUpDefaults(state);
  state.programSuffix = "X";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before quorun reads it.
  std::ofstream(run.scratch / "state", std::ios::binary) << EncodeSharedState(state);
  ASSERT_EQ(run.Run({"--program", "MENUX", "--state", (run.scratch / "state").string(),
                     "--type", "{snap menu}D{snap qsac} "}),
            0);
  EXPECT_TRUE(Shows(run.Snap("menu"), "A  QVND  Vendor maintenance                         (not built yet)"));
  EXPECT_TRUE(Shows(run.Snap("qsac"), "Started by: QPSTX"));
  EXPECT_EQ(run.Transfers(),
            "MENUX QPSTX MENUX\n"
            "QPSTX QSACX QPSTX\n"
            "QSACX MENUX QSACX\n");
  std::string log = ReadText(run.scratch / "probe.log");
  // Searching backwards from position 0 can match only at the start, so this tests the first log
  // entry. It holds both names of the sender: MENU as the real sender and MENUX as the caller.
  EXPECT_EQ(log.rfind("QPSTX|1|MENU|MENUX|", 0), 0u)
      << "the real sender is the code without the suffix: " << log;
}

TEST(SuiteScenario, MasterMenuOnRequestAndSignOff) {
  Scenario run("master-menu", SuitePrograms());
  SharedState state;
  FillStartUpDefaults(state);
  // This request makes MENU open with the master menu in place of the payables menu. Key 1 then
  // leads to the payables menu, and Esc signs off.
  state.menuRequest = "QHUBLIST";
  state.callerProgram = "QUTL";
  std::ofstream(run.scratch / "state", std::ios::binary) << EncodeSharedState(state);
  ASSERT_EQ(run.Run({"--program", "MENU", "--state", (run.scratch / "state").string(),
                     "--type", "{snap master}1{snap payables}{Esc}{snap end}"}),
            0);
  EXPECT_TRUE(Shows(run.Snap("master"), "1  Accounts payable"));
  EXPECT_TRUE(Shows(run.Snap("master"), "2  Sign off"));
  EXPECT_TRUE(Shows(run.Snap("payables"), "Accounts Payable Menu"));
  // The script still holds "{snap end}" after Esc, so a missing end.txt proves that the program
  // ended without asking for another key.
  EXPECT_FALSE(fs::exists(run.out / "end.txt")) << "Esc ends the suite before another key";
  EXPECT_TRUE(Shows(ReadText(run.out / "screen.txt"), "Signing off."));
}

TEST(SuiteScenario, JobMenuOffersThePostingAndTheAdjustModeAndReturnsToTheMenu) {
  Scenario run("job-menu", SuitePrograms());
  platform::TransferBlock block;
  SharedState state;
  FillStartUpDefaults(state);
  state.callerProgram = "MENU";
  block.sharedState = EncodeSharedState(state);
  // A whole transfer block is written here, where other tests pass the bare shared state, because
  // the real sender is a field of the block and not of the state.
  block.realSender = "MENU";
  std::ofstream(run.scratch / "block", std::ios::binary) << platform::EncodeTransferBlock(block);
  ASSERT_EQ(run.Run({"--program", "QJBM", "--state", (run.scratch / "block").string(),
                     "--type", "{snap jbm}{Esc}"}),
            0);
  EXPECT_TRUE(Shows(run.Snap("jbm"), "1  Post vendor invoices"));
  EXPECT_TRUE(Shows(run.Snap("jbm"), "2  Adjust job purchases"));
  EXPECT_EQ(run.Transfers(), "QJBM MENU QJBM\n");
}

TEST(SuiteScenario, ALoginNotInTheUserTableIsRefused) {
  Scenario run("refused-login", SuitePrograms());
  fs::create_directories(run.data);
  // The table names one other login, so the login running the test is not found in it. The run
  // must stop at the start-up, before the transfer to the menu, which is why the transfer list is
  // empty.
  std::ofstream(run.config) << "[company BOOKS]\nname = Books\ndata = " << run.data.string()
                            << "\n[users]\nsomeone-else = 9\n";
  ASSERT_EQ(run.Run({"--type", "{snap refused}"}), 0);
  std::string screen = run.Snap("refused");
  EXPECT_TRUE(Shows(screen, "User \"" + platform::LoginName() + "\" has no access level")) << screen;
  EXPECT_EQ(run.Transfers(), "");
}

TEST(SuiteScenario, ARefusedLevelNeverSeesTheProgramAndTheRootStartsAfresh) {
  // The probe also takes the place of the root program, so that its log tells how the root was
  // started after the refusal.
  Scenario run("refused-level", {{"XPRC.EXE", kProbe}, {"QUORVANE.EXE", kProbe}});
  ASSERT_EQ(run.Run({"--program", "XPRC", "--level", "5", "--type", "{snap refused} "}), 0);
  std::string refused = run.Snap("refused");
  EXPECT_TRUE(Shows(refused, "User is not authorized to use this routine.")) << refused;
  EXPECT_FALSE(Shows(refused, "XPRC first screen"));
  EXPECT_EQ(run.Transfers(), "XPRC QUORVANE -\n");
  std::string log = ReadText(run.scratch / "probe.log");
  auto root = log.find("QUORVANE|");
  // Must be an ASSERT: substr throws when it is given npos as its start.
  ASSERT_NE(root, std::string::npos) << log;
  // Eleven characters are the length of "QUORVANE|0|", the name and the flag that is 1 in the
  // suffix test, where a block was passed on.
  EXPECT_EQ(log.substr(root, 11), "QUORVANE|0|") << "the root program starts without a block";

  // The other side of the limit: level 5 was refused and level 6 is let in. A second scenario
  // keeps its files apart from those of the first run.
  Scenario allowed("allowed-level", {{"XPRC.EXE", kProbe}});
  ASSERT_EQ(allowed.Run({"--program", "XPRC", "--level", "6", "--type", "{snap first}"}), 0);
  EXPECT_TRUE(Shows(allowed.Snap("first"), "XPRC first screen"));
}

TEST(SuiteScenario, AnUnexpectedRunTimeErrorEndsTheRunWithItsLine) {
  Scenario run("run-time-error", {{"XPRN.EXE", kProbe}});
  EXPECT_NE(run.Run({"--program", "XPRN", "--type", "x"}), 0);
  std::string screen = ReadText(run.out / "screen.txt");
  // A row is 80 columns and a line end, so 25 rows take 25 * 81 = 2025 characters. The message has
  // to be on the screen itself, not in text that may follow it.
  EXPECT_TRUE(Shows(screen.substr(0, 25 * 81), "Error code   53 occured in program")) << screen;
  EXPECT_EQ(run.Transfers(), "") << "the transfer never happened";
}

TEST(SuiteScenario, APollTakesOnlyAKeyMarkedForPolls) {
  Scenario run("polls", {{"XPRP.EXE", kProbe}});
  // Esc is marked for a poll and x is not. The first poll gets Esc, the next two get nothing
  // although x is waiting, and the blocking read then takes x.
  ASSERT_EQ(run.Run({"--program", "XPRP", "--type", "{poll}{Esc}x{snap reads}"}), 0);
  std::string screen = run.Snap("reads");
  EXPECT_EQ(screen.substr(0, screen.find('\n')).find("polls: Esc - -"), 0u) << screen;
  EXPECT_TRUE(Shows(screen, "wait: x"));
}

TEST(SuiteScenario, SavedStateIsTheStartUpStateAtTheGivenLevel) {
  // The directory holds nothing but quorun, so the state for QVND is saved without a QVND program
  // being there.
  Scenario run("save-state");
  fs::path saved = run.scratch / "block";
  ASSERT_EQ(run.Run({"--program", "QVND", "--level", "4", "--save-state", saved.string()}), 0);
  auto block = platform::DecodeTransferBlock(ReadText(saved));
  // Must be an ASSERT, since the block is dereferenced on the lines below.
  ASSERT_TRUE(block);
  SharedState state;
  ASSERT_TRUE(DecodeSharedState(block->sharedState, state));
  EXPECT_EQ(state.passwordLevel, "4");
  EXPECT_EQ(state.companyName, "Demo Company");
  EXPECT_EQ(state.callerProgram, "MENU");
  EXPECT_EQ(block->realSender, "MENU");
  EXPECT_TRUE(fs::is_directory(run.data)) << "a data directory that did not exist gets the demo company";
}
