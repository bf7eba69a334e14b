// A: the F12 action of the fields; this module attaches none.
#include "lib/input/field_editor.h"

void A() {}
