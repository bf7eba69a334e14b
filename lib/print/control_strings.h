// The ten printer control strings of the shared state, as one value, and the strings of
// each printer model. A program prints condensed text as condensedOn + text +
// condensedOff, and condensed-expanded as condensedOn + condensedExpandedOn + text +
// condensedExpandedOff + condensedOff.
//
//   SetControlStrings(Shared(), ModelControlStrings(5));   // Epson: condensedOn == "\x0f"
#pragma once

#include <string>

#include "lib/frame/shared_state.h"

struct ControlStrings {
  std::string condensedOn, condensedOff, expandedOn, expandedOff;
  std::string condensedExpandedOn, condensedExpandedOff;
  std::string doubleStrikeOn, doubleStrikeOff, twelveCpiOn, twelveCpiOff;
  bool operator==(const ControlStrings&) const = default;
};

// The strings of printer models 1 to 15 (empty for any other number; the user-defined
// printer, 16, has its own store).
const ControlStrings& ModelControlStrings(int model);

ControlStrings CurrentControlStrings(const SharedState& state);
void SetControlStrings(SharedState& state, const ControlStrings& strings);
