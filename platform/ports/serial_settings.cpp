// Reads the serial settings text of a port open statement.
#include "platform/ports/serial_settings.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  std::string item;
  // Empty text gives no items and a trailing comma adds none, but 9600,,8 keeps an empty middle
  // item, so the later items hold their places.
  while (std::getline(in, item, ',')) {
    while (!item.empty() && item.front() == ' ') item.erase(0, 1);
    while (!item.empty() && item.back() == ' ') item.pop_back();
    items.push_back(item);
  }
  return items;
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

SerialSettings ParseSerialSettings(const std::string& text) {
  SerialSettings s;
  std::vector<std::string> items = SplitCommas(text);
  // Baud, parity, data bits, stop bits, as far as they are given; the options (ASC, LF,
  // CSn, ...) may follow at any place after the baud.
  std::size_t i = 0;
  if (i < items.size()) {
    // An empty baud keeps 9600; other text marks the settings invalid, yet reading goes on.
    if (AllDigits(items[i])) s.baud = std::atoi(items[i].c_str());
    else if (!items[i].empty()) s.valid = false;
    ++i;
  }
  // A single letter is a parity, a longer word starting with a letter an option. An option leaves
  // i where it is, so in 9600,LF,E the E goes to the option loop and parity stays N.
  auto isOption = [](const std::string& item) {
    return item.size() > 1 && std::isalpha(static_cast<unsigned char>(item[0]));
  };
  if (i < items.size() && !isOption(items[i])) {
    char p = items[i].empty() ? 'N'
                              : static_cast<char>(std::toupper(static_cast<unsigned char>(items[i][0])));
    if (p == 'N' || p == 'E' || p == 'O') s.parity = p;
    else s.valid = false;
    ++i;
  }
  if (i < items.size() && !isOption(items[i])) {
    // Text that is not a number reads as 0, which the range check at the end rejects.
    if (!items[i].empty()) s.dataBits = std::atoi(items[i].c_str());
    ++i;
  }
  if (i < items.size() && !isOption(items[i])) {
    if (!items[i].empty()) s.stopBits = std::atoi(items[i].c_str());
    ++i;
  }
  for (; i < items.size(); ++i) {
    std::string option = items[i];
    for (char& c : option) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // CS50000 sets 50000; a bare CS has no digits after it, so the default 1000 stays.
    if (option.rfind("CS", 0) == 0 && AllDigits(option.substr(2)))
      s.ctsTimeoutMs = std::atoi(option.c_str() + 2);
  }
  if (s.dataBits < 5 || s.dataBits > 8 || s.stopBits < 1 || s.stopBits > 2) s.valid = false;
  return s;
}

}  // namespace platform
