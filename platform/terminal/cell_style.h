// How an attribute byte of the video memory looks on a terminal: the colour pair, bold,
// blink, reverse. Foreground 0-15 and background 0-7 come from the low and middle bits,
// blink from the top bit. A terminal of 16 colours shows the bright foregrounds as
// colours; one of 8 shows them as bold; a monochrome screen has white, bright and reverse
// only, as the PC's monochrome adapter did.
//
//   StyleOfAttribute(0x1E, ColourDepth::Eight)  // yellow on blue: brown pair, bold
#pragma once

#include <cstdint>

namespace platform {

enum class ColourDepth { Monochrome, Eight, Sixteen };

struct CellStyle {
  short pair = 0;  // 0: white on black
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool hidden = false;  // shown as a blank (monochrome: foreground as the background)
  bool operator==(const CellStyle&) const = default;
};

CellStyle StyleOfAttribute(std::uint8_t attribute, ColourDepth depth);

// The colour pairs a depth uses are 0 to PairCount - 1; pair 0 is white on black.
int PairCount(ColourDepth depth);
// The terminal colours (ANSI numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, ...,
// 8-15 their bright forms) of a pair.
struct PairColours {
  short foreground;
  short background;
  bool operator==(const PairColours&) const = default;
};
PairColours ColoursOfPair(short pair, ColourDepth depth);

}  // namespace platform
