// SafeFileName: see the header.
#include "lib/frame/safe_file_name.h"

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string SafeFileName(std::string_view part) {
  std::size_t end = part.find_last_not_of(' ');
  part = end == std::string_view::npos ? std::string_view{} : part.substr(0, end + 1);
  std::string name;
  name.reserve(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    char c = part[i];
    auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':') {
      name += '-';
    } else if (c == '.') {
      bool inRun = (i > 0 && part[i - 1] == '.') || (i + 1 < part.size() && part[i + 1] == '.');
      name += inRun ? '_' : '.';
    } else if (byte < 32 || byte == 127) {
      name += '_';
    } else {
      name += UpperAscii(c);
    }
  }
  return name;
}
