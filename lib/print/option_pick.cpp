// The printer set-up's option windows.
#include "lib/print/option_pick.h"

#include <algorithm>

#include "lib/menu/option_window.h"

int PickOption(const std::string& title, const std::vector<std::string>& options, int current) {
  std::size_t longest = title.size();
  for (const auto& option : options) longest = std::max(longest, option.size());
  int width = static_cast<int>(longest) + 8;
  int row = 0;  // placed above the bottom rows by the window itself
  int col = (80 - width) / 2 + 1;
  int count = static_cast<int>(options.size());
  std::vector<std::string> entries{""};  // the window uses elements from 1
  entries.insert(entries.end(), options.begin(), options.end());
  std::string style = "A";  // lettered
  int choice = current < 1 || current > count ? 1 : current;
  SPOPTWIN(row, col, title, count, entries, style, choice);
  return choice;
}
