// The yes/no question and the continue prompt in English and French.
#include "lib/input/yes_no_prompt.h"

#include <gtest/gtest.h>

#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

using platform::Video;

namespace {

std::string Row(int row) { return Video().RowText(row); }

// Question of 20 characters on row 10. The column goes in and out through col, and the answer
// starts as "?" so that one the prompt never sets cannot pass for Y or N.
std::string Ask(const std::string& keys, std::int16_t& col, std::int16_t erase = 0) {
  testsupport::TypeKeys(keys);
  std::string answer = "?";
  SPYESNO(std::string(20, 'p'), 10, col, erase, answer, 0);
  return answer;
}

}  // namespace

TEST(SPYESNO, CentresAtColumn25AndReturnsIt) {
  testsupport::ResetMachine();
  std::int16_t col = 0;
  EXPECT_EQ(Ask("y", col), "Y");
  EXPECT_EQ(col, 25);
  // Question 20, suffix 8 and answer word 3 make 31 characters: (79 - 31) / 2 + 1 = 25, which is
  // index 24 of the row text.
  EXPECT_EQ(Row(10).substr(24, 31), std::string(20, 'p') + " (y/n)? Yes");
  EXPECT_FALSE(Video().CursorVisible());
}

TEST(SPYESNO, KeysByLanguage) {
  // Only the last key of each script is accepted; those before it must be skipped, such as "y" in
  // French, where "o" means yes. The returned answer is Y or N in both languages, and "No " is
  // padded so that each word fills three columns.
  struct Case { const char* country; const char* keys; const char* answer; const char* word; } cases[] = {
      {"U", "xqn", "N", "No "},  {"U", "Y", "Y", "Yes"}, {"U", "1", "Y", "Yes"}, {"U", "0", "N", "No "},
      {"F", "yo", "Y", "Oui"},   {"F", "1", "Y", "Oui"}, {"F", "0", "N", "Non"}, {"F", "N", "N", "Non"},
      {"C", "y", "Y", "Yes"},    {"B", "n", "N", "No "}, {"X", "y", "Y", "Yes"},
  };
  for (const Case& c : cases) {
    testsupport::ResetMachine();
    Shared().countryCode = c.country;
    std::int16_t col = 5;
    EXPECT_EQ(Ask(c.keys, col), c.answer) << c.country << " " << c.keys;
    EXPECT_EQ(testsupport::KeysLeft(), 0u) << c.country << " " << c.keys;
    std::string suffix = std::string(c.country) == "F" ? " (o/n)? " : " (y/n)? ";
    EXPECT_EQ(Row(10).substr(4, 31), std::string(20, 'p') + suffix + c.word);
  }
}

TEST(SPYESNO, ExtendedKeysAreIgnored) {
  testsupport::ResetMachine();
  testsupport::AddKey(platform::keys::F1);
  std::int16_t col = 1;
  EXPECT_EQ(Ask("Y", col), "Y");
}

TEST(SPYESNO, EraseBlanksQuestionAndAnswer) {
  testsupport::ResetMachine();
  std::int16_t col = 5;
  Ask("n", col, 1);
  EXPECT_EQ(Row(10), std::string(80, ' '));
  EXPECT_EQ(Video().Foreground(), Shared().textColor);
}

TEST(SPSPACE, ShortMessageOnOneRowFromColumn22) {
  testsupport::ResetMachine();
  Shared().statusColor = 14;
  // Marks on the whole row show later which columns the prompt overwrote.
  for (int col = 1; col <= 80; ++col) Video().CellAt(11, col - 1).ch = '#';
  // A script that ends before Space shows what the prompt drew.
  testsupport::UseKeys({"a"});
  // "a" is not accepted, so the prompt asks for another key and the empty script throws before
  // anything is erased.
  try {
    SPSPACE("0123456789", 12, 0);
  } catch (const testsupport::KeysExhaustedError&) {
  }
  EXPECT_EQ(Row(12).substr(21, 38), "0123456789 Press <space> to continue. ");
  testsupport::UseKeys({"x", " "});
  SPSPACE("0123456789", 12, 0);
  // The erase covers columns 1 to 79, so the mark in column 80 survives.
  EXPECT_EQ(Row(12), std::string(79, ' ') + "#");
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
}

TEST(SPSPACE, LongMessageUsesTwoRows) {
  testsupport::ResetMachine();
  Shared().countryCode = "F";
  std::string message(60, 'm');
  testsupport::UseKeys({"q"});
  try {
    SPSPACE(message, 20, 0);
  } catch (const testsupport::KeysExhaustedError&) {
  }
  EXPECT_EQ(Row(20).substr(9, 60), message);  // (79 - 60) / 2 + 1 = 10.5 -> column 10
  // The second row starts in the message's column, not centred by its own 26 characters.
  EXPECT_EQ(Row(21).substr(9, 26), " <Espace> pour continuer. ");
  // Enter continues as well as Space.
  testsupport::UseKeys({"\r"});
  SPSPACE(message, 20, 0);
  EXPECT_EQ(Row(20), std::string(80, ' '));
  EXPECT_EQ(Row(21), std::string(80, ' '));
}

TEST(SPSPACE, OtherCountryHasNoContinuePrompt) {
  testsupport::ResetMachine();
  Shared().countryCode = "";
  testsupport::UseKeys({"q"});
  try {
    SPSPACE("hello", 5, 0);
  } catch (const testsupport::KeysExhaustedError&) {
  }
  EXPECT_EQ(Row(5), std::string(23, ' ') + "hello" + std::string(52, ' '));  // column 24.5 -> 24
}
