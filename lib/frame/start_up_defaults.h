// The values the suite's start-up program gives the machine-dependent fields of the shared
// state: box-drawing characters (code page 437), key codes and colours. The start-up program
// and the tests take them from here.
#pragma once

#include "lib/frame/shared_state.h"

void FillBoxCharacters(SharedState& state);
void FillKeyCodes(SharedState& state);
void FillColours(SharedState& state, bool monochrome);
// All three, for a colour display.
void FillStartUpDefaults(SharedState& state);
