// The control strings of the user-defined printer (model 16, stored as 99), kept apart
// from the shared fields that every other model overwrites: the suite's set-up gives them
// in the suite configuration.
#pragma once

#include "lib/print/control_strings.h"

ControlStrings UserDefinedControlStrings();
