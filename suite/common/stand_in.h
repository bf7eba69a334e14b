// The suite's programs outside the payables module that the module starts (REPO, QSAC,
// QJBM, QPYC, QPYM) stand in here as small programs: each shows what it is and who started
// it, and transfers back to the payables menu on a key.
#pragma once

#include <string>
#include <vector>

// Runs a stand-in: code and title, then any lines of its own (what it received).
[[noreturn]] void RunStandIn(const std::string& code, const std::string& title,
                             const std::vector<std::string>& lines = {});
