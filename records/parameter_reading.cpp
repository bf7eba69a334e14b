// SPQPST01, the closed-through date, the fiscal years and the special-account reader.
#include "records/parameter_reading.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "lib/index/sorting.h"
#include "platform/files/record_files.h"
#include "records/system_parameters.h"

namespace records {
namespace {

std::string Read(int file, int record) {
  std::string bytes;
  platform::GetRecord(file, record, bytes);
  return bytes;
}

}  // namespace

// The file must already be open. The flags, the years and closedThrough are assigned only where
// the file supplies a usable value, so the caller sets their defaults first. With an empty file
// divisionRecordCount and divisionRecords also stay as passed in, and the code list is built from
// them.
void SPQPST01(std::int16_t& divisionRecordCount, std::int16_t& lastYearSet,
              std::string& lastYear, std::int16_t& thisYearSet, std::string& thisYear,
              std::int16_t& nextYearSet, std::string& nextYear, std::string& closedThrough,
              std::array<std::string, 35>& divisionRecords, std::int16_t& divisionCodeCount,
              std::array<std::string, 35>& divisionCodes) {
  constexpr int f = kSystemParameterFileNumber;
  if (platform::FileLength(f) > 0) {
    std::int16_t count = ParameterCountRecord::Decode(Read(f, sysparam::kParameterCount)).divisionCount;
    // A count of 50 becomes 34 and a negative one becomes 0, which keeps k inside the 35-element
    // tables, used from element 1.
    divisionRecordCount = std::clamp<std::int16_t>(count, 0, kMaxDivisionRecords);
    std::int16_t* flags[] = {&lastYearSet, &thisYearSet, &nextYearSet};
    std::string* years[] = {&lastYear, &thisYear, &nextYear};
    for (int y = 0; y < 3; ++y) {
      std::string year = Read(f, sysparam::kLastYear + y);
      // A year without the mark is skipped before its dates are looked at, so a year that was not
      // set up is not reported as damaged.
      if (year[0] != '@') continue;
      if (std::string damage = FiscalYearRecord::Decode(year).Damage(); !damage.empty()) {
        RaiseDamagedFile(f, "fiscal year record " + std::to_string(sysparam::kLastYear + y) +
                                ": " + damage);
      } else {
        *flags[y] = -1;
        *years[y] = year;
      }
    }
    CurrencyClosingRecord closing = CurrencyClosingRecord::Decode(Read(f, sysparam::kCurrencyClosing));
    if (closing.periodsClosedFlag == "Y") closedThrough = closing.closedThroughDate;
    for (int k = 1; k <= divisionRecordCount; ++k)
      divisionRecords[k] = Read(f, sysparam::kFirstDivision - 1 + k);
  }
  divisionCodeCount = 0;
  std::vector<std::string> codes;
  // The count is limited again because, with an empty file, it is still the caller's own value and
  // has not been through the clamp above.
  for (int k = 1; k <= std::clamp<std::int16_t>(divisionRecordCount, 0, kMaxDivisionRecords); ++k) {
    std::string code = divisionRecords[k].substr(0, 2);
    // Several divisions can share a code, and each code is kept once: records with 02, 01, 02 pass
    // two codes to the sort, and divisionCodeCount becomes 2.
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  SPIHEAPS(1, 2, static_cast<std::int16_t>(codes.size()), codes);
  divisionCodeCount = static_cast<std::int16_t>(codes.size());
  // The vector counts from 0 and the table from 1. Elements past divisionCodeCount are not
  // cleared, so readers must stop at the count.
  for (std::size_t k = 0; k < codes.size(); ++k) divisionCodes[k + 1] = codes[k];
}

std::string FiscalYears::PurchaseYearCode(int year) const {
  const FiscalYearRecord& record = years[static_cast<std::size_t>(year)];
  std::string code = record.IsSetUp() ? record.YearCode() : "";
  // The casts are needed because isdigit is undefined for a negative char, which a byte above 127
  // can be. Codes such as "7" or "A5" fail the test and give "".
  bool digits = code.size() == 2 && std::isdigit(static_cast<unsigned char>(code[0])) &&
                std::isdigit(static_cast<unsigned char>(code[1]));
  return digits ? code : "";
}

std::string ReadClosedThroughDate() {
  constexpr int f = kSystemParameterFileNumber;
  std::string closedThrough(6, ' ');
  OpenDataFile(f, "SYSPARAM", kSystemParameterRecordLength);
  if (platform::FileLength(f) > 0) {
    CurrencyClosingRecord closing = CurrencyClosingRecord::Decode(Read(f, sysparam::kCurrencyClosing));
    if (closing.periodsClosedFlag == "Y") closedThrough = closing.closedThroughDate;
  }
  // File 2 is closed on return, so a caller that still needs SYSPARAM open under that number must
  // not call this in between. The same holds for ReadFiscalYears.
  platform::CloseFile(f);
  return closedThrough;
}

FiscalYears ReadFiscalYears() {
  constexpr int f = kSystemParameterFileNumber;
  FiscalYears fiscal;
  OpenDataFile(f, "SYSPARAM", kSystemParameterRecordLength);
  if (platform::FileLength(f) > 0) {
    std::int16_t count = ParameterCountRecord::Decode(Read(f, sysparam::kParameterCount)).divisionCount;
    fiscal.divisionCount = std::clamp<std::int16_t>(count, 0, kMaxDivisionRecords);
    for (int y = 1; y <= 3; ++y) {
      FiscalYearRecord year = FiscalYearRecord::Decode(Read(f, sysparam::kLastYear + y - 1));
      // Damage is asked for only when the year is set up. A year not set up is stored as read,
      // while a damaged one leaves its element as constructed.
      const std::string damage = year.IsSetUp() ? year.Damage() : "";
      if (!damage.empty())
        RaiseDamagedFile(f, "fiscal year record " + std::to_string(sysparam::kLastYear + y - 1) +
                                ": " + damage);
      else
        fiscal.years[static_cast<std::size_t>(y)] = year;
    }
  }
  platform::CloseFile(f);
  return fiscal;
}

// This reads from a file the caller has opened and leaves it open, unlike the two readers above.
std::string ReadSpecialAccount(int file, int record) {
  return SpecialAccountRecord::Decode(Read(file, record)).Account();
}

}  // namespace records
