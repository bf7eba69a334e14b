// DOS name translation: drive letter, separators.
#include "platform/files/dos_names.h"

#include <cctype>

#include "platform/config/suite_config.h"

namespace platform {

bool TranslateDosName(const std::string& dosName, const std::map<char, std::string>& driveMap,
                      std::string& path) {
  std::string rest = dosName;
  std::string root;
  bool hasDrive = dosName.size() >= 2 && dosName[1] == ':' &&
                  std::isalpha(static_cast<unsigned char>(dosName[0]));
  if (hasDrive) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(dosName[0])));
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(dosName[0])));
    auto it = driveMap.find(upper);
    if (it == driveMap.end()) it = driveMap.find(lower);
    if (it == driveMap.end()) return false;
    root = it->second.empty() ? "." : it->second;
    rest = dosName.substr(2);
  }
  for (char& c : rest) {
    if (c == '\\') c = '/';
  }
  if (hasDrive) {
    // "F:DATA" and "F:\DATA" both name DATA under the drive's directory.
    std::size_t skip = rest.find_first_not_of('/');
    rest = skip == std::string::npos ? "" : rest.substr(skip);
    if (root.back() != '/') root += '/';
    path = root + rest;
  } else {
    path = rest;
  }
  return true;
}

bool DosNameToPath(const std::string& dosName, std::string& path) {
  // The configuration is read only for a name that needs its drive map.
  static const std::map<char, std::string> noDrives;
  bool hasDrive = dosName.size() >= 2 && dosName[1] == ':';
  return TranslateDosName(dosName, hasDrive ? Config().driveMap : noDrives, path);
}

}  // namespace platform
