// The report-date and currency questions of the report programs, and the currency filter.
//
//   ReportDateField(state, 8, state.answerColumns[4], "The report date is ", 1);
//   CurrencyChoiceField(state, 9, col, {.prompt = "Print [U]S funds, [C]anadian, or [B]ritish",
//                                       .hint = ..., .all = ..., .letters = {...}});
#pragma once

#include <array>
#include <string>

#include "reports/frame/report_state.h"

// SPDATE at (row, col) from startDate, exit keys allowed; checkMode as SPDATE's (1: only a
// date inside the three fiscal years). F10 sets reportCancelled; otherwise reportDate is the
// date and the row shows answer + the date in display order + ".".
void ReportDateField(ReportState& state, int row, int col, const std::string& answer,
                     int checkMode, const std::string& startDate);

// The prompt on row, then a one-letter field at col from start that must be one of the
// prompt's "[x]" options (any other letter beeps and is asked again); false after F10, which
// sets reportCancelled.
bool BracketOptionField(ReportState& state, int row, int col, const std::string& prompt,
                        const std::string& start, std::string& answer);

struct CurrencyQuestion {
  std::string prompt;  // its "[x]" options are the letters accepted
  std::string hint;    // "Clear any entry, press <enter> for all currencies."
  std::string all;     // shown for a blank answer
  std::array<std::string, 3> letters;  // shown for the first, second and third option
};

// A one-character field that starts empty: blank gives currencyChoice "><", an option letter
// that letter; any other letter beeps and is asked again. F10 sets reportCancelled.
void CurrencyChoiceField(ReportState& state, int row, int col, const CurrencyQuestion& question);

// The vendor passes when every currency is chosen or its currencyCode is the one chosen.
bool MatchCurrencyChoice(const ReportState& state, const std::string& currencyCode);
