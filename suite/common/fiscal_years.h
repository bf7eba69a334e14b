// What the start-up takes from the company's SYSPARAM for the shared state: the three
// fiscal-year records (lastFiscalYear, thisFiscalYear, nextFiscalYear and periodEndTable),
// the default exchange rate of the currency record, and the division the user starts in:
// the first division record with its first profit centre (currentDivision,
// currentProfitCenter, divisionName, divisionFirstRate, divisionSalesTaxPercent), so that
// entries made before any division is chosen carry a real one.
#pragma once

#include <string>

#include "lib/frame/shared_state.h"

// Reads <dataDirectory>/SYSPARAM.RND. A missing or short file, or a record without its "@",
// leaves those fields empty (zero). Returns false when the file could not be read at all.
bool ReadFiscalYears(const std::string& dataDirectory, SharedState& state);

// The fiscal period 1-36 of a yymmdd date in the state's three years, 0 outside them: the
// lowest period whose end is not before the date, the oldest year winning (as the date
// field reckons it).
int FiscalPeriodOf(const std::string& date, const SharedState& state);
