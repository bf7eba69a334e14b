// The aging of one item by days and by calendar month.
#include "reports/aging/item_aging.h"

#include <cstdint>
#include <cstdio>

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"

namespace {

namespace type = records::entry_type;

// Puts an open item into one of four columns, either by its age in days against three limits or by
// its month against the report month. Dates arrive as yymmdd text and become a CalendarDay where a
// due date must be stepped. Both methods use netDays before dueDayOfMonth, and take the entry date
// as the due date when neither is set.
int Part(const std::string& yymmdd, int at) {
  return static_cast<int>(Val(yymmdd.substr(at, 2)));
}

std::string Yymmdd(int year, int month, int day) {
  char text[36];  // room for three ints of any value: the compiler sees no truncation
  // CalendarDay lets the year run past 99, so year 100 is written as "00".
  std::snprintf(text, sizeof text, "%02d%02d%02d", year % 100, month, day);
  return text;
}

int DaysBetween(const std::string& from, const std::string& to) {
  std::int16_t days = 0;
  SPDAYS(from, to, days, 0);
  return days;
}

int AgeInDays(const AgingOptions& o, const records::LedgerEntry& lead) {
  if (!ItemHasTerms(lead)) return 0;
  int days = DaysBetween(lead.entryDate, o.reportDate);
  if (o.agingBasis != "D") return days;
  // An invoice 45 days old with netDays 30 is 15 days past due.
  if (lead.netDays > 0) return days - lead.netDays;
  if (lead.dueDayOfMonth != 0) {
    CalendarDay due = CalendarDay::Of(lead.entryDate);
    due.NextMonth();
    // Only year and month come from the stepped date, the day from the terms: an entry of 911215
    // due on day 10 gives 920110.
    return DaysBetween(Yymmdd(due.year, due.month, lead.dueDayOfMonth), o.reportDate);
  }
  return days;
}

}  // namespace

bool ItemHasTerms(const records::LedgerEntry& lead) {
  if (lead.entryType == type::kInvoice) return true;
  return lead.invoiceNumber == records::kDebitNoteInvoice &&
         (lead.entryType == type::kDebitAdjustment || lead.entryType == type::kOverPayment ||
          lead.entryType == type::kDeposit);
}

CalendarDay CalendarDay::Of(const std::string& yymmdd) {
  return {Part(yymmdd, 0), Part(yymmdd, 2), Part(yymmdd, 4)};
}

void CalendarDay::NextMonth() {
  day = 1;
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

void CalendarDay::AdvanceDays(int n) {
  // Three days from 910130 pass 31 January and 1 February and end at 910202.
  for (int i = 0; i < n; ++i)
    if (++day > GetDaysInMonth(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month)))
      NextMonth();
}

AgingColumn AgeItemByDays(const AgingOptions& o, const records::LedgerEntry& lead) {
  int age = AgeInDays(o, lead);
  bool byDate = o.agingBasis != "D";
  // With limits 30, 60 and 90, an age of 45 is kAged1 by entry date but kAged2 by due date, where
  // the limits are 0, 30 and 60. An age equal to a limit stays in the younger column.
  int t1 = byDate ? o.firstAging : 0;
  int t2 = byDate ? o.secondAging : o.firstAging;
  int t3 = byDate ? o.thirdAging : o.secondAging;
  if (age > t3) return AgingColumn::kAged3;
  if (age > t2) return AgingColumn::kAged2;
  if (age > t1) return AgingColumn::kAged1;
  return AgingColumn::kCurrent;
}

AgingMonths MonthsBack(const std::string& reportDate) {
  AgingMonths m;
  m.reportMonth = Part(reportDate, 2);
  m.reportYear = Part(reportDate, 0);
  auto back = [](int month) { return month - 1 == 0 ? 12 : month - 1; };
  m.month1 = back(m.reportMonth);
  // A month number that did not go down lies in the year before: for report month 9102, month1 is
  // 1 of 91 and month2 is 12 of 90.
  m.year1 = m.month1 >= m.reportMonth ? m.reportYear - 1 : m.reportYear;
  m.month2 = back(m.month1);
  m.year2 = m.month2 >= m.reportMonth ? m.reportYear - 1 : m.reportYear;
  m.month3 = back(m.month2);
  return m;
}

AgingColumn AgeItemByMonth(const AgingOptions& o, const records::LedgerEntry& lead) {
  if (!ItemHasTerms(lead)) return AgingColumn::kCurrent;
  CalendarDay item = CalendarDay::Of(lead.entryDate);
  if (o.agingBasis == "D" && lead.netDays > 0)
    item.AdvanceDays(lead.netDays);
  else if (o.agingBasis == "D" && lead.dueDayOfMonth != 0)
    item.NextMonth();
  const int year = item.year, month = item.month;
  AgingMonths m = MonthsBack(o.reportDate);
  if (year > m.reportYear || (year == m.reportYear && month >= m.reportMonth))
    return AgingColumn::kCurrent;
  if (year == m.year1 && month == m.month1) return AgingColumn::kAged1;
  if (year == m.year2 && month == m.month2) return AgingColumn::kAged2;
  // Later months and the two before the report month have returned above, so only older ones get
  // here.
  return AgingColumn::kAged3;
}
