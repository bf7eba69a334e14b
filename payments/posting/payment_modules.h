// Two modules of the payment entry program that the preparation and the manual purchase
// also use: SPQPAY03 carries a day number past its month into the following months (years
// reckoned in the 1900s), SPQPAY04 loads the special accounts of a payment run from GLSPACCT
// (open as file 2), the banks among them only when GLINDEX holds them (GLINDEX and GLACCTS,
// 6 and 8, open).
//
//   std::int16_t day = 28 + 30, month = 2, year = 91;
//   SPQPAY03("910228", result, 30, day, month, year);   // result "910330"
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace payments {

// result := date when days is 0 or less; else the date that day (of month, year) reaches,
// yymmdd, with day, month and year left at it.
void SPQPAY03(const std::string& date, std::string& result, std::int16_t days, std::int16_t& day,
              std::int16_t& month, std::int16_t& year);

// bankAccounts[1..bankCount]: the 6-character account, a blank and the account's name;
// bankSlots[1..bankCount]: the check-number slot of each, k for the bank of GLSPACCT record
// k + 1 (a record without a bank leaves its slot unused); an account without "@" leaves its
// parameter as the caller had it; account11 only for country "B" or "C"; a blank account19
// takes apAccount.
void SPQPAY04(std::string& account, std::int16_t glIndexCount, std::int16_t& bankCount,
              std::array<std::string, 4>& bankAccounts, std::array<std::int16_t, 4>& bankSlots,
              std::string& apAccount,
              std::string& apAccountCopy, std::string& account6, std::string& account11,
              std::string& account16, std::string& account17, std::string& account19);

}  // namespace payments
