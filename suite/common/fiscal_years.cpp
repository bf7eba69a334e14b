// Reading the fiscal-year records of SYSPARAM (see fiscal_years.h).
#include "suite/common/fiscal_years.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t kRecordLength = 73;

std::string Record(const std::string& file, int number) {
  std::size_t start = (number - 1) * kRecordLength;
  if (file.size() < start + kRecordLength) return "";
  return file.substr(start, kRecordLength);
}

}  // namespace

bool ReadFiscalYears(const std::string& dataDirectory, SharedState& state) {
  std::ifstream in(dataDirectory + "/SYSPARAM.RND", std::ios::binary);
  if (!in) return false;
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string* years[] = {&state.lastFiscalYear, &state.thisFiscalYear, &state.nextFiscalYear};
  for (int y = 1; y <= 3; ++y) {
    std::string year = Record(file, 2 + y);
    bool setUp = !year.empty() && year[0] == '@';
    *years[y - 1] = setUp ? year : "";
    for (int p = 1; p <= 12; ++p)
      state.periodEndTable[y][p] = setUp ? year.substr(1 + 6 * (p - 1), 6) : "";
  }
  std::string closing = Record(file, 6);
  state.exchangeRate = 0;
  if (!closing.empty() && closing[0] == '@')
    std::memcpy(&state.exchangeRate, closing.data() + 31, sizeof state.exchangeRate);
  return true;
}

int FiscalPeriodOf(const std::string& date, const SharedState& state) {
  const std::string* years[] = {&state.lastFiscalYear, &state.thisFiscalYear,
                                &state.nextFiscalYear};
  int period = 0;
  for (int offset = 2; offset >= 0; --offset) {
    const std::string& year = *years[offset];
    if (year.empty()) continue;
    for (int i = 1; i <= 12; ++i) {
      if (year.size() >= 1 + 6 * static_cast<std::size_t>(i) &&
          year.compare(1 + 6 * (i - 1), 6, date) >= 0) {
        period = offset * 12 + i;
        break;
      }
    }
  }
  return period;
}
