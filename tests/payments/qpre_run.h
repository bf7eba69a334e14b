// QPRE run headless through quorun: the program directory of the posting scenarios with
// QPRE in it.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/posting/qpst_scenario.h"

inline std::vector<std::pair<std::string, std::filesystem::path>> QpreProgram() {
  return {{"QPRE.EXE", std::filesystem::path(QUORVANE_PROGRAM_DIR) / "QPRE.EXE"}};
}
