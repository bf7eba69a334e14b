// The figures of the vendor purchase analysis: which fiscal year and period a report date
// falls in and which purchase files that names, a vendor's month-to-date and year-to-date
// purchases, the percentage change against last year, the vendor list entry the ranking
// sorts, and the month of the vendor's last purchase, looked for back over the years.
//
//   AnalysisYear year = AnalysisYear::FromPeriod(14);   // this fiscal year, period 2
//   PercentChange(150, 100, "   N.A.")                  // "   50.0"
//   PreviousYearCode("91", 2)                           // "89"
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/ledger_records.h"
#include "records/parameter_reading.h"
#include "records/vendor_records.h"

// The report year: period 1-12 of the fiscal periods 1-36 is the last fiscal year, 13-24
// this one, 25-36 the next.
struct AnalysisYear {
  int index = 0;   // 1 last, 2 this, 3 next fiscal year
  int period = 0;  // the report period within the year, 1-12

  static AnalysisYear FromPeriod(int enteredPeriod);
  // Last year's figures exist for this and the next fiscal year only.
  bool HasYearBefore() const { return index > 1; }
};

// The code of the year back years before the one of code: two digits.
std::string PreviousYearCode(const std::string& code, int back);

// Month-to-date (period p) and year-to-date (periods 1 to p) of a purchase record, each
// period rounded to 2 places; both 0 without a record.
struct PeriodFigures {
  double monthToDate = 0, yearToDate = 0;
};
PeriodFigures FiguresOf(const std::optional<records::PurchaseHistoryRecord>& record, int period);

// The change of t against l in per cent, single precision: "   N.A." text when l is 0,
// ">100000" above 99999.9, " <10000" below -9999.9, else "#####.#".
std::string PercentChange(double t, double l, const std::string& notAvailable);

// One entry of the vendor list (12 bytes): the sort key, the vendor's APVEND record and its
// record in the report year's purchase file (0: none).
struct PurchaseListEntry {
  double sortKey = 0;
  std::int16_t vendorRecord = 0, purchaseRecord = 0;

  static PurchaseListEntry Decode(const std::string& bytes);
  std::string Encode() const;
};

// The highest period 1 to last with purchases (a rounded amount not 0); 0 when none.
int LastPurchasePeriod(const std::optional<records::PurchaseHistoryRecord>& record, int last);

// The month of the vendor's last purchase up to the report period, "Mar 91", looked for in
// the report year, then (when none there) the year before and, for a report in the next
// fiscal year, the year before that; "Prior " + the first-period year of the last year
// looked at when there is none. readEarlier(y) gives the vendor's record in fiscal year y's
// file, nothing when the vendor has none there or the file is empty.
std::string LastPurchaseText(
    const AnalysisYear& year, const records::FiscalYears& fiscal,
    const std::optional<records::PurchaseHistoryRecord>& reportRecord,
    const std::function<std::optional<records::PurchaseHistoryRecord>(int year)>& readEarlier,
    const std::vector<std::string>& shortMonths, const std::string& priorText);
