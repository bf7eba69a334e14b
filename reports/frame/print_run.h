// ReportPrintRun: the print run of a report program after "Y" at the confirmation. The
// start: page and line counters cleared, the spool start, SPREADY with its ready prompt on
// the print prompt row, condensed print for wide reports, the progress text and the Esc
// hint. The end: the last page filled, condensed print off, the spool end.
//
//   ReportPrintRun(state, texts, 20, [&] { FirstHead(); WalkVendors(); PrintTotals(); });
//
// The cancel key: PollCancel looks once at the keyboard without waiting; Esc prints the
// cancel text from column 52 as a line of its own and counts it; any other key is dropped.
#pragma once

#include <functional>
#include <string>

#include "reports/frame/report_state.h"

struct PrintRunChoices {
  bool condensed = true;  // condensedOn/Off around the report when wideReportsCondensed
  bool fillLastPage = true;
};

void BeginReportPrint(ReportState& state, const ReportTexts& texts, int promptRow,
                      const PrintRunChoices& choices = {});
void EndReportPrint(ReportState& state, const PrintRunChoices& choices = {});
void ReportPrintRun(ReportState& state, const ReportTexts& texts, int promptRow,
                    const std::function<void()>& body, const PrintRunChoices& choices = {});

// The vendor's code inside the brackets of the progress text.
void ShowProgressCode(const ReportState& state, int row, const std::string& code);
bool PollCancel(ReportState& state, const std::string& cancelText, int column = 52);
