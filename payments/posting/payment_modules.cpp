// SPQPAY03 and SPQPAY04.
#include "payments/posting/payment_modules.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "records/account_lookup.h"
#include "records/parameter_reading.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace payments {
namespace {

// The year counts from 1900: 91 is 1991, and 100 is 2000, a leap year by the 400 rule. The index
// wraps, so month 0 reads December's length and month 13 January's.
std::int16_t MonthLength(std::int16_t month, std::int16_t year) {
  static constexpr std::int16_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return kDays[(month - 1 + 12) % 12];
  int y = 1900 + year;
  return (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 29 : 28;
}

std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// The account of a GLSPACCT record marked "@", else nothing changes.
void Take(int record, std::string& into) {
  std::string a = records::ReadSpecialAccount(records::kSystemParameterFileNumber, record);
  if (!a.empty()) into = a;
}

}  // namespace

void SPQPAY03(const std::string& date, std::string& result, std::int16_t days, std::int16_t& day,
              std::int16_t& month, std::int16_t& year) {
  result = date;
  // days only decides whether to carry at all; the caller has already added it to day.
  if (days <= 0) return;
  if (month < 1 || month > 12) return;
  while (day > MonthLength(month, year)) {
    // The length taken off is that of the month being left, so this comes before the month
    // advances. Day 58 of February 1991 becomes 58 - 28 = 30, and March holds 30, so the loop
    // ends.
    day = static_cast<std::int16_t>(day - MonthLength(month, year));
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  result = TwoDigits(year % 100) + TwoDigits(month) + TwoDigits(day);
}

void SPQPAY04(std::string& account, std::int16_t glIndexCount, std::int16_t& bankCount,
              std::array<std::string, 4>& bankAccounts, std::array<std::int16_t, 4>& bankSlots,
              std::string& apAccount,
              std::string& apAccountCopy, std::string& account6, std::string& account11,
              std::string& account16, std::string& account17, std::string& account19) {
  for (int record = 2; record <= 4; ++record) {
    account = records::ReadSpecialAccount(records::kSystemParameterFileNumber, record);
    // bankCount is not reset here, so the caller starts it at 0. The limit of 3 keeps the index
    // inside the four-element arrays, whose element 0 is unused.
    if (records::TrimRight(account).empty() || glIndexCount <= 0 || bankCount >= 3) continue;
    std::int16_t found = records::FindAccountRecord(LeftJustify(account, 6));
    if (found <= 0) continue;
    ++bankCount;
    bankAccounts[bankCount] = LeftJustify(account, 6) + " " +
                              records::TrimRight(records::ReadAccountRecord(found).accountName);
    // The slot follows the record, not the position: if record 2 has no bank, the bank of record 3
    // is entry 1 with slot 2.
    bankSlots[bankCount] = static_cast<std::int16_t>(record - 1);
  }
  std::string ap;
  Take(5, ap);
  if (!ap.empty()) apAccount = apAccountCopy = ap;
  Take(6, account6);
  if (Shared().countryCode == "B" || Shared().countryCode == "C") Take(11, account11);
  Take(16, account16);
  Take(17, account17);
  Take(19, account19);
  // This must follow the reading of record 5, which may just have replaced apAccount.
  if (records::TrimRight(account19).empty()) account19 = apAccount;
}

}  // namespace payments
