/*
 * Gives a SharedState its starting box characters, key codes and colours. FillStartUpDefaults runs
 * the three fillers, which write separate fields and so do not depend on their order; fields none
 * of them names keep their values.
 */
#include "lib/frame/start_up_defaults.h"

#include "platform/keyboard/key_codes.h"

namespace {
// Codes above 127 turn negative where char is signed, but the stored byte is the same.
std::string Ch(int code) { return std::string(1, static_cast<char>(code)); }
}  // namespace

void FillBoxCharacters(SharedState& s) {
  // Code page 437 numbers: double lines here, single lines in the next group.
  s.frameTopLeft = Ch(201); s.frameTopRight = Ch(187);
  s.frameBottomLeft = Ch(200); s.frameBottomRight = Ch(188);
  s.frameTopTee = Ch(203); s.frameRightTee = Ch(185);
  s.frameBottomTee = Ch(202); s.frameLeftTee = Ch(204);
  s.frameVertical = Ch(186); s.frameHorizontal = Ch(205); s.frameCross = Ch(206);

  s.lineTopLeft = Ch(218); s.lineTopRight = Ch(191);
  s.lineBottomLeft = Ch(192); s.lineBottomRight = Ch(217);
  s.lineTopTee = Ch(194); s.lineRightTee = Ch(180);
  s.lineBottomTee = Ch(193); s.lineLeftTee = Ch(195);
  s.lineVertical = Ch(179); s.lineHorizontal = Ch(196); s.lineCross = Ch(197);

  // A single inner line ending on the double outer frame.
  s.joinTopTee = Ch(209); s.joinRightTee = Ch(182);
  s.joinBottomTee = Ch(207); s.joinLeftTee = Ch(199); s.joinCross = Ch(216);
}

void FillKeyCodes(SharedState& s) {
  namespace k = platform::keys;
  s.keyUp = k::Up; s.keyDown = k::Down; s.keyRight = k::Right; s.keyLeft = k::Left;
  s.keyPageUp = k::PageUp; s.keyPageDown = k::PageDown;
  s.keyHome = k::Home; s.keyEnd = k::End; s.keyInsert = k::Insert; s.keyDelete = k::Delete;
  s.keyF1 = k::F1; s.keyF2 = k::F2; s.keyF3 = k::F3; s.keyF4 = k::F4; s.keyF5 = k::F5;
  s.keyF6 = k::F6; s.keyF7 = k::F7; s.keyF8 = k::F8; s.keyF9 = k::F9; s.keyF10 = k::F10;
  s.keyF11 = k::F11; s.keyF12 = k::F12;
}

void FillColours(SharedState& s, bool monochrome) {
  // ReceiveTransfer switches the display to monochrome when this is 0, so it must agree with the
  // colours chosen below.
  s.displayType = monochrome ? 0 : 3;
  if (monochrome) {
    s.backgroundColor = 0; s.borderColor = 0; s.frameColor = 7;
    // Black on light grey, the reverse of the normal 7 on 0, marks a highlight without colour.
    s.highlightColor = 0; s.highlightBackColor = 7;
    s.textColor = 7; s.statusColor = 15; s.inputColor = 15; s.promptColor = 7;
  } else {
    s.backgroundColor = 1; s.borderColor = 1; s.frameColor = 11;
    s.highlightColor = 0; s.highlightBackColor = 3;
    s.textColor = 15; s.statusColor = 14; s.inputColor = 14; s.promptColor = 10;
  }
}

void FillStartUpDefaults(SharedState& s) {
  FillBoxCharacters(s);
  FillKeyCodes(s);
  // Colour is assumed; for a monochrome display FillColours must be called again with true
  // afterwards.
  FillColours(s, false);
}
