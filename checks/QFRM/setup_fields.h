// The fields of one set-up screen and the keys that move between them: Enter the next
// field (on a row of two, the left one first), Up and Down the row before and after (not
// beyond the first and the last), Home and PgUp the first row, End the last row, PgDn and
// F10 past the last row. Past the last row by PgDn the next screen follows at once;
// otherwise "Are the above correct" on row 24: Y goes on, N back to the first row.
//
//   std::vector<SetupField> fields{{.row = 7, .col = 36, .number = &line}};
//   EditSetupFields(fields, "Are the above correct");
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SetupField {
  int row = 0, col = 0;
  // The row the keys move by, when several fields take turns on one screen row.
  int group = 0;
  // A number of up to 3 digits (empty counts as 0), else a text of width characters; a
  // yes/no field is a one-character text that takes Y and N only.
  std::int16_t* number = nullptr;
  std::string* text = nullptr;
  int width = 3;
  bool yesNo = false;
  std::string prompt{};  // drawn from promptCol of the row before the field is edited
  int promptCol = 1;
  std::string hint{};    // shown centred on hintRow while the field is edited
  int hintRow = 24;
  // Whether the value may stand; false asks again (the check says why itself).
  std::function<bool()> accept{};
  // Whether the field is asked at all (the blank-stock lines only with blank stubs).
  std::function<bool()> shown{};
  // Redraws what the field's value shows besides itself (a choice text).
  std::function<void()> shows{};
};

// Shows a field's value in its place.
void ShowSetupField(const SetupField& field);
void EditSetupFields(std::vector<SetupField>& fields, const std::string& confirmText);
