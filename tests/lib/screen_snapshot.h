// Screen rows as readable text for the snapshot tests: the code-page-437 box characters and
// the shade of the window shadows are shown as their Unicode look-alikes (UTF-8).
#pragma once

#include <string>

#include "platform/video/video_memory.h"

namespace snapshot {

inline std::string Cp437ToUtf8(unsigned char c) {
  switch (c) {
    case 176: return "\u2591";  // light shade
    case 179: return "\u2502";
    case 180: return "\u2524";
    case 182: return "\u2562";
    case 185: return "\u2563";
    case 186: return "\u2551";
    case 187: return "\u2557";
    case 188: return "\u255d";
    case 191: return "\u2510";
    case 192: return "\u2514";
    case 193: return "\u2534";
    case 194: return "\u252c";
    case 195: return "\u251c";
    case 196: return "\u2500";
    case 197: return "\u253c";
    case 199: return "\u255f";
    case 200: return "\u255a";
    case 201: return "\u2554";
    case 202: return "\u2569";
    case 203: return "\u2566";
    case 204: return "\u2560";
    case 205: return "\u2550";
    case 206: return "\u256c";
    case 207: return "\u2567";
    case 209: return "\u2564";
    case 216: return "\u256a";
    case 217: return "\u2518";
    case 218: return "\u250c";
    default: return std::string(1, static_cast<char>(c));
  }
}

// Row r (1-25) without its trailing blanks.
inline std::string Row(int r) {
  std::string raw = platform::Video().RowText(r);
  raw.erase(raw.find_last_not_of(' ') + 1);
  std::string text;
  for (unsigned char c : raw) text += Cp437ToUtf8(c);
  return text;
}

}  // namespace snapshot
