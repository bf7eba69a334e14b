// The check printing program's texts read straight from its message text (QCHK.msg), so that
// the tests print with the block the program is built with.
#pragma once

#include "checks/printing/check_layout.h"

CheckTexts QchkTexts();
