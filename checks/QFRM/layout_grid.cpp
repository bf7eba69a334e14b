// The check layout grid.
#include "checks/QFRM/layout_grid.h"

#include "lib/frame/common_functions.h"

namespace {

// Digit k (1 = the first) of n's decimal text.
char Digit(int n, std::size_t k) { return std::to_string(n)[k - 1]; }
std::size_t Digits(int n) { return std::to_string(n).size(); }

std::string HeadLine(int line, int columns) {
  std::string text(static_cast<std::size_t>(columns), ' ');
  for (int c = 1; c <= columns; ++c) {
    char& at = text[static_cast<std::size_t>(c - 1)];
    const bool fifth = c % 5 == 0;
    if (line == 1) {
      at = fifth && Digits(c) >= 2 ? Digit(c, 1) : Digit(c, Digits(c));
    } else if (c == 1) {
      at = static_cast<char>('0' + line);
    } else if (line == 2) {
      at = fifth ? (Digits(c) >= 2 ? Digit(c, 2) : ':') : ' ';
    } else {
      at = Digits(c) == 3 ? Digit(c, 3) : fifth ? ':' : ' ';
    }
  }
  return text;
}

std::string BodyLine(int r, int columns, int lines) {
  std::string text(static_cast<std::size_t>(columns), ' ');
  const bool fifthLine = r % 5 == 0;
  for (int c = 1; c <= columns; ++c) {
    char& at = text[static_cast<std::size_t>(c - 1)];
    if (c == 1) at = Digit(r, Digits(r));
    else if (c % 5 == 0) at = ':';
    else if (fifthLine || r == lines) at = '.';
  }
  if (fifthLine)
    for (std::size_t k = 1; k <= Digits(r) && k <= text.size(); ++k) text[k - 1] = Digit(r, k);
  return text;
}

}  // namespace

std::vector<std::string> LayoutGridLines(int columns, int lines) {
  std::vector<std::string> grid;
  for (int r = 1; r <= lines; ++r)
    grid.push_back(r <= 3 ? HeadLine(r, columns) : BodyLine(r, columns, lines));
  return grid;
}

// Cuts one leading character whatever it holds, so it relies on NumberText putting a sign position
// first.
std::string IntegerToText(int n) { return NumberText(static_cast<double>(n)).substr(1); }
