// Where the report channel's output lands on this machine: the screen-report file that REPO
// shows, and the directory of the printer files of ports without a port table entry.
#pragma once

#include <string>

inline constexpr const char* kScreenReportFile = "SCREEN.REP";

// The data directory (dataDrive, dataDirectory) as a path; "" for the current directory.
std::string DefaultPortDirectory();
// Opens printerPort for output as the report channel; the port test of the port choice
// and the test page use the short serial settings.
bool OpenPrinterPort(bool forTest);
