// Report programs run headless through quorun on a company made by the company builder:
// the program directory (quorun, the report programs, REPO, MENU, QVND), the shared state a
// report starts with (the accounting date, the printer of the reports form: the screen
// file or LPT1, the page length), the run in a scratch directory that receives SCREEN.REP,
// and what the run left: the screen report, the printer file, the snapshots and transfers.
//
//   ReportScenario run("qage-days");
//   company::CompanyBuilder(run.DataDir()).FiscalYearsAround("910331")...Build();
//   run.Run("QAGE", "{Enter}...Y");
//   EXPECT_EQ(run.ScreenReport(), Golden("QAGE-days.rep"));
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "lib/frame/shared_state.h"

class ReportScenario {
 public:
  explicit ReportScenario(const std::string& name);

  std::string DataDir() const { return (scratch_ / "DATA").string(); }
  // Changes to the shared state the program starts with (after the defaults below).
  std::function<void(SharedState&)> editState;
  std::string accountingDate = "910331";
  bool toScreen = true;          // the reports form prints to the screen file, else LPT1
  std::int16_t pageLength = 66;  // with a printer

  // Runs the program with the key script; the exit status of quorun.
  int Run(const std::string& program, const std::string& keys);

  std::string ScreenReport() const;
  std::string PrinterFile() const;  // LPT1.PRN of the data directory
  std::string Snap(const std::string& name) const;
  std::string Transfers() const;

 private:
  std::filesystem::path scratch_;
};

// The expected report tests/reports/golden/name; with QUORVANE_UPDATE_GOLDEN set in the
// environment the actual text is written there instead and returned.
std::string Golden(const std::string& name, const std::string& actual);
