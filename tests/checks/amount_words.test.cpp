// The amount of a check in words: groups, "And" before the last two digits only, hyphens
// there, cents, the split at 56 characters, VOID for 0, a translated word block, and the
// amounts that have no words.
#include "checks/printing/amount_words.h"

#include <gtest/gtest.h>

#include "tests/checks/check_texts.h"

namespace {

// One row of the table: an amount and the two lines it must give. An empty line2 means that the
// words fit on the first line.
struct Case {
  double amount;
  std::string line1, line2;
};

// The expected lines are compared character for character, including the hyphens: 21 thousand is
// "Twenty One", but a closing 34 is "Thirty-Four". The 56 characters are counted without the
// asterisks, and the limit is for the first line only: the second line of the largest amount holds
// 62.
TEST(AmountInWords, EnglishWordsOfTheCheckProgram) {
  const AmountWords words = QchkTexts().words;
  const Case cases[] = {
      {105.05, "*** One Hundred And Five ---- 05/100 Dollars ***", ""},
      {1234.56, "*** One Thousand Two Hundred And Thirty-Four ---- 56/100 ***", "*** Dollars ***"},
      {21000.00, "*** Twenty One Thousand ---- 00/100 Dollars ***", ""},
      {30.00, "*** Thirty----- 00/100 Dollars ***", ""},
      {0.99, "*** ---- 99/100 Dollars ***", ""},
      {125000.00, "*** One Hundred Twenty Five Thousand ---- 00/100 Dollars ***", ""},
      {1234567.89, "*** One Million Two Hundred Thirty Four Thousand Five ***",
       "*** Hundred And Sixty-Seven ---- 89/100 Dollars ***"},
      // Exactly 56 characters: split at the last blank before position 56.
      {1115.00, "*** One Thousand One Hundred And Fifteen ---- 00/100 ***", "*** Dollars ***"},
      {1000005.00, "*** One Million And Five ---- 00/100 Dollars ***", ""},
      {100.00, "*** One Hundred ---- 00/100 Dollars ***", ""},
      {20.00, "*** Twenty ---- 00/100 Dollars ***", ""},
      {0.0, "*** V O I D ***", ""},
      {2799999999.99,
       "*** Ninety Hundred Ninety Nine Million Nine Hundred Ninety ***",
       "*** Nine Thousand Nine Hundred And Ninety-Nine ---- 99/100 Dollars ***"},
  };
  // The amount is added to each message so that a failure tells which row it came from.
  for (const Case& c : cases) {
    std::string line1, line2;
    EXPECT_TRUE(SpellAmount(c.amount, words, line1, line2)) << c.amount;
    EXPECT_EQ(line1, c.line1) << c.amount;
    EXPECT_EQ(line2, c.line2) << c.amount;
  }
}

// Uses a word block of its own in place of the English one, to show that grouping, hyphens, cents
// and the split do not depend on the language.
TEST(AmountInWords, ATranslatedBlockChangesOnlyTheWords) {
  AmountWords words;
  const char* french[] = {"", "Un", "Deux", "Trois", "Quatre", "Cinq", "Six", "Sept", "Huit",
                          "Neuf", "Dix", "Onze", "Douze", "Treize", "Quatorze", "Quinze", "Seize",
                          "Dix-sept", "Dix-huit", "Dix-neuf", "Vingt", "Trente", "Quarante",
                          "Cinquante", "Soixante", "Soixante-dix", "Quatre-vingt", "Quatre-vingt-dix"};
  // Entries 1 to 19 are the numbers themselves and 20 to 27 the tens from twenty to ninety, so 43
  // is made of entries 22 and 3. Entry 0 is empty.
  for (int k = 0; k <= 27; ++k) words.numberWords[k] = french[k];
  // The three group words carry their own blanks on both sides; the words below are given without
  // any.
  words.million = " Million ";
  words.thousand = " Mille ";
  words.hundred = " Cent ";
  words.andWord = "Et";
  words.dollars = "Dollars";
  words.voidText = "A N N U L E";
  std::string line1, line2;
  SpellAmount(125043.07, words, line1, line2);
  // With "Dollars" the text would be 62 characters, over the limit, so that word moves to the
  // second line.
  EXPECT_EQ(line1, "*** Un Cent Vingt Cinq Mille Et Quarante-Trois ---- 07/100 ***");
  EXPECT_EQ(line2, "*** Dollars ***");
  SpellAmount(0, words, line1, line2);
  EXPECT_EQ(line1, "*** A N N U L E ***");
}

// Covers the lowest amount refused in these tests, one far above it and a negative one. The
// largest row of the first test lies one cent below that lowest amount.
TEST(AmountInWords, AmountsWithoutWordsAreRefused) {
  const AmountWords words = QchkTexts().words;
  for (double amount : {2800000000.00, 5e12, -0.01}) {
    // Filled beforehand, so that the last check proves a refusal empties both lines and does not
    // just leave them alone.
    std::string line1 = "x", line2 = "y";
    EXPECT_FALSE(SpellAmount(amount, words, line1, line2)) << amount;
    EXPECT_EQ(line1 + line2, "");
  }
}

}  // namespace
