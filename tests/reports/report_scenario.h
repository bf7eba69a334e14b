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

#include <string>

#include "tests/support/program_scenario.h"

class ReportScenario : public testsupport::ProgramScenario {
 public:
  explicit ReportScenario(const std::string& name);
};

// The expected report tests/reports/golden/name; with QUORVANE_UPDATE_GOLDEN set in the
// environment the actual text is written there instead and returned.
std::string Golden(const std::string& name, const std::string& actual);
