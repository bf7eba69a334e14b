// Looks a printer port up in this machine's suite configuration.
#include "platform/config/suite_config.h"
#include "platform/ports/port_table.h"

namespace platform {

PortTarget ResolveConfiguredPort(const std::string& portName,
                                 const std::string& defaultDirectory) {
  return ResolvePort(portName, Config().ports, defaultDirectory);
}

}  // namespace platform
