// SPGDBODY and SPGDHALF.
#include "lib/screen/grids.h"

#include <algorithm>

#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"

namespace {

// "Page" over a wide column reads better as "P a g e".
std::string LetterSpaced(const std::string& text) {
  std::string spaced;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // No blank goes before the first character, so n characters become 2n - 1.
    if (i > 0) spaced += ' ';
    spaced += text[i];
  }
  return spaced;
}

std::string CentredHeading(std::string heading, int width) {
  // Headings are spaced out only where that leaves room: "Page" becomes 7 characters in a column
  // of 10, but stays as it is in a column of 8.
  if (static_cast<int>(heading.size()) * 2 < width) heading = LetterSpaced(heading);
  // After this cut the heading is no longer than a width of 0 or more, so neither run of blanks
  // below can have a negative length.
  if (static_cast<int>(heading.size()) > width) heading.resize(std::max(0, width));
  const int length = static_cast<int>(heading.size());
  // The blanks after the heading take up what rounding leaves over: 7 characters in a width of 10
  // get 1.5 rounded to 2 before and 1 after.
  const int before = RoundHalfEven((width - length) / 2.0);
  return std::string(before, ' ') + heading + std::string(width - length - before, ' ');
}

// One grid line: `first`, per column its fill, `between` between columns, `last` at the end.
void GridLine(int row, int left, int columnCount, const std::vector<int>& widths,
              const std::string& first, const std::string& fill, const std::string& between,
              const std::string& last) {
  std::string line = first;
  // Columns count from 1, so widths must hold columnCount + 1 elements; SPGDBODY passes its own
  // list, made to that size.
  for (int i = 1; i <= columnCount; ++i) {
    line += Repeat(fill, widths[i]);
    line += i < columnCount ? between : last;
  }
  PrintAt(row, left, line);
}

std::string Element(const std::vector<std::string>& texts, int i) {
  // A list shorter than the column or line count gives empty texts for the rest.
  return i < static_cast<int>(texts.size()) ? texts[i] : std::string();
}

}  // namespace

void SPGDBODY(int topRow, int bodyLines, int legendCount, const std::vector<std::string>& legend,
              int columnCount, const std::vector<std::string>& headings,
              const std::vector<int>& widths, std::vector<int>& legendColumns) {
  const SharedState& s = Shared();
  DrawLegendLine(legendCount, legend, legendColumns);
  std::vector<int> w(columnCount + 1, 0);
  for (int i = 1; i <= columnCount && i < static_cast<int>(widths.size()); ++i) {
    // Works on a copy in which missing and negative widths are 0, so the sums and blank runs below
    // stay valid and the caller's list is untouched.
    w[i] = std::max(0, widths[i]);
  }

  int total = 0;
  // Each column counts with the vertical line after it; the frame's left side is not in the total.
  for (int i = 1; i <= columnCount; ++i) total += w[i] + 1;
  total = std::min(total, 78);
  // Widths 20, 10 and 15 total 48, so the grid starts in column 16 and ends in column 64, with 15
  // columns free on either side up to column 79. The limit of 78 above keeps the start from
  // falling below column 1.
  const int left = RoundHalfEven((78 - total) / 2.0 + 1);

  Color(s.frameColor, s.backgroundColor);
  GridLine(topRow, left, columnCount, w, s.frameTopLeft, s.frameHorizontal, s.joinTopTee,
           s.frameTopRight);

  // A grid too wide for the screen is cut at column 80 (PrintAt) rather than wrapped.
  int col = left;
  PrintAt(topRow + 1, col++, s.frameVertical);
  for (int i = 1; i <= columnCount; ++i) {
    Color(s.highlightColor, s.highlightBackColor);
    // The heading row is written cell by cell, not by GridLine, because headings and the lines
    // between them have different colours; col moves along with each piece.
    PrintAt(topRow + 1, col, CentredHeading(Element(headings, i), w[i]));
    col += w[i];
    Color(s.frameColor, s.backgroundColor);
    PrintAt(topRow + 1, col++, i < columnCount ? s.lineVertical : s.frameVertical);
  }
  GridLine(topRow + 2, left, columnCount, w, s.frameLeftTee, s.frameHorizontal, s.joinCross,
           s.frameRightTee);
  // The top line, the headings and the rule take three rows before the body: with topRow 4 and 10
  // body lines, the body is rows 7 to 16 and the bottom line row 17. The body is written as
  // blanks, so values must be filled in afterwards.
  for (int r = topRow + 3; r <= topRow + 2 + bodyLines; ++r) {
    GridLine(r, left, columnCount, w, s.frameVertical, " ", s.lineVertical, s.frameVertical);
  }
  GridLine(topRow + bodyLines + 3, left, columnCount, w, s.frameBottomLeft, s.frameHorizontal,
           s.joinBottomTee, s.frameBottomRight);
  Color(s.textColor, s.backgroundColor);
}

void SPGDHALF(int topRow, int labelWidth, int legendCount, const std::vector<std::string>& legend,
              int lines, const std::vector<std::string>& labels, std::vector<int>& legendColumns) {
  const SharedState& s = Shared();
  DrawLegendLine(legendCount, legend, legendColumns);
  // The two sides and the divider take 3 of the 79 columns, which leaves 76 for both halves: a
  // labelWidth of 30 leaves 46 and puts the divider in column 32.
  const int right = 76 - labelWidth;
  Color(s.frameColor);
  PrintAt(topRow, 1, s.frameTopLeft + Repeat(s.frameHorizontal, labelWidth) + s.joinTopTee +
                         Repeat(s.frameHorizontal, right) + s.frameTopRight);
  for (int i = 1; i <= lines; ++i) {
    const int row = topRow + i;
    Color(s.frameColor);
    PrintAt(row, 1, s.frameVertical + " ");
    Color(s.textColor);
    std::string label = Element(labels, i);
    // The blank in column 2 uses one column of the label half, so a label is padded or cut to
    // labelWidth - 1 characters: 29 for a width of 30, in columns 3 to 31.
    label.resize(std::max(0, labelWidth - 1), ' ');
    PrintAt(row, 3, label);
    Color(s.frameColor);
    // The right half is blanked on each row, so the values belong on the screen only after this
    // call.
    PrintAt(row, labelWidth + 2, s.lineVertical + std::string(std::max(0, right), ' ') + s.frameVertical);
  }
  PrintAt(topRow + lines + 1, 1, s.frameBottomLeft + Repeat(s.frameHorizontal, labelWidth) +
                                     s.joinBottomTee + Repeat(s.frameHorizontal, right) +
                                     s.frameBottomRight);
  Color(s.textColor, s.backgroundColor);
}
