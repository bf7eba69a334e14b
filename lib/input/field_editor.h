// The one-line field editors every typed entry goes through. SPINPUT shows the field padded
// with "*" to its length, edits it in overwrite mode, filters the characters by the field's
// kind (text, numeric, yes/no), and lets navigation and function keys end the field when the
// caller allows it. SPSWITCH is the variant of the distribution grids (QPST, QJOB, QMAN): a
// set of extra characters ends the field as soon as one is typed, and F6 opens a bare shell.
//
//   std::string key, code = "V001";
//   SPINPUT(5, 20, 6, 1, 0, 0, 0, -1, 6, key, code);  // key: "" for Enter, or the exit key
//
// Parameters: maxLen characters may be typed; upperCase, numeric, yesNo pick the filter;
// mask non-zero shows the characters as "." and -9 is the long-code mode (more than maxLen
// characters kept, returned as 12 per longCodeMode); exitKeys 0 ignores the navigation keys,
// non-zero lets them end the field, -2 also Left and Right; width is the display width, 0
// for a field not drawn on entry. exitKey returns "" for Enter, keyF10 for Esc.
#pragma once

#include <string>

void SPINPUT(int row, int col, int maxLen, int upperCase, int numeric, int yesNo, int mask,
             int exitKeys, int width, std::string& exitKey, std::string& value);

// As SPINPUT, without the -2 and -9 modes; numeric fields also take extraChars, and typing
// any character of extraChars into the field ends it. F11 and F12 end the field with exitKey
// "" when exitKeys allows.
void SPSWITCH(int row, int col, int maxLen, int upperCase, int numeric, int yesNo, int mask,
              int exitKeys, int width, const std::string& extraChars, std::string& exitKey,
              std::string& value);

// The F12 action of every field: nothing in this module; the place where a program could
// attach one.
void A();
