// The suite's system parameters (SYSPARAM) and special accounts (GLSPACCT), which this
// module reads and never writes (the check-form records 90-97 of SYSPARAM excepted). Both
// are addressed by fixed record numbers without a count header; a record past the end of
// the file, or one without its "@" marker, is not set up.
//
// SYSPARAM, record length 73:
//   record 1 ParameterCountRecord, 2 the company (not read), 3/4/5 FiscalYearRecord of the
//   last, this and the next fiscal year, 6 CurrencyClosingRecord, 7 .. 6 + divisionCount
//   DivisionRecord, 90-97 check forms.
//
// ParameterCountRecord
//   offset size  meaning
//   1      2     divisionCount     int16   number of division records (at most 34 are used)
//   3      71    kept as read
//
// FiscalYearRecord
//   1      1     set-up marker             "@" when the year exists
//   2      72    periodEndDates            12 yymmdd dates, period p at 2 + 6(p-1)
//   68     2     yearCode                  the year of period 12's end date (same bytes);
//                                          names the year's APPURC file
//
// CurrencyClosingRecord
//   1      1     set-up marker             "@" when set up
//   2      30    kept as read
//   32     4     exchangeRate      single  default rate, 0 meaning 1.0
//   36     1     periodsClosedFlag         "Y" when periods are closed
//   37     6     closedThroughDate         yymmdd; no posting on or before it
//   43     31    kept as read
//
// DivisionRecord
//   1      2     divisionCode
//   3      29    divisionName
//   32     4     firstRate         single
//   36     4     salesTaxPercent   single
//   40     2     profitCenterCode
//   42     29    profitCenterName
//   71     3     unused, kept as read
//
// GLSPACCT, record length 17, SpecialAccountRecord; the record number is the account's role
// (see SpecialAccount below)
//   1      1     set-up marker             "@" when the record holds an account
//   2      6     specialAccount            general-ledger account code
//   8      10    unused, kept as read
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace records {

inline constexpr int kSystemParameterRecordLength = 73;
inline constexpr int kSpecialAccountRecordLength = 17;
inline constexpr int kMaxDivisionRecords = 34;

// SYSPARAM record numbers.
namespace sysparam {
inline constexpr int kParameterCount = 1;
inline constexpr int kLastYear = 3;
inline constexpr int kThisYear = 4;
inline constexpr int kNextYear = 5;
inline constexpr int kCurrencyClosing = 6;
inline constexpr int kFirstDivision = 7;
}  // namespace sysparam

// GLSPACCT record numbers, by role.
namespace special_account {
inline constexpr int kBank1 = 2;
inline constexpr int kBank2 = 3;
inline constexpr int kBank3 = 4;
inline constexpr int kPayablesControl = 5;
inline constexpr int kDiscountsTaken = 6;
inline constexpr int kGst = 11;
inline constexpr int kExchange = 16;
inline constexpr int kOverdueInterest = 17;
inline constexpr int kDeposits = 19;
inline constexpr int kPayrollBank = 28;
inline constexpr int kWorkInProcess = 30;
inline constexpr int kOverheadApplied = 31;
}  // namespace special_account

struct ParameterCountRecord {
  std::int16_t divisionCount = 0;
  std::string raw;

  static ParameterCountRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct FiscalYearRecord {
  std::string setUpMarker;                  // "@" when set up
  std::array<std::string, 12> periodEndDates;  // yymmdd, period 1 at [0]
  std::string raw;

  static FiscalYearRecord Decode(std::string_view bytes);
  std::string Encode() const;
  bool IsSetUp() const { return setUpMarker == "@"; }
  std::string YearCode() const { return periodEndDates[11].substr(0, 2); }
  // What makes a set-up year impossible (a period end date that is no yymmdd date), "" when
  // nothing does: its year code would name no year's file.
  std::string Damage() const;
};

struct CurrencyClosingRecord {
  std::string setUpMarker;
  float exchangeRate = 0;
  std::string periodsClosedFlag;
  std::string closedThroughDate;
  std::string raw;

  static CurrencyClosingRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct DivisionRecord {
  std::string divisionCode, divisionName;
  float firstRate = 0, salesTaxPercent = 0;
  std::string profitCenterCode, profitCenterName;
  std::string raw;

  static DivisionRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct SpecialAccountRecord {
  std::string setUpMarker;
  std::string specialAccount;
  std::string raw;

  static SpecialAccountRecord Decode(std::string_view bytes);
  std::string Encode() const;
  // The account, or "" when the record holds none.
  std::string Account() const { return setUpMarker == "@" ? specialAccount : std::string(); }
};

}  // namespace records
