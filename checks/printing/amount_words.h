// SpellAmount: the amount of a check in words, "*** One Hundred And Five ---- 05/100 Dollars
// ***", on one line, or on two when the text reaches 56 characters. The words are those of
// the check printing program's message block (the 27 number words of section CONV and
// messages 45 to 50), so that a translated block gives a translated check; the way they are
// put together is fixed here.
//
//   AmountWords words = LoadAmountWords(block);
//   std::string line1, line2;
//   SpellAmount(1234.56, words, line1, line2);
//   // line1 "*** One Thousand Two Hundred And Thirty-Four ---- 56/100 ***"
//   // line2 "*** Dollars ***"
#pragma once

#include <array>
#include <string>

#include "lib/frame/message_block.h"

struct AmountWords {
  // "One" to "Nineteen" at [1]-[19], "Twenty" to "Ninety" at [20]-[27].
  std::array<std::string, 28> numberWords;
  // Messages 45 " Million ", 46 " Thousand ", 47 " Hundred ", 48 "And", 49 "Dollars",
  // 50 "V O I D", blanks included.
  std::string million, thousand, hundred, andWord, dollars, voidText;
};

// From a block loaded with CONV and MESS.
AmountWords LoadAmountWords(const MessageBlock& block);

// The largest amount that has words: from 2,800,000,000 up the hundreds of the millions
// would need a 28th number word.
inline constexpr double kAmountWordsLimit = 2'800'000'000.0;

// False, with both lines empty, for an amount below 0 or from kAmountWordsLimit up. An
// amount of 0 gives "*** V O I D ***".
bool SpellAmount(double amount, const AmountWords& words, std::string& wordsLine1,
                 std::string& wordsLine2);
