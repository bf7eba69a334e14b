// The check layout grid: a sheet of column and line numbers that the user lays over the
// preprinted check forms to read off the print positions. Line 1 carries the last digit of
// every column (the first digit at the multiples of 5 from 10), lines 2 and 3 the second
// and third digits, every further line its number on the left with ":" under each fifth
// column and a row of "." on every fifth and the last line.
//
//   std::vector<std::string> lines = LayoutGridLines(80, 66);   // 66 lines of 80 characters
#pragma once

#include <string>
#include <vector>

std::vector<std::string> LayoutGridLines(int columns, int lines);

// The decimal text of n without its sign position, as the set-up shows its numbers.
std::string IntegerToText(int n);
