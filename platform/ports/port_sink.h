// A printer port opened for output: where the report channel's bytes go. Each operation
// returns 0 or the system's error code (68 the port cannot be opened, 25 a write or the
// spooling command failed, 24 a serial line that stayed busy past its time-out, 70 a file
// another user is writing), so that the channel can raise it and retry.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ports/port_table.h"
#include "platform/ports/serial_settings.h"

namespace platform {

class PortSink {
 public:
  virtual ~PortSink() = default;
  // Writes bytes from written onwards, advancing written; a failed write can be retried
  // and goes on where it stopped.
  virtual int Write(std::string_view bytes, std::size_t& written) = 0;
  // Ends the output (a spooling command runs here); may be retried after a failure.
  virtual int Close() = 0;
};

// Opens a port target; nullptr with code set when it cannot be opened.
std::unique_ptr<PortSink> OpenPortSink(const PortTarget& target, const SerialSettings& settings,
                                       int& code);
// A file truncated for a new report while this open holds it exclusively: a second writer
// gets 70 and the file is left as it is. Only a regular file is taken (OpenRegularFile): a
// link, pipe or directory under the name gets 54 and refusal says so.
std::unique_ptr<PortSink> OpenExclusiveFileSink(const std::string& path, int& code,
                                                std::string& refusal);
std::unique_ptr<PortSink> OpenExclusiveFileSink(const std::string& path, int& code);

// Per kind of target.
std::unique_ptr<PortSink> OpenAppendFileSink(const std::string& path, int& code);
std::unique_ptr<PortSink> OpenDeviceSink(const std::string& path, const SerialSettings& settings,
                                         int& code);
std::unique_ptr<PortSink> OpenCommandSink(const std::string& command, int& code);

}  // namespace platform
