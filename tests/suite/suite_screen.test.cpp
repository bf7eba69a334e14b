// The suite screens' line breaking, which lets the start-up show a refusal whole (a long
// configuration path used to be cut at the frame).
#include "suite/common/suite_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(WrapLines, BreaksAtBlanksAndWithinAWordLongerThanTheLine) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(WrapLines("short", 10), Lines{"short"});
  EXPECT_EQ(WrapLines("one two three four", 9), (Lines{"one two", "three", "four"}));
  EXPECT_EQ(WrapLines("/home/ann/.config/quorvane.cfg, line 16", 12),
            (Lines{"/home/ann/.c", "onfig/quorva", "ne.cfg, line", "16"}));
  EXPECT_EQ(WrapLines("", 10), Lines{});
}

}  // namespace
