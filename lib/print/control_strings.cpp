// The control strings of the printer models, byte for byte: Epson ESC/P and IBM
// Proprinter commands (5, 9), the ESC/POS print mode (6), PCL (7, 8), the ISO commands of
// the Canon laser printer (2, whose blanks before the final letters are part of the
// commands), and the dot-matrix printers' own sets.
#include "lib/print/control_strings.h"

#include <array>

namespace {

using namespace std::string_literals;

const std::array<ControlStrings, 16>& Table() {
  static const std::array<ControlStrings, 16> table = {{
      {},
      // 1 C. Itoh
      {"\x1bQ", "\x1bN", "\x0e", "\x0f", "\x0e", "\x0f", "\x1b!", "\x1b\x22", "\x1b" "E", "\x1bN"},
      // 2 Canon LBP-8III
      {"\x1b('$2\x1b[?1666 K", "\x1b(%$2\x1b[0 K", "\x1b[100;200 B", "\x1b[100;100 B",
       "\x1b[100;200 B", "\x1b[100;100 B", "", "", "\x1b[1 K\x1b[2y", "\x1b(%$2\x1b[0 K"},
      // 3 Citizen IDP-35XX
      {"\x0f", "\x0e", "\x0e", "\x0f", "\x0e", "\x0f", "", "", "", ""},
      // 4 Sanyo LX
      {},
      // 5 Epson compatible
      {"\x0f", "\x12", "\x0e", "\x14", "\x0e", "\x14", "\x1bG", "\x1bH", "\x1bM", "\x1bP"},
      // 6 Epson ESC/POS
      {"\x1b!\x01", "\x1b!\x00"s, "\x1b!\x21", "\x1b!\x01", "\x1b!\x21", "\x1b!\x01", "", "",
       "\x1b!\x00"s, "\x1b!\x00"s},
      // 7 HP LaserJet II
      {"\x1b&k2S\x0a", "\x1b&k0S", "\x1b(s10h3B", "\x1b(s16h3B", "\x1b(s10h3B", "\x1b(s16h3B",
       "", "", "\x1b(s12H", "\x1b(s10H"},
      // 8 HP LaserJet 4
      {"\x1b&k2S", "\x1b(s10H", "\x1b(s5H", "\x1b(s10H", "\x1b(s8H", "\x1b&k2S", "\x1b(s3B",
       "\x1b(s-3B", "\x1b(s12H", "\x1b(s10H"},
      // 9 IBM Proprinter
      {"\x0f", "\x12", "\x0e", "\x14", "\x0e", "\x14", "\x1bG", "\x1bH", "\x1b:", "\x12"},
      // 10 Okidata
      {"\x1d", "\x1e", "\x1f", "\x1e", "\x1f", "\x1d", "\x1bT", "\x1bI", "\x1c", "\x1e"},
      // 11 Star SP300
      {"\x18\x1b@", "\x1b@", "\x0e", "\x14", "\x0e", "\x14", "\x1b" "E", "\x1b" "F", "\x18\x1b@",
       "\x1b@"},
      // 12 Star SP600
      {"\x0f", "\x12", "\x1b\x0e", "\x14", "\x1b\x0e", "\x14", "", "", "", ""},
      // 13 Toshiba
      {"\x1b[", "\x1b]", "\x1b!", "\x1b\x22", "\x1b[\x1b!", "\x1b\x22", "\x1bK4", "\x1bM",
       "\x1b" "E10", "\x1b" "E12"},
      // 14 Word Processing, 15 Print to Screen: none
      {},
      {},
  }};
  return table;
}

}  // namespace

const ControlStrings& ModelControlStrings(int model) {
  static const ControlStrings none;
  return model >= 1 && model <= 15 ? Table()[model] : none;
}

ControlStrings CurrentControlStrings(const SharedState& s) {
  return {s.condensedOn,         s.condensedOff,         s.expandedOn,     s.expandedOff,
          s.condensedExpandedOn, s.condensedExpandedOff, s.doubleStrikeOn, s.doubleStrikeOff,
          s.twelveCpiOn,         s.twelveCpiOff};
}

void SetControlStrings(SharedState& s, const ControlStrings& c) {
  s.condensedOn = c.condensedOn;
  s.condensedOff = c.condensedOff;
  s.expandedOn = c.expandedOn;
  s.expandedOff = c.expandedOff;
  s.condensedExpandedOn = c.condensedExpandedOn;
  s.condensedExpandedOff = c.condensedExpandedOff;
  s.doubleStrikeOn = c.doubleStrikeOn;
  s.doubleStrikeOff = c.doubleStrikeOff;
  s.twelveCpiOn = c.twelveCpiOn;
  s.twelveCpiOff = c.twelveCpiOff;
}
