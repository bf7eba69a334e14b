// The start-up of a report program after the entry sequence: the vendor counts, and the
// options screen drawn from the program's DSPC section (n lines of a prompt and a flag; a
// flag "+" adds an empty row after the prompt).
//
//   OpenVendorIndex(); OpenVendorFile();
//   ReadVendorCounts(state);
//   DrawReportOptions(state, frame.Block(), frame.Message(1));
#pragma once

#include "lib/frame/message_block.h"
#include "lib/frame/program_frame.h"
#include "reports/frame/report_state.h"

// indexEntryCount from record 1 of APINDEX (file 2), activeVendors from record 1 of APVEND
// (file 4); each 0 when its file is empty.
void ReadVendorCounts(ReportState& state);
// Clears the screen, hides the cursor, builds the prompts from DSPC and draws them with SPSPEC.
void DrawReportOptions(ReportState& state, const MessageBlock& block, const std::string& title);

// The MESS numbers of a program's texts of the print run and the exit (0: none).
struct ReportTextMessages {
  int title, progress, escHint, cancel, pagePicture, toScreen, toMenu;
};
ReportTexts ReadReportTexts(const ProgramFrame& frame, const ReportTextMessages& messages);

// The start-up of the report programs once their files are open: the screen cleared and
// the cursor hidden, the vendor counts, the options screen; an empty vendor file (no
// active vendor) shows emptyMessage on row 24 and leaves for the menu.
void StartReportOptions(ProgramFrame& frame, ReportState& state, const ReportTexts& texts,
                        const std::string& emptyMessage);
