// The frames of the programs' screens: the full-width border (SPBORDER), the double box with
// its divider of the vendor maintenance screen (SPAPBOX), and the report-options screen
// (SPSPEC). They only draw; the callers write the values and edit the fields.
//
//   SPBORDER(1, 20);               // frame over rows 1 to 22, columns 1 to 79
//   SPAPBOX(2, 1, 34, 78, 17);     // box over rows 2-19, divider in column 35
#pragma once

#include <string>
#include <vector>

// A frame over columns 1 to 79 from row `row` to row `row` + lines + 1, in the outer frame
// characters and frameColor.
void SPBORDER(int row, int lines);

// A double-line box from (row, col) to (row + height, col + width) with a single-line divider
// at column col + split, always in the fixed PC box characters.
void SPAPBOX(int row, int col, int split, int width, int height);

// Clears the screen and draws the report-options screen: the title in the top line (ending in
// column 76) and prompt k on row 2 + k from column 5 followed by "?". answerColumns(k) gets
// the column where the answer to prompt k goes; an empty prompt leaves its row blank and its
// column unchanged. prompts and answerColumns are used from element 1 (element 0 unused);
// answerColumns grows when it is shorter.
void SPSPEC(const std::string& title, int promptCount, const std::vector<std::string>& prompts,
            std::vector<int>& answerColumns);
