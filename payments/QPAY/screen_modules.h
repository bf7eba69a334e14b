// The screen modules of the payment entry program QPAY: SPQPAY01 paints the payment screen,
// SPQPAY02 asks for a bounded amount on the message line (SPQPAY03 and SPQPAY04, which the
// other payment programs share, are in payments/posting/payment_modules.h).
//
//   std::string gridLine, gridLine2, checkWord;
//   SPQPAY01(0, gridLine, gridLine2, checkWord);      // a fresh screen
#pragma once

#include <cstdint>
#include <string>

// gridOnly 0 paints the whole screen, otherwise only the lower box (rows 17-23).
void SPQPAY01(std::int16_t gridOnly, std::string& gridLine, std::string& gridLine2,
              std::string& checkWord);

// Asks prompt (row 24, column 24) until an amount from 0 to 999999 is typed at column 48;
// amount is it rounded to 2 decimals. Row 24 is blanked after.
void SPQPAY02(const std::string& prompt, std::string& text, double& amount);
