// SafeFileName: see the header.
#include "lib/frame/safe_file_name.h"

namespace {

bool KeptAsItIs(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // "%" is missing from the kept marks on purpose: it becomes "%25", so an escape never looks like
  // kept text.
  for (char mark : std::string_view("-_$&#@!()'{}~^"))
    if (c == mark) return true;
  return false;
}

}  // namespace

std::string SafeFileName(std::string_view part) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::size_t end = part.find_last_not_of(' ');
  part = end == std::string_view::npos ? std::string_view{} : part.substr(0, end + 1);
  std::string name;
  name.reserve(part.size());
  for (char c : part) {
    if (KeptAsItIs(c)) {
      name += c;
      continue;
    }
    // Without the cast a signed char above 127 would index kHex negatively. "/" is 47: 47 >> 4 is
    // 2, 47 & 15 is 15, giving "%2F".
    auto byte = static_cast<unsigned char>(c);
    name += '%';
    name += kHex[byte >> 4];
    name += kHex[byte & 15];
  }
  return name;
}
