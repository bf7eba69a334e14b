// VendorRangeFields: the start and stop vendor questions of the report programs. The codes
// are looked up in the sorted vendor index APINDEX alone (file 2, with APVEND as file 4 for
// the names); the overflow APOVER is never seen. A blank start is the first live vendor of
// the index, a blank stop the last one not below the start; when the index holds none, the
// range is empty (nothing is printed). A deleted vendor, or a stop below the start, beeps
// and is asked again. F10 sets reportCancelled.
//
//   VendorQuestion start{.row = 10, .answerColumn = state.answerColumns[8], .boxRow = 20,
//                        .hint = ..., .answer = "Start with vendor '", ...};
//   StartVendorField(state, start);
#pragma once

#include <string>

#include "lib/frame/data_files.h"
#include "lib/frame/program_frame.h"
#include "reports/frame/report_state.h"

struct VendorQuestion {
  int row = 0;
  int answerColumn = 0;
  int boxRow = 20;          // the description box
  std::string hint;         // "Clear any entry, press <enter> for the first vendor on file."
  std::string answer;       // "Start with vendor '" (followed by the code and "'.")
  std::string codeHeading, descHeading, searchPrompt;  // the browse window
  // The vendor record's code must equal its index key (QDSC, QPAN, QLBL, QAGE's start).
  bool codeMustMatchKey = false;
  // The files looked in: the vendor index and file, or (the payroll check register) the
  // employee index PREMPINX and file PREMPMAS; a record's code is its first 6 characters,
  // its description the 30 after them. indexEntryCount of the state is the index's count.
  int indexFile = kVendorIndexFile, masterFile = kVendorFile;
  std::string callerType = "AP";
  // The stop code may not lie below the start code (all but the check register).
  bool stopNotBelowStart = true;
  // The code the start question offers (QLED: the vendor the vendor inquiry handed over).
  std::string offeredCode;
};

void StartVendorField(ReportState& state, const VendorQuestion& question);
void StopVendorField(ReportState& state, const VendorQuestion& question);

// The MESS numbers of a program's texts for its two vendor questions.
struct VendorQuestionMessages {
  int startHint, stopHint, startAnswer, stopAnswer, codeHeading, descHeading, searchPrompt;
};
struct VendorQuestionPlace {
  int row, answerColumn, boxRow;
  bool codeMustMatchKey;
};

// The start (start true) or the stop vendor question with the program's texts.
void AskRangeVendor(ReportState& state, const ProgramFrame& frame,
                    const VendorQuestionMessages& texts, bool start,
                    const VendorQuestionPlace& place);
