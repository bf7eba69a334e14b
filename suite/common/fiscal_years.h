// The company's fiscal calendar as the start-up hands it on: the three fiscal-year records
// of SYSPARAM (73-byte records; record 3 last year, 4 this year, 5 next year, each "@" plus
// twelve yymmdd period-end dates at positions 2-73) and the exchange rate of record 6
// (a single at positions 32-35 when its byte 1 is "@").
#pragma once

#include <string>

#include "lib/frame/shared_state.h"

// Fills lastFiscalYear, thisFiscalYear, nextFiscalYear, periodEndTable and exchangeRate
// from <dataDirectory>/SYSPARAM.RND. A missing or short file, or a record without its "@",
// leaves those fields empty (zero). Returns false when the file could not be read at all.
bool ReadFiscalYears(const std::string& dataDirectory, SharedState& state);

// The fiscal period 1-36 of a yymmdd date in the state's three years, 0 outside them: the
// lowest period whose end is not before the date, the oldest year winning (as the date
// field reckons it).
int FiscalPeriodOf(const std::string& date, const SharedState& state);
