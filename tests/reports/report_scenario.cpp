// Running the report programs headless for the scenario tests.
#include "tests/reports/report_scenario.h"

#include "tests/support/program_dir.h"

namespace fs = std::filesystem;

ReportScenario::ReportScenario(const std::string& name)
    : ProgramScenario(name, {"QAGE", "QLST", "QLBL", "QDSC", "QPAN", "QANN", "QLED", "QVEW", "QFRM",
                             "QREG", "REPO", "MENU", "QVND", "QPYM", "QPYC"}) {}

std::string Golden(const std::string& name, const std::string& actual) {
  // The path starts at the source tree, not at the current directory, so the same golden file is
  // compared, or rewritten on an update, wherever the test is started.
  return testsupport::Golden(fs::path(QUORVANE_SOURCE_DIR) / "tests" / "reports" / "golden" / name,
                             actual);
}
