// The start-up of a report program after the entry sequence: the vendor counts, and the
// options screen drawn from the program's DSPC section (n lines of a prompt and a flag; a
// flag "+" adds an empty row after the prompt).
//
//   OpenVendorIndex(); OpenVendorFile();
//   ReadVendorCounts(state);
//   DrawReportOptions(state, frame.Block(), frame.Message(1));
#pragma once

#include "lib/frame/message_block.h"
#include "reports/frame/report_state.h"

// indexEntryCount from record 1 of APINDEX (file 2), activeVendors from record 1 of APVEND
// (file 4); each 0 when its file is empty.
void ReadVendorCounts(ReportState& state);
// Clears the screen, hides the cursor, builds the prompts from DSPC and draws them with SPSPEC.
void DrawReportOptions(ReportState& state, const MessageBlock& block, const std::string& title);
