// The serial settings of the printer's COM ports.
#include "platform/ports/serial_settings.h"

#include <gtest/gtest.h>

using platform::ParseSerialSettings;

// Fields left out take defaults: "1200,ASC,LF" gives no parity, 8 data bits, 1 stop bit and a 1000
// ms time-out. CS sets that time-out, so CS50000 gives 50000. Text without a baud rate in front is
// marked invalid but still yields usable 9600,N,8,1 settings.
TEST(SerialSettings, ReadsThePortStatementSettings) {
  struct Case {
    const char* text;
    int baud;
    char parity;
    int dataBits, stopBits, ctsMs;
    bool valid;
  } cases[] = {
      {"9600,N,8,1,ASC,CS50000,DS50000,LF", 9600, 'N', 8, 1, 50000, true},
      {"9600,N,8,1,ASC,LF", 9600, 'N', 8, 1, 1000, true},
      {"1200,ASC,LF", 1200, 'N', 8, 1, 1000, true},  // baud from COMnPORT.BAT
      {"2400,E,7,2", 2400, 'E', 7, 2, 1000, true},
      {"MODE COM1,ASC,LF", 9600, 'N', 8, 1, 1000, false},
  };
  for (const Case& c : cases) {
    auto s = ParseSerialSettings(c.text);
    EXPECT_EQ(s.baud, c.baud) << c.text;
    EXPECT_EQ(s.parity, c.parity) << c.text;
    EXPECT_EQ(s.dataBits, c.dataBits) << c.text;
    EXPECT_EQ(s.stopBits, c.stopBits) << c.text;
    EXPECT_EQ(s.ctsTimeoutMs, c.ctsMs) << c.text;
    EXPECT_EQ(s.valid, c.valid) << c.text;
  }
}
