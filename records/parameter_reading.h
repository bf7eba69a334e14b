// Reading the system parameters and the special accounts at start-up: SPQPST01 (the invoice
// posting's reader of SYSPARAM, open as file 2 with 73-byte records) and the reader of one
// GLSPACCT record.
//
//   std::string closed(6, ' ');
//   SPQPST01(s.divisionCount, lastSet, last, thisSet, this_, nextSet, next, closed,
//            divisionRecords, codeCount, divisionCodes);
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/system_parameters.h"

namespace records {

inline constexpr int kSystemParameterFileNumber = 2;

// A set-up year with an impossible period end date is a damaged SYSPARAM (raised; the year
// is then taken as not set up). divisionRecords and divisionCodes use elements 1 to 34; a divisionCount above 34 in the
// file is taken as 34, so that no more records are read than the tables hold.
void SPQPST01(std::int16_t& divisionRecordCount, std::int16_t& lastYearSet,
              std::string& lastYear, std::int16_t& thisYearSet, std::string& thisYear,
              std::int16_t& nextYearSet, std::string& nextYear, std::string& closedThrough,
              std::array<std::string, 35>& divisionRecords, std::int16_t& divisionCodeCount,
              std::array<std::string, 35>& divisionCodes);

// The division count and the three fiscal years of SYSPARAM, as the purchase reports read
// them at start (SYSPARAM opened as file 2 for the read and closed again). An empty file
// leaves every year not set up; a set-up year with an impossible period end date is a
// damaged SYSPARAM (raised; the year is then taken as not set up).
struct FiscalYears {
  std::int16_t divisionCount = 0;
  std::array<FiscalYearRecord, 4> years;  // [1] last, [2] this, [3] next fiscal year

  // The code that names the year's APPURC file: "" when the year is not set up or its code
  // is not two digits, so that no file without year digits is ever opened.
  std::string PurchaseYearCode(int year) const;
};
FiscalYears ReadFiscalYears();

// The closed-through date of SYSPARAM (opened as file 2 for the read and closed again): the
// date of the currency and closing record when its periods are closed, else six blanks; an
// empty file gives the blanks.
std::string ReadClosedThroughDate();

// The account of GLSPACCT record `record` (file `file`, 17-byte records), "" when the record
// is not marked "@" or lies past the end of the file.
std::string ReadSpecialAccount(int file, int record);

}  // namespace records
