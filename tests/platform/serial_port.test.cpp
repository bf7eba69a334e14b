// A serial printer port on a terminal line (a pseudo-terminal stands in for COM1): the
// port's communication settings are set on the line, and a line that takes no more output
// within the handshake time-out raises the device time-out, 24.
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/errors/run_time_error.h"
#include "platform/ports/port_table.h"
#include "platform/ports/print_channel.h"
#include "platform/ports/serial_settings.h"

using namespace platform;

namespace {

class CountingHandler : public ErrorHandler {
 public:
  std::vector<int> codes;
  ErrorAction Handle(int code, int) override {
    codes.push_back(code);
    return ErrorAction::ResumeNext;
  }
};

class SerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    line = ptsname(master);
    PushErrorHandler(&handler);
  }
  void TearDown() override {
    ClosePrintChannel();
    PopErrorHandler();
    close(master);
  }
  int master = -1;
  std::string line;
  CountingHandler handler;
};

TEST_F(SerialPortTest, TheLineGetsThePortsSettings) {
  ASSERT_TRUE(OpenPrintChannel(ResolvePort("COM1", {{"COM1", line}}, ""),
                               ParseSerialSettings("1200,E,7,1,ASC,LF")));
  int probe = open(line.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(probe, 0);
  termios tio{};
  ASSERT_EQ(tcgetattr(probe, &tio), 0);
  close(probe);
  EXPECT_EQ(cfgetospeed(&tio), B1200);
  // (A pseudo-terminal keeps 8 data bits without parity whatever is asked of it.)
  EXPECT_FALSE(tio.c_oflag & OPOST);  // CR LF go out as the channel writes them
  WriteToChannel("Page 1\r\n");
  char received[16] = {};
  EXPECT_EQ(read(master, received, sizeof received), 8);
  EXPECT_EQ(std::string(received, 8), "Page 1\r\n");
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(SerialPortTest, ALineThatTakesNoMoreOutputTimesOut) {
  ASSERT_TRUE(OpenPrintChannel(ResolvePort("COM1", {{"COM1", line}}, ""),
                               ParseSerialSettings("9600,N,8,1,ASC,CS200,LF")));
  WriteToChannel(std::string(1 << 20, 'x'));  // nobody reads the other end
  EXPECT_EQ(handler.codes, std::vector<int>{error_code::kDeviceTimeout});
}

}  // namespace
