// Saving and restoring screen rectangles, for every pop-up that draws over the screen and
// must leave it as it found it. The buffer (ScreenSaveBuffer) is the layout the callers store:
//   byte 1        width - 1
//   byte 2        height - 1
//   then          height rows, top first, of width cells (character, attribute)
//   last 2 bytes  spare
// It holds no position: it can be restored at any top-left corner.
//
//   std::string saved;
//   SPGETBKG(5, 10, 12, 60, saved);  ... draw the window ...  SPPUTBKG(5, 10, saved);
#pragma once

#include <cstdint>
#include <string>

// Sizes buffer to 2*w*h + 4 bytes and saves the rectangle (rows and columns 1-based); a
// rectangle outside the screen leaves buffer unchanged.
void SPGETBKG(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
              std::string& buffer);
// Restores buffer with its top-left corner at (top, left); a corner outside the screen does
// nothing.
void SPPUTBKG(std::int16_t top, std::int16_t left, const std::string& buffer);

// The copies without the corner checks. The cells run on from one row into the next as in
// the video memory, and what would fall past its end is left out. A buffer shorter than its
// first two bytes announce is never copied.
void SaveScreenRect(std::int16_t top, std::int16_t left, std::int16_t bottom,
                    std::int16_t right, std::string& buffer);
void RestoreScreenRect(std::int16_t top, std::int16_t left, const std::string& buffer);
// Sets the attribute of every cell of the rectangle, characters unchanged.
void PaintScreenRect(std::int16_t top, std::int16_t left, std::int16_t bottom,
                     std::int16_t right, std::uint8_t attribute);

// Byte offset of a 0-based cell in the 4000 bytes of video memory (160 bytes a row).
int CellOffset(int row0, int col0);
