// Picks the sink for a port target.
#include "platform/ports/port_sink.h"

#include "platform/errors/run_time_error.h"

namespace platform {

std::unique_ptr<PortSink> OpenPortSink(const PortTarget& target, const SerialSettings& settings,
                                       int& code) {
  switch (target.kind) {
    case PortKind::File: return OpenAppendFileSink(target.where, code);
    // Only a device takes the serial settings; a file or command target ignores them.
    case PortKind::Device: return OpenDeviceSink(target.where, settings, code);
    case PortKind::Command: return OpenCommandSink(target.where, code);
    case PortKind::Unconfigured: break;
  }
  // Reached for an unconfigured port: the caller gets nullptr with a code, as when an opener
  // fails.
  code = error_code::kBadFileName;
  return nullptr;
}

}  // namespace platform
