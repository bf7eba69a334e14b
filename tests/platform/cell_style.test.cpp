// Attribute bytes on the terminal: colours in 16 and 8 colours, bright as bold, blink, and
// the monochrome screen's white, bright and reverse.
#include "platform/terminal/cell_style.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

// ANSI numbers of the pair a style uses: what the terminal is asked to show.
PairColours Shown(std::uint8_t attribute, ColourDepth depth) {
  return ColoursOfPair(StyleOfAttribute(attribute, depth).pair, depth);
}

TEST(CellStyle, ColoursInSixteenAndEight) {
  struct Case {
    std::uint8_t attribute;
    PairColours sixteen;
    PairColours eight;
    bool boldInEight;
  };
  const Case cases[] = {
      {0x07, {7, 0}, {7, 0}, false},   // grey on black
      {0x1E, {11, 4}, {3, 4}, true},   // yellow on blue
      {0x4F, {15, 1}, {7, 1}, true},   // bright white on red
      {0x31, {4, 6}, {4, 6}, false},   // blue on cyan
      {0x70, {0, 7}, {0, 7}, false},   // black on grey
      {0x08, {8, 0}, {0, 0}, true},    // dark grey on black
      {0xCE, {11, 1}, {3, 1}, true},   // blinking yellow on red: blink is not a background
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(c.attribute, ColourDepth::Sixteen), c.sixteen) << int(c.attribute);
    EXPECT_FALSE(StyleOfAttribute(c.attribute, ColourDepth::Sixteen).bold);
    EXPECT_EQ(Shown(c.attribute, ColourDepth::Eight), c.eight) << int(c.attribute);
    EXPECT_EQ(StyleOfAttribute(c.attribute, ColourDepth::Eight).bold, c.boldInEight);
  }
  EXPECT_EQ(StyleOfAttribute(0x07, ColourDepth::Sixteen).pair, 0);
  EXPECT_TRUE(StyleOfAttribute(0x8F, ColourDepth::Eight).blink);
  EXPECT_FALSE(StyleOfAttribute(0x7F, ColourDepth::Eight).blink);
}

TEST(CellStyle, EveryAttributeHasItsOwnPairWithinTheCount) {
  for (ColourDepth depth : {ColourDepth::Eight, ColourDepth::Sixteen}) {
    std::set<short> pairs;
    for (int attribute = 0; attribute < 128; ++attribute) {
      CellStyle style = StyleOfAttribute(static_cast<std::uint8_t>(attribute), depth);
      ASSERT_GE(style.pair, 0);
      ASSERT_LT(style.pair, PairCount(depth));
      pairs.insert(style.pair);
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), PairCount(depth));
  }
}

TEST(CellStyle, MonochromeHasWhiteBrightAndReverseOnly) {
  struct Case {
    std::uint8_t attribute;
    CellStyle style;
  };
  const Case cases[] = {
      {0x07, {}},
      {0x1E, {0, true, false, true, false}},   // a colour window: bright, reverse
      {0x0F, {0, true, false, false, false}},
      {0x70, {0, false, false, true, false}},
      {0x02, {}},                               // green text shows white
      {0x00, {0, false, false, false, true}},   // black on black stays invisible
      {0x87, {0, false, true, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleOfAttribute(c.attribute, ColourDepth::Monochrome), c.style) << int(c.attribute);
  }
}

}  // namespace
}  // namespace platform
