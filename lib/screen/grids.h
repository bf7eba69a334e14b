// The line-item grid (SPGDBODY) and the two-part label form (SPGDHALF) of the entry and
// display screens, each under a legend line of highlighted items on the cursor's row.
// Arrays are used from element 1 (element 0 unused), as the screens number their columns.
//
//   std::vector<std::string> legend{"", "Vendor            ", "Page    "};
//   std::vector<int> at;
//   SPGDBODY(3, 15, 2, legend, 3, headings, widths, at);  // at[1] == 10, at[2] == 75
#pragma once

#include <string>
#include <vector>

// The legend line alone: with legendCount above 0 the items are written as " item " in the
// highlight colours from the cursor's position, the last closing in column 78, and
// legendColumns(i) gets the column where the value of item i goes. An item made only of "+"
// keeps its room but shows nothing. legendColumns grows when it is shorter.
void DrawLegendLine(int legendCount, const std::vector<std::string>& legend,
                    std::vector<int>& legendColumns);

// The legend line, then a grid of columnCount columns centred on the screen from row topRow:
// top line, a row of headings, a rule, bodyLines empty rows and the bottom line. A heading
// shorter than half its column is shown letter-spaced; the caller's headings are not changed,
// so that drawing the grid again shows the same thing.
void SPGDBODY(int topRow, int bodyLines, int legendCount, const std::vector<std::string>& legend,
              int columnCount, const std::vector<std::string>& headings,
              const std::vector<int>& widths, std::vector<int>& legendColumns);

// The legend line, then a full-width frame from row topRow with `lines` rows, row i holding
// labels(i) from column 3 on the left of a divider in column labelWidth + 2.
void SPGDHALF(int topRow, int labelWidth, int legendCount, const std::vector<std::string>& legend,
              int lines, const std::vector<std::string>& labels, std::vector<int>& legendColumns);
