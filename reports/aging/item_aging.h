// AgeItemByDays and AgeItemByMonth: the aging column of one open item, from its lead entry
// (date, terms, type) and the report's options.
//
// By days: an invoice, or a " DEBIT" entry of type 3, 6 or 7, is as old as the days from its
// date (basis "I") or from its due date (basis "D": date + netDays, or the dueDayOfMonth of
// the next month) to the report date; any other item is 0 days old. Basis "I" puts more than
// thirdAging days into the fourth column, more than secondAging into the third, more than
// firstAging into the second; basis "D" shifts the limits to 0, firstAging, secondAging.
//
// By calendar month: the month of the item's date (basis "D": of its due date) against the
// report month: that month and later current, one month back the second column, two back
// the third, everything older the fourth.
//
//   AgingColumn column = AgeItemByDays(options, leadEntry);
//   AddToColumn(vendorTotals, column, item.amount);
#pragma once

#include <string>

#include "records/ledger_records.h"
#include "reports/aging/aging_types.h"

AgingColumn AgeItemByDays(const AgingOptions& options, const records::LedgerEntry& lead);
AgingColumn AgeItemByMonth(const AgingOptions& options, const records::LedgerEntry& lead);

// An item that has a date and terms to age by: an invoice, or a " DEBIT" entry of type 3
// (debit adjustment), 6 (overpayment) or 7 (deposit). Every other item is current.
bool ItemHasTerms(const records::LedgerEntry& lead);

// A date as two-digit year (counted on past 99), month and day, stepped a day at a time.
struct CalendarDay {
  int year = 0, month = 0, day = 0;
  static CalendarDay Of(const std::string& yymmdd);
  // n days later: past the month's length the day becomes 1 and the month advances, past
  // December to January of the next year.
  void AdvanceDays(int n);
  // The first of the next month (December rolls over to January of the next year).
  void NextMonth();
};

// The report month and the months 1 to 3 back (month 1-12, two-digit year), for the
// heading of the month method and for the aging.
struct AgingMonths {
  int reportMonth = 0, reportYear = 0;
  int month1 = 0, year1 = 0, month2 = 0, year2 = 0, month3 = 0;
};
AgingMonths MonthsBack(const std::string& reportDate);
