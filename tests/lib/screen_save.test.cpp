// Saving and restoring screen rectangles.
#include "lib/screen/screen_save.h"

#include <gtest/gtest.h>

#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

using platform::Video;

namespace {

// Every cell different, in character and colour.
void PaintPattern() {
  // The factors 26 and 251 have no common divisor, so a pair of character and attribute would
  // return only after 6526 cells, well past the 2000 painted here.
  for (int i = 0; i < 2000; ++i) {
    Video().Cells()[i].ch = static_cast<std::uint8_t>('A' + i % 26);
    Video().Cells()[i].attr = static_cast<std::uint8_t>(i % 251);
  }
}

}  // namespace

TEST(ScreenSave, WholeScreenRoundTripsWithColours) {
  testsupport::ResetMachine();
  PaintPattern();
  auto before = Video().Cells();
  std::string saved;
  SPGETBKG(1, 1, 25, 80, saved);
  // Two size bytes, 25 * 80 cells of two bytes each and two closing blanks: 2 + 4000 + 2. The size
  // bytes hold columns less one, then rows less one.
  EXPECT_EQ(saved.size(), 4004u);
  EXPECT_EQ(static_cast<std::uint8_t>(saved[0]), 79);
  EXPECT_EQ(static_cast<std::uint8_t>(saved[1]), 24);
  Video().Clear();
  SPPUTBKG(1, 1, saved);
  EXPECT_EQ(Video().Cells(), before);
}

TEST(ScreenSave, BufferHoldsRowsOfCharacterAndAttribute) {
  testsupport::ResetMachine();
  Video().Locate(3, 5);
  Video().SetColor(14, 1);
  Video().Print("ab");
  Video().Locate(4, 5);
  Video().Print("cd");
  std::string saved;
  SPGETBKG(3, 5, 4, 6, saved);
  std::uint8_t a = platform::MakeAttribute(14, 1);
  EXPECT_EQ(saved, std::string("\x01\x01") + "a" + char(a) + "b" + char(a) + "c" + char(a) + "d" +
                       char(a) + "  ");
}

TEST(ScreenSave, RestoreElsewhereMovesThePicture) {
  testsupport::ResetMachine();
  Video().Locate(2, 2);
  Video().Print("XY");
  std::string saved;
  SPGETBKG(2, 2, 2, 3, saved);
  // The buffer carries the size of the rectangle but not its place, so the caller's corner alone
  // decides where it lands.
  SPPUTBKG(10, 40, saved);
  EXPECT_EQ(Video().RowText(10).substr(39, 2), "XY");
}

TEST(ScreenSave, CornersOutsideTheScreenDoNothing) {
  testsupport::ResetMachine();
  std::string saved = "untouched";
  SPGETBKG(1, 1, 26, 80, saved);
  SPGETBKG(1, 1, 25, 81, saved);
  SPGETBKG(0, 1, 5, 5, saved);
  SPGETBKG(1, 0, 5, 5, saved);
  EXPECT_EQ(saved, "untouched");

  Video().Locate(1, 1);
  Video().Print("Q");
  // A valid 1 x 1 buffer, so that in the calls below only the corner can be the reason nothing is
  // drawn.
  SPGETBKG(1, 1, 1, 1, saved);
  Video().Clear();
  auto blank = Video().Cells();
  SPPUTBKG(0, 1, saved);
  SPPUTBKG(1, 81, saved);
  SPPUTBKG(26, 1, saved);
  EXPECT_EQ(Video().Cells(), blank);
}

TEST(ScreenSave, RestoreClipsAtTheEndOfVideoMemory) {
  testsupport::ResetMachine();
  PaintPattern();
  std::string saved;
  SPGETBKG(1, 1, 10, 80, saved);
  Video().Clear();
  // Ten rows from row 20: rows 20-25 are written, the rest falls past the end.
  SPPUTBKG(20, 1, saved);
  EXPECT_EQ(Video().CellAt(19, 0).ch, 'A');
  // Screen row 25 gets the sixth saved row, whose last cell was number 5 * 80 + 79 = 479 of the
  // pattern; 479 % 26 is 11, the letter L.
  EXPECT_EQ(Video().CellAt(24, 79).ch, static_cast<std::uint8_t>('A' + (5 * 80 + 79) % 26));
  // A row that runs past column 80 goes on at the next row, as in video memory.
  SPGETBKG(20, 1, 20, 4, saved);
  Video().Clear();
  SPPUTBKG(3, 79, saved);
  EXPECT_EQ(Video().RowText(3).substr(78), "AB");
  EXPECT_EQ(Video().RowText(4).substr(0, 2), "CD");
}

TEST(ScreenSave, ShortBufferIsNeverCopied) {
  testsupport::ResetMachine();
  auto before = Video().Cells();
  // The size bytes 79 and 24 call for 4000 bytes of cells, but six follow.
  std::string bogus = "\x4f\x18 short";  // announces 80 x 25
  SPPUTBKG(1, 1, bogus);
  RestoreScreenRect(1, 1, "");
  RestoreScreenRect(1, 1, "\x01");
  EXPECT_EQ(Video().Cells(), before);
}

TEST(ScreenSave, PaintSetsAttributesOnly) {
  testsupport::ResetMachine();
  Video().Locate(5, 5);
  Video().Print("hi");
  PaintScreenRect(5, 5, 6, 6, 0x1E);
  EXPECT_EQ(Video().CellAt(4, 4).ch, 'h');
  EXPECT_EQ(Video().CellAt(4, 4).attr, 0x1E);
  EXPECT_EQ(Video().CellAt(5, 5).attr, 0x1E);
  // CellAt counts from 0, so this is row 5, column 7, just right of the painted rectangle, and it
  // keeps its colour.
  EXPECT_EQ(Video().CellAt(4, 6).attr, 0x07);
  // Row and column count from 0 and a cell takes two bytes: (1 * 80 + 2) * 2.
  EXPECT_EQ(CellOffset(1, 2), 164);
}
