// SPOPTWIN: the pop-up list from which the user picks one of a few options (printer choice,
// command-shell menu, bank choice, the programs' small menus). A framed window with a title,
// one line per option and a selection bar, laid over the screen and removed again.
//
//   std::vector<std::string> options{"", "Print to screen", "Print to printer"};
//   int row = 0, col = 40, count = 2, choice = 1;
//   std::string style = "";          // numbered: "1. ", "2. ", ... "0. " for the tenth
//   SPOPTWIN(row, col, "Output", count, options, style, choice);
//   // choice: 1 or 2, or 0 for Esc; style: "" for Enter or a quick key, else the key
//
// Styles: "" or a number n > 0 numbered (a separator above option n); any other text
// lettered A to Z; "+/-" at the start the left-right style (the bar moves with Left and
// Right; Up, Down and some function keys end the window on the option under the bar); ")" as
// the fourth character compact (no letter; the first character of each option is its quick
// key). An option ending in "[ ]" or "[*]" makes a toggle window: Space and Enter flip the
// mark, the last option ends the window. options are used from element 1 (element 0 unused).
//
// A window that would not fit is moved, and if need be cut, to fit the screen; row, col and
// count come back as used.
#pragma once

#include <string>
#include <vector>

void SPOPTWIN(int& row, int& col, const std::string& title, int& count,
              std::vector<std::string>& options, std::string& style, int& choice);
