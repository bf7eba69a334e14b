// The fiscal period of a date: the three fiscal years of the shared state (lastFiscalYear,
// thisFiscalYear, nextFiscalYear, each "@" and 12 period end dates yymmdd) number their
// periods 1-12, 13-24 and 25-36.
//
//   FiscalPeriodOf("920115")   // 13 when this year's period 1 ends on or after 920115
#pragma once

#include <string>

// The period of a yymmdd date: the lowest period whose end date is not before it, in the
// oldest year that has one; 0 when no year does. Empty year texts are skipped.
int FiscalPeriodOf(const std::string& yymmdd);

// True when a date in `period` lies inside the three fiscal years: a period number above 0,
// and a date of the first period of the earliest year present must lie in that period's own
// month (a date before the first fiscal month is outside).
bool InsideFiscalYears(const std::string& yymmdd, int period);
