// Where a printer port's output goes. The suite configuration's port table maps "LPT1" ..
// "COM4" to a file (appended), a device (/dev/...) or a command fed through a pipe
// ("|lp -d office"). A machine with no port table writes each port to a file of its own in
// the data directory (LPT1.PRN, ...); once a table is given, a port it does not name is
// unconfigured and cannot be opened.
//
//   PortTarget t = ResolvePort("LPT1", {{"LPT1", "|lp -d office"}}, "/srv/ap");
//   // t.kind == PortKind::Command, t.where == "lp -d office"
#pragma once

#include <map>
#include <string>

namespace platform {

enum class PortKind { File, Device, Command, Unconfigured };

struct PortTarget {
  PortKind kind = PortKind::Unconfigured;
  std::string where;  // path of the file or device, or the command text
};

PortTarget ResolvePort(const std::string& portName,
                       const std::map<std::string, std::string>& portTable,
                       const std::string& defaultDirectory);

// The same through this machine's suite configuration.
PortTarget ResolveConfiguredPort(const std::string& portName,
                                 const std::string& defaultDirectory);

}  // namespace platform
