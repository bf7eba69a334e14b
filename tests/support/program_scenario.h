// Programs run headless through quorun on a company made by the company builder: the
// program directory (quorun and the programs asked for that are built), the shared state
// the program starts with (the accounting date, the printer of the reports form: the screen
// file or LPT1, the page length, and what the test changes), the run in a scratch directory
// that receives SCREEN.REP, and what the run left: the screen report, the printer file, the
// snapshots and the transfers.
//
//   testsupport::ProgramScenario run("qvew-ledger", {"QVEW", "QLED", "MENU"});
//   company::CompanyBuilder(run.DataDir()).FiscalYearsAround("910331")...Build();
//   run.editState = [](SharedState& s) { s.passwordLevel = "5"; };
//   run.Run("QVEW", "ACME{Enter}...");
//   EXPECT_EQ(run.Transfers(), "...");
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lib/frame/shared_state.h"

namespace testsupport {

class ProgramScenario {
 public:
  ProgramScenario(const std::string& name, const std::vector<std::string>& programs);

  std::string DataDir() const { return (scratch_ / "DATA").string(); }
  // Changes to the shared state the program starts with (after the defaults below).
  std::function<void(SharedState&)> editState;
  std::string accountingDate = "910331";
  bool toScreen = true;          // the reports form prints to the screen file, else LPT1
  std::int16_t pageLength = 66;  // with a printer
  // A program that started this one: its code as the real sender and the pair extension it
  // handed on (empty: none).
  std::string realSender, pairTag, pairBytes;

  // Runs the program with the key script; the exit status of quorun.
  int Run(const std::string& program, const std::string& keys);

  std::string ScreenReport() const;
  std::string PrinterFile() const;  // LPT1.PRN of the data directory
  std::string Snap(const std::string& name) const;
  std::string Transfers() const;

 private:
  std::filesystem::path scratch_;
};

}  // namespace testsupport
