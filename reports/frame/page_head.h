// ReportPageHead: the common page head of the report programs: the page break (SPTOF), the
// company with the page number at column 125, an empty line for QDSC and QPAN, the title
// and the long report date centred over 132 columns, an empty line, the program's heading
// lines, 132 "-" and an empty line. lineCount becomes the number of lines the head printed.
//
//   ReportPageHead(state, texts, {head1, head2});   // QLST: 8 lines
#pragma once

#include <string>
#include <vector>

#include "reports/frame/report_state.h"

void ReportPageHead(ReportState& state, const ReportTexts& texts,
                    const std::vector<std::string>& headingLines, bool blankLineFirst = false);

// The company from column 1 and the page number at column 125 ("Page ###"), line end.
void PrintCompanyAndPage(ReportState& state, const std::string& pagePicture);
