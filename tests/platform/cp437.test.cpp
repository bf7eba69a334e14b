// The code page 437 glyph table: the characters the screens are built from, the control
// codes as the PC drew them, and typed characters finding their byte.
#include "platform/terminal/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

namespace platform {
namespace {

TEST(Cp437, ShowsTheCharactersTheScreensUse) {
  struct Case {
    int code;
    char32_t glyph;
  };
  const Case cases[] = {
      {0, U' '},        {1, U'\u263A'},   {16, U'\u25BA'},  {17, U'\u25C4'},
      {24, U'\u2191'},  {30, U'\u25B2'},  {31, U'\u25BC'},  {'A', U'A'},
      {127, U'\u2302'}, {130, U'\u00E9'}, {156, U'\u00A3'}, {176, U'\u2591'},
      {179, U'\u2502'}, {186, U'\u2551'}, {187, U'\u2557'}, {188, U'\u255D'},
      {196, U'\u2500'}, {197, U'\u253C'}, {200, U'\u255A'}, {201, U'\u2554'},
      {205, U'\u2550'}, {206, U'\u256C'}, {218, U'\u250C'}, {219, U'\u2588'},
      {225, U'\u00DF'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.glyph) << "code " << c.code;
  }
}

// A glyph of width 0 or 2 would shift the rest of its row on the terminal.
TEST(Cp437, EveryCodeIsOneDistinctSingleWidthGlyph) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1) << "code " << code;
    EXPECT_TRUE(seen.insert(glyph).second) << "code " << code << " repeats a glyph";
  }
  std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, TypedCharactersFindTheirByte) {
  for (int code = 32; code < 256; ++code) {
    if (code == 127) continue;
    auto typed = Cp437FromTyped(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(typed.has_value()) << "code " << code;
    EXPECT_EQ(*typed, code);
  }
  EXPECT_FALSE(Cp437FromTyped(U'\u25D8').has_value());  // the glyph of 8 is not Backspace
  EXPECT_FALSE(Cp437FromTyped(U'\u2302').has_value());  // nor that of 127
  EXPECT_FALSE(Cp437FromTyped(U'\u20AC').has_value());  // the euro sign is not in the set
  EXPECT_FALSE(Cp437FromTyped(U'\n').has_value());
}

}  // namespace
}  // namespace platform
