// Attribute bytes to terminal styles and colour pairs.
#include "platform/terminal/cell_style.h"

namespace platform {
namespace {

// The PC numbers its colours blue-green-red from the low bit, ANSI red-green-blue.
constexpr short kAnsiOfPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int ForegroundsOf(ColourDepth depth) { return depth == ColourDepth::Sixteen ? 16 : 8; }

}  // namespace

CellStyle StyleOfAttribute(std::uint8_t attribute, ColourDepth depth) {
  int foreground = attribute & 15;
  int background = (attribute >> 4) & 7;
  CellStyle style;
  style.blink = attribute & 0x80;
  if (depth == ColourDepth::Monochrome) {
    style.bold = foreground & 8;
    style.reverse = background != 0;
    style.hidden = (foreground & 7) == background && !style.bold;
    return style;
  }
  if (depth == ColourDepth::Eight) {
    style.bold = foreground & 8;
    foreground &= 7;
  }
  // The XOR puts white on black (foreground 7, background 0) at pair 0.
  style.pair = static_cast<short>(background * ForegroundsOf(depth) + (foreground ^ 7));
  return style;
}

int PairCount(ColourDepth depth) {
  return depth == ColourDepth::Monochrome ? 1 : 8 * ForegroundsOf(depth);
}

PairColours ColoursOfPair(short pair, ColourDepth depth) {
  int foreground = (pair % ForegroundsOf(depth)) ^ 7;
  int background = pair / ForegroundsOf(depth);
  return PairColours{static_cast<short>(kAnsiOfPcColour[foreground & 7] + (foreground & 8)),
                     kAnsiOfPcColour[background & 7]};
}

}  // namespace platform
