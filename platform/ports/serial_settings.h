// The communication settings of a serial printer port, as the port open statement took
// them: "9600,N,8,1,ASC,CS50000,DS50000,LF" (baud, parity, data bits, stop bits, then
// options: ASC text mode, CSn / DSn handshake time-outs in milliseconds, LF line feeds).
//
//   SerialSettings s = ParseSerialSettings("9600,N,8,1,ASC,LF");   // s.baud == 9600
#pragma once

#include <string>

namespace platform {

struct SerialSettings {
  int baud = 9600;
  char parity = 'N';        // N, E, O
  int dataBits = 8;
  int stopBits = 1;
  int ctsTimeoutMs = 1000;  // the port statement's default when no CS option is given
  bool valid = true;        // false when the text could not be read as settings
};

SerialSettings ParseSerialSettings(const std::string& text);

}  // namespace platform
