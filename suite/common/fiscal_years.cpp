// Reading the fiscal-year records of SYSPARAM (see fiscal_years.h).
#include "suite/common/fiscal_years.h"

#include <fstream>
#include <iterator>

#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"
#include "records/system_parameters.h"

namespace {

using records::kSystemParameterRecordLength;

// Cuts record number out of the file. Records count from 1, so record 3 starts two record lengths
// in. A file that ends before the record is complete gives "", which is what the callers below
// test for.
std::string Record(const std::string& file, int number) {
  std::size_t start = (number - 1) * kSystemParameterRecordLength;
  if (file.size() < start + kSystemParameterRecordLength) return "";
  return file.substr(start, kSystemParameterRecordLength);
}

// Fills rows 1 to 3 and columns 1 to 12 of periodEndTable; row and column 0 are not touched, while
// the decoded dates count from 0. A year that is not set up is written as empty strings, so
// nothing that stood there before survives.
void TakeFiscalYears(const std::string& file, SharedState& state) {
  std::string* years[] = {&state.lastFiscalYear, &state.thisFiscalYear, &state.nextFiscalYear};
  for (int y = 1; y <= 3; ++y) {
    std::string bytes = Record(file, records::sysparam::kLastYear + y - 1);
    auto year = records::FiscalYearRecord::Decode(bytes);
    // The empty test comes first, so the decoded form of a missing record is never asked whether
    // it is set up.
    bool setUp = !bytes.empty() && year.IsSetUp();
    *years[y - 1] = setUp ? bytes : "";
    for (int p = 1; p <= 12; ++p) state.periodEndTable[y][p] = setUp ? year.periodEndDates[p - 1] : "";
  }
}

// Always writes the rate: a missing record or one without its marker gives 0 instead of leaving
// the earlier value.
void TakeExchangeRate(const std::string& file, SharedState& state) {
  std::string bytes = Record(file, records::sysparam::kCurrencyClosing);
  auto closing = records::CurrencyClosingRecord::Decode(bytes);
  state.exchangeRate = !bytes.empty() && closing.setUpMarker == "@" ? closing.exchangeRate : 0;
}

// Unlike the two functions above, this one leaves the state as it was when there is nothing to
// take. The count record decides too: with a count below 1, a division record present in the file
// is ignored.
void TakeFirstDivision(const std::string& file, SharedState& state) {
  std::string count = Record(file, records::sysparam::kParameterCount);
  std::string bytes = Record(file, records::sysparam::kFirstDivision);
  if (count.empty() || bytes.empty() ||
      records::ParameterCountRecord::Decode(count).divisionCount < 1)
    return;
  auto division = records::DivisionRecord::Decode(bytes);
  state.currentDivision = division.divisionCode;
  state.currentProfitCenter = division.profitCenterCode;
  state.divisionName = records::TrimRight(division.divisionName);
  state.divisionFirstRate = RoundFourPlaces(division.firstRate);
  state.divisionSalesTaxPercent = RoundFourPlaces(division.salesTaxPercent);
}

}  // namespace

// Reads the whole file once and lets the three functions above cut their records from it. A file
// that does not open leaves the state untouched; one that is merely short still returns true.
bool ReadFiscalYears(const std::string& dataDirectory, SharedState& state) {
  std::ifstream in(dataDirectory + "/SYSPARAM.RND", std::ios::binary);
  if (!in) return false;
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TakeFiscalYears(file, state);
  TakeExchangeRate(file, state);
  TakeFirstDivision(file, state);
  return true;
}

int FiscalPeriodOf(const std::string& date, const SharedState& state) {
  const std::string* years[] = {&state.lastFiscalYear, &state.thisFiscalYear,
                                &state.nextFiscalYear};
  int period = 0;
  // Runs from the newest year to the oldest and lets each hit overwrite the one before, which is
  // how the oldest year wins. The result stays 0 when no period end is on or after the date.
  for (int offset = 2; offset >= 0; --offset) {
    const std::string& year = *years[offset];
    if (year.empty()) continue;
    for (int i = 1; i <= 12; ++i) {
      // Period end i is six characters at offset 1 + 6 * (i - 1), after the marker; the size test
      // keeps compare inside the string. Both sides are yymmdd, so text order serves as date
      // order. If 910315 first meets an end of 910331 at i = 3 of this year (offset 1), the period
      // is 1 * 12 + 3 = 15.
      if (year.size() >= 1 + 6 * static_cast<std::size_t>(i) &&
          year.compare(1 + 6 * (i - 1), 6, date) >= 0) {
        period = offset * 12 + i;
        break;
      }
    }
  }
  return period;
}
