// The aging of one item by days and by calendar month.
#include "reports/aging/item_aging.h"

#include <cstdint>
#include <cstdio>

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"

namespace {

namespace type = records::entry_type;

// Items that have a date to age from; every other item is current.
bool HasAge(const records::LedgerEntry& lead) {
  if (lead.entryType == type::kInvoice) return true;
  return lead.invoiceNumber == records::kDebitNoteInvoice &&
         (lead.entryType == type::kDebitAdjustment || lead.entryType == type::kOverPayment ||
          lead.entryType == type::kDeposit);
}

int Part(const std::string& yymmdd, int at) {
  return static_cast<int>(Val(yymmdd.substr(at, 2)));
}

std::string Yymmdd(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d", year % 100, month, day);
  return text;
}

int DaysBetween(const std::string& from, const std::string& to) {
  std::int16_t days = 0;
  SPDAYS(from, to, days, 0);
  return days;
}

int AgeInDays(const AgingOptions& o, const records::LedgerEntry& lead) {
  if (!HasAge(lead)) return 0;
  int days = DaysBetween(lead.entryDate, o.reportDate);
  if (o.agingBasis != "D") return days;
  if (lead.netDays > 0) return days - lead.netDays;
  if (lead.dueDayOfMonth != 0) {
    int year = Part(lead.entryDate, 0), month = Part(lead.entryDate, 2) + 1;
    if (month > 12) {
      month = 1;
      ++year;
    }
    return DaysBetween(Yymmdd(year, month, lead.dueDayOfMonth), o.reportDate);
  }
  return days;
}

}  // namespace

AgingColumn AgeItemByDays(const AgingOptions& o, const records::LedgerEntry& lead) {
  int age = AgeInDays(o, lead);
  bool byDate = o.agingBasis != "D";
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
  m.year1 = m.month1 >= m.reportMonth ? m.reportYear - 1 : m.reportYear;
  m.month2 = back(m.month1);
  m.year2 = m.month2 >= m.reportMonth ? m.reportYear - 1 : m.reportYear;
  m.month3 = back(m.month2);
  return m;
}

AgingColumn AgeItemByMonth(const AgingOptions& o, const records::LedgerEntry& lead) {
  if (!HasAge(lead)) return AgingColumn::kCurrent;
  int year = Part(lead.entryDate, 0), month = Part(lead.entryDate, 2);
  int day = Part(lead.entryDate, 4);
  if (o.agingBasis == "D" && lead.netDays > 0) {
    for (int i = 0; i < lead.netDays; ++i) {
      if (++day > GetDaysInMonth(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month))) {
        day = 1;
        if (++month > 12) {
          month = 1;
          ++year;
        }
      }
    }
  } else if (o.agingBasis == "D" && lead.dueDayOfMonth != 0) {
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  AgingMonths m = MonthsBack(o.reportDate);
  if (year > m.reportYear || (year == m.reportYear && month >= m.reportMonth))
    return AgingColumn::kCurrent;
  if (year == m.year1 && month == m.month1) return AgingColumn::kAged1;
  if (year == m.year2 && month == m.month2) return AgingColumn::kAged2;
  return AgingColumn::kAged3;
}
