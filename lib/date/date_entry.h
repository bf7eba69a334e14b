// SPDATE: the date field of the whole module. It edits a yymmdd date in the user's display
// order (dateOrder "2" month-day-year, "3" day-month-year, else year-month-day) as three
// 2-digit groups separated by ".", validates it as a date of 1911 to 1999, optionally checks
// that it falls inside the three fiscal years, and offers the month calendar on F5.
//
//   std::string key, date = Shared().accountingDate;
//   SPDATE(10, 30, 1, 1, key, date);   // key "" for Enter; Shared().enteredPeriod set
//
// checkMode: -3 calendar only; -2 an empty date is allowed (it comes back as the pattern,
// "yymmdd") and no fiscal check; 0 no fiscal check; any other value the fiscal check.
// allowExitKeys non-zero lets the navigation and function keys end the field (once the date
// validates); exitKey returns the key, "" for Enter, keyF10 for Esc. The user stays in the
// field until the date validates; enteredPeriod gets the accepted date's fiscal period
// (1-36, 0 outside the three years).
#pragma once

#include <string>

void SPDATE(int row, int col, int allowExitKeys, int checkMode, std::string& exitKey,
            std::string& date);
