// The demo company: the data directory that the start-up creates beside a new suite
// configuration, and that quorun gives a data directory that does not exist yet.
#pragma once

#include <string>

// Creates the demo company's data files in dir (created when missing); false when the
// directory cannot be made. For now the company starts with an empty data directory; the
// company builder fills it with the demo vendors, ledger and system parameters.
bool CreateDemoCompany(const std::string& dir);
