// The figures of the vendor purchase analysis.
#include "reports/QPAN/analysis_figures.h"

#include <cstdio>

#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "records/record_bytes.h"

namespace {

// Turns an entered period into a fiscal year and period, and purchase records into month and year
// figures, percentage changes and the month of the last purchase. Nothing is kept between calls;
// LastPurchaseText fetches earlier records through its callback. Periods count from 1, so arrays
// are read at period - 1. Two-digit years wrap here within 00 to 99, negatives included: -1 gives
// "99".
std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", ((n % 100) + 100) % 100);
  return text;
}

int Number(const std::string& digits) { return static_cast<int>(Val(digits)); }

}  // namespace

// Subtracting 1 first keeps period 12 in year 1; 13 gives year 2, period 1, and 30 gives year 3,
// period 6. The range is not checked here.
AnalysisYear AnalysisYear::FromPeriod(int enteredPeriod) {
  AnalysisYear year;
  year.index = (enteredPeriod - 1) / 12 + 1;
  year.period = enteredPeriod - 12 * (year.index - 1);
  return year;
}

std::string PreviousYearCode(const std::string& code, int back) {
  return TwoDigits(Number(code) - back);
}

// Rounding comes before adding, so two periods of 10.004 give 20.00, not 20.01.
PeriodFigures FiguresOf(const std::optional<records::PurchaseHistoryRecord>& record, int period) {
  PeriodFigures figures;
  if (!record) return figures;
  for (int p = 1; p <= period; ++p) {
    double amount = RoundAmount(record->periodPurchases[static_cast<std::size_t>(p - 1)], 2);
    figures.yearToDate += amount;
    if (p == period) figures.monthToDate = amount;
  }
  return figures;
}

std::string PercentChange(double t, double l, const std::string& notAvailable) {
  if (l == 0) return notAvailable;
  const auto change = static_cast<float>((t - l) / l * 100);
  // Both limit texts are seven characters wide like the picture. The minus sign takes one place,
  // hence the smaller negative limit.
  if (change > 99999.9f) return ">100000";
  if (change < -9999.9f) return " <10000";
  return PrintUsing("#####.#", {change});
}

// Positions count from 1: the key fills bytes 1 to 8, the record numbers 9 to 10 and 11 to 12.
// Encode must match, as RunReport ranks the encoded strings.
PurchaseListEntry PurchaseListEntry::Decode(const std::string& bytes) {
  return {records::GetDouble(bytes, 1), records::GetInt16(bytes, 9), records::GetInt16(bytes, 11)};
}

std::string PurchaseListEntry::Encode() const {
  std::string bytes(12, '\0');
  records::PutDouble(bytes, 1, sortKey);
  records::PutInt16(bytes, 9, vendorRecord);
  records::PutInt16(bytes, 11, purchaseRecord);
  return bytes;
}

// Negative amounts count as purchases too, while 0.004 rounds to 0 and is passed over.
int LastPurchasePeriod(const std::optional<records::PurchaseHistoryRecord>& record, int last) {
  if (!record) return 0;
  for (int p = last; p >= 1; --p)
    if (RoundAmount(record->periodPurchases[static_cast<std::size_t>(p - 1)], 2) != 0) return p;
  return 0;
}

std::string LastPurchaseText(
    const AnalysisYear& year, const records::FiscalYears& fiscal,
    const std::optional<records::PurchaseHistoryRecord>& reportRecord,
    const std::function<std::optional<records::PurchaseHistoryRecord>(int year)>& readEarlier,
    const std::vector<std::string>& shortMonths, const std::string& priorText) {
  int used = year.index;
  int yy = Number(fiscal.years[static_cast<std::size_t>(year.index)].periodEndDates[0].substr(0, 2));
  int last = LastPurchasePeriod(reportRecord, year.period);
  // Back one year, then (from the next fiscal year) one more, while nothing is found.
  for (int back = 1; last == 0 && back <= year.index - 1 && back <= 2; ++back) {
    std::optional<records::PurchaseHistoryRecord> earlier = readEarlier(year.index - back);
    // A missing record ends the search before yy is lowered, so the prior text names the last year
    // whose record was read.
    if (!earlier) break;
    last = LastPurchasePeriod(earlier, 12);
    used = year.index - back;
    --yy;
  }
  if (last == 0) return priorText + TwoDigits(yy);
  // The date comes from the year where the purchase was found: period 3 ending "910331" gives "Mar
  // 91".
  const std::string& end =
      fiscal.years[static_cast<std::size_t>(used)].periodEndDates[static_cast<std::size_t>(last - 1)];
  const int month = Number(end.substr(2, 2));
  const bool named = month >= 1 && static_cast<std::size_t>(month) < shortMonths.size();
  return (named ? shortMonths[static_cast<std::size_t>(month)] : std::string()) + " " +
         end.substr(0, 2);
}
