// Looks a printer port up in the port table.
#include "platform/ports/port_table.h"

#include <sys/stat.h>

namespace platform {

PortTarget ResolvePort(const std::string& portName,
                       const std::map<std::string, std::string>& portTable,
                       const std::string& defaultDirectory) {
  PortTarget target;
  if (portTable.empty()) {
    target.kind = PortKind::File;
    // With no directory given, LPT1 becomes ./LPT1.PRN.
    target.where = (defaultDirectory.empty() ? std::string(".") : defaultDirectory) + "/" +
                   portName + ".PRN";
    return target;
  }
  auto found = portTable.find(portName);
  // A port listed with empty text is as unconfigured as one not listed; the default kind says so.
  if (found == portTable.end() || found->second.empty()) return target;

  const std::string& value = found->second;
  if (value[0] == '|') {
    // Blanks after the bar are dropped; a bar with nothing else leaves the port unconfigured.
    std::size_t start = value.find_first_not_of(' ', 1);
    if (start == std::string::npos) return target;
    target.kind = PortKind::Command;
    target.where = value.substr(start);
    return target;
  }
  struct stat st {};
  bool isDevice = stat(value.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
  // A name under /dev/ is a device even when stat fails; any other path that does not exist yet is
  // a file.
  target.kind = isDevice || value.rfind("/dev/", 0) == 0 ? PortKind::Device : PortKind::File;
  target.where = value;
  return target;
}

}  // namespace platform
