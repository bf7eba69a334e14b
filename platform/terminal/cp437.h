// Code page 437, the character set of the PC's text screen, as Unicode: every byte of the
// video memory shows as the PC showed it (1 a smiling face, 16 a right-pointing triangle,
// 176 the light shade of window shadows, 201 the double top-left corner), and a character
// typed on a Unicode keyboard finds its byte.
//
//   Cp437ToUnicode(201) == U'\u2554'   // ╔
//   Cp437FromTyped(U'é') == 0x82
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The glyph of a video-memory byte. NUL shows as a blank, as on the PC.
char32_t Cp437ToUnicode(std::uint8_t code);

// The byte of a typed character: printable ASCII as itself, and the characters of codes
// 128-255. Glyphs of the control codes (0-31, 127) give nothing: typed, they would act as
// control keys (the glyph of 8 as Backspace).
std::optional<std::uint8_t> Cp437FromTyped(char32_t character);

}  // namespace platform
