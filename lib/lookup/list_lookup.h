// SPISCROL: the code field for codes held in a short sorted list in memory (the divisions and
// profit centres of the system parameters). The user types a code; F3 and F4 step to the
// previous and next code of the list; Enter accepts a code of the list, or replaces a
// missing one by its closest neighbour with one beep and lets the user look again.
//
//   list[i] = code (keyLen characters) + description, i = 1 to count, sorted by code.
//   SPISCROL(list, n, 8, 30, 8, 20, 2, 2, 1, 0, 0, found, index, callerType, code);
//
// found is -1 when the code is in the list, 0 otherwise; index is the list position (i on
// element i, i + 0.5 between elements i and i + 1, 0.5 before the first). callerType comes
// in as the caller's program code ("ARTS" accepts new codes) and goes out as the key that
// ended the field ("" for Enter). An empty list ends the field as typed, with found 0 and
// index unchanged.
#pragma once

#include <string>
#include <vector>

void SPISCROL(const std::vector<std::string>& list, int count, int descRow, int descCol, int row,
              int col, int compareLen, int keyLen, int upperCase, int numeric, int allowBlank,
              int& found, float& index, std::string& callerType, std::string& code);
