// The modules of the payment entry program QPAY: SPQPAY01 paints the payment screen,
// SPQPAY02 asks for a bounded amount on the message line, SPQPAY03 carries a day number past
// the end of its month, SPQPAY04 loads the special accounts.
//
//   std::string gridLine, gridLine2, checkWord;
//   SPQPAY01(0, gridLine, gridLine2, checkWord);      // a fresh screen
//   std::string due; std::int16_t d = 28 + 1, m = 2, y = 4;
//   SPQPAY03("040228", due, 1, d, m, y);               // due == "040229"
#pragma once

#include <array>
#include <cstdint>
#include <string>

// gridOnly 0 paints the whole screen, otherwise only the lower box (rows 17-23).
void SPQPAY01(std::int16_t gridOnly, std::string& gridLine, std::string& gridLine2,
              std::string& checkWord);

// Asks prompt (row 24, column 24) until an amount from 0 to 999999 is typed at column 48;
// amount is it rounded to 2 decimals. Row 24 is blanked after.
void SPQPAY02(const std::string& prompt, std::string& text, double& amount);

// result := date with day (the start day plus the days to add) carried into the following
// months from month and year (two digits, the century 1900); date itself when days <= 0.
void SPQPAY03(const std::string& date, std::string& result, std::int16_t days, std::int16_t& day,
              std::int16_t& month, std::int16_t& year);

// Reads GLSPACCT (file 2, 17-byte records) against GLINDEX (file 6, glIndexCount entries)
// and GLACCTS (file 8): the valid banks of records 2-4 as code + " " + name into
// bankAccounts[1..bankCount], and the accounts of records 5 (twice), 6, 11 (countries B and
// C only), 16, 17 and 19; a blank deposits account (19) takes the payables account. An
// account without "@" is left as the caller had it.
void SPQPAY04(std::string& account, std::int16_t glIndexCount, std::int16_t& bankCount,
              std::array<std::string, 4>& bankAccounts, std::string& apAccount,
              std::string& apAccountCopy, std::string& account6, std::string& account11,
              std::string& account16, std::string& account17, std::string& account19);
