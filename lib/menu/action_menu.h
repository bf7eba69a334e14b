// SPMENWIN: the main menu of the utility programs. A framed box in the lower right of the
// screen lists up to eleven actions as numbered questions under "Would you like to", with a
// selection bar and "Enter number of desired action: " below them. Besides choosing an
// action the user may ask for the master menu (M), change the accounting date (D) and, with
// more than one division record, the division and profit centre (P); those two changes go
// straight into the shared state, for every program started afterwards.
//
//   std::vector<std::string> items{"", "Remove deleted vendors", "Reset check numbers"};
//   int count = 2;
//   std::string key, choice;
//   SPMENWIN(count, "Payables Utilities", items, key, choice);
//   // key keyF10 for Esc, F10 and Page Up; otherwise choice "1" to "13" or "M"
//
// Items are used from element 1; item 10 is labelled "0" and items 11 to 13 "A" to "C", and
// choice comes back as "10" to "13" for them. The menu draws over the screen and does not
// restore it: the caller redraws.
#pragma once

#include <string>
#include <vector>

void SPMENWIN(int& itemCount, const std::string& title, const std::vector<std::string>& items,
              std::string& key, std::string& choice);
