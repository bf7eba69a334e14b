// Running the report programs headless for the scenario tests.
#include "tests/reports/report_scenario.h"

#include <cstdlib>
#include <fstream>

#include "tests/support/program_dir.h"

namespace fs = std::filesystem;

ReportScenario::ReportScenario(const std::string& name)
    : ProgramScenario(name, {"QAGE", "QLST", "QLBL", "QLED", "QVEW", "REPO", "MENU", "QVND"}) {}

std::string Golden(const std::string& name, const std::string& actual) {
  fs::path path = fs::path(QUORVANE_SOURCE_DIR) / "tests" / "reports" / "golden" / name;
  if (std::getenv("QUORVANE_UPDATE_GOLDEN") != nullptr) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
    return actual;
  }
  return testsupport::ReadText(path);
}
