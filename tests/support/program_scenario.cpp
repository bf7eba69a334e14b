// Running programs headless for the scenario tests.
#include "tests/support/program_scenario.h"

#include <fstream>

#include "lib/print/form_printer_table.h"
#include "lib/print/printer_catalog.h"
#include "platform/transfer/transfer_block.h"
#include "tests/support/program_dir.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

const fs::path kBin = QUORVANE_PROGRAM_DIR;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

// A code whose program has not been built is left out without an error; quorun itself is required.
ProgramScenario::ProgramScenario(const std::string& name, const std::vector<std::string>& codes)
    : scratch_(Scratch(name)) {
  std::vector<std::pair<std::string, fs::path>> programs = {{"quorun", kBin / "quorun"}};
  for (const std::string& code : codes)
    if (fs::exists(kBin / (code + ".EXE"))) programs.emplace_back(code + ".EXE", kBin / (code + ".EXE"));
  MakeProgramDir(scratch_ / "bin", programs);
}

// Runs quorun twice: first to save the start-up's state to a file, then to start the program from
// that state after the scenario's changes, typing the keys. The result is the second run's status,
// the first run's if that failed, or -1 if the saved state cannot be decoded.
int ProgramScenario::Run(const std::string& program, const std::string& keys) {
  const std::string quorun = (scratch_ / "bin" / "quorun").string();
  const std::string stateFile = (scratch_ / "state.blk").string();
  const std::map<std::string, std::string> env = {
      {"QUORVANE_CONFIG", (scratch_ / "quorvane.cfg").string()}};
  int saved = RunProgram(
      {quorun, "--data", DataDir(), "--program", program, "--save-state", stateFile}, env);
  if (saved != 0) return saved;
  auto block = platform::DecodeTransferBlock(ReadText(stateFile));
  if (!block) return -1;
  SharedState state;
  if (!DecodeSharedState(block->sharedState, state)) return -1;
  state.accountingDate = accountingDate;
  state.reportToScreen = 0;
  state.wideReportsCondensed = 0;
  state.pageLength = pageLength;
  WriteFormSlot(state.formPrinterTable, 1, {toScreen ? kPrintToScreen : 0, 1});
  // Called after the settings above, so a scenario can override them. The sender and pair fields
  // belong to the block around the state and are set separately.
  if (editState) editState(state);
  if (!realSender.empty()) block->realSender = realSender;
  if (!pairTag.empty()) {
    block->pairTag = pairTag;
    block->pairBytes = pairBytes;
  }
  // The state was decoded into a copy, so the changes reach the program only by being encoded back
  // into the block.
  block->sharedState = EncodeSharedState(state);
  WriteBytes(stateFile, platform::EncodeTransferBlock(*block));

  fs::path previous = fs::current_path();
  // The child inherits the current directory. It is a setting of the whole test process, so it is
  // put back after the run.
  fs::current_path(scratch_);  // SCREEN.REP is written in the current directory
  int status = RunProgram({quorun, "--data", DataDir(), "--program", program,
                                        "--state", stateFile, "--out", (scratch_ / "out").string(),
                                        "--type", keys},
                                       env);
  fs::current_path(previous);
  return status;
}

// These readers give an empty string when the program wrote no such file. The screen report,
// snapshots and transfers lie in the scratch directory, the printer file in the data directory.
std::string ProgramScenario::ScreenReport() const { return ReadText(scratch_ / "SCREEN.REP"); }
std::string ProgramScenario::PrinterFile() const {
  return ReadText(fs::path(DataDir()) / "LPT1.PRN");
}
std::string ProgramScenario::Snap(const std::string& name) const {
  return ReadText(scratch_ / "out" / (name + ".txt"));
}
std::string ProgramScenario::Transfers() const {
  return ReadText(scratch_ / "out" / "transfers.txt");
}

}  // namespace testsupport
