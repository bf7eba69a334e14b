// FiscalPeriodOf and InsideFiscalYears, over the fiscal years of the shared state.
#include "lib/date/fiscal_period.h"

#include <array>

#include "lib/frame/shared_state.h"

namespace {

// The year texts, oldest first (offset 0 last year, 1 this year, 2 next year).
std::array<const std::string*, 3> YearTexts() {
  const SharedState& s = Shared();
  return {&s.lastFiscalYear, &s.thisFiscalYear, &s.nextFiscalYear};
}

std::string PeriodEnd(const std::string& yearText, int period) {
  const std::size_t at = 1 + static_cast<std::size_t>(period - 1) * 6;
  return at < yearText.size() ? yearText.substr(at, 6) : std::string();
}

}  // namespace

int FiscalPeriodOf(const std::string& yymmdd) {
  const auto years = YearTexts();
  int period = 0;
  // Newest year first, so that a match in an older year replaces it: a date that two
  // years' tables both cover belongs to the older year.
  for (int offset = 2; offset >= 0; --offset) {
    const std::string& text = *years[offset];
    if (text.empty()) continue;
    for (int i = 1; i <= 12; ++i) {
      if (PeriodEnd(text, i) >= yymmdd) {
        period = offset * 12 + i;
        break;
      }
    }
  }
  return period;
}

bool InsideFiscalYears(const std::string& yymmdd, int period) {
  if (period == 0) return false;
  const auto years = YearTexts();
  for (int offset = 0; offset < 3; ++offset) {
    const std::string& text = *years[offset];
    if (text.empty()) continue;
    // Only the first period of the earliest year can hold dates before the fiscal years.
    if (period != offset * 12 + 1) return true;
    return PeriodEnd(text, 1).substr(0, 4) == yymmdd.substr(0, 4);
  }
  return true;
}
