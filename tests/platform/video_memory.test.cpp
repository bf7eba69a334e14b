/*
 * Checks the text screen's delayed wrap and scroll in its bottom right corner, and how colours are
 * packed into an attribute byte.
 */
#include "platform/video/video_memory.h"

#include <gtest/gtest.h>

using platform::VideoMemory;

TEST(VideoMemory, PrintWrapsAtColumn80AndScrollsAtRow25) {
  VideoMemory video;
  video.Locate(25, 79);
  video.Print("ab");
  EXPECT_EQ(video.CursorCol(), 80);  // wrap pending, no scroll yet
  EXPECT_EQ(video.RowText(25).substr(78), "ab");
  video.Print("c");  // the wrap scrolls the screen
  EXPECT_EQ(video.RowText(24).substr(78), "ab");
  EXPECT_EQ(video.RowText(25)[0], 'c');
}

TEST(VideoMemory, AttributeCarriesBlinkAndBackground) {
  EXPECT_EQ(platform::MakeAttribute(14, 1), 0x1E);
  // Foreground 31 is 15 plus 16 for blink: 0x80 for blink, 0x40 for background 4 and 0x0F give
  // 0xCF.
  EXPECT_EQ(platform::MakeAttribute(31, 4), 0xCF);
}
