// The report channel and the printer ports: files appended, commands fed byte for byte,
// device errors raised with the system's codes and retried, the print position, and the
// screen-report file that one user at a time may write.
#include "platform/ports/print_channel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/errors/run_time_error.h"
#include "platform/ports/port_sink.h"
#include "platform/ports/port_table.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Binary mode keeps CR LF pairs and NUL bytes as they are on disk, so results compare byte for
// byte. A file that can't be opened reads as an empty string, with no failure of its own.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records each raised code; retries while retries are left, then goes on.
class RecordingHandler : public ErrorHandler {
 public:
  std::vector<int> codes;
  int retries = 0;
  // The code is recorded before the answer is chosen, so an error that is retried still leaves an
  // entry for each time it was raised. With retries = 1, a fault that clears on the second attempt
  // leaves one code, and a lasting one leaves two.
  ErrorAction Handle(int code, int) override {
    codes.push_back(code);
    if (retries > 0) {
      --retries;
      return ErrorAction::Retry;
    }
    return ErrorAction::ResumeNext;
  }
};

// Gives each test an empty directory and a handler on the error stack. Tests that expect no errors
// check that handler.codes is still empty at their end.
class PrintChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("qpc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name; the append test would
    // otherwise find old text in its file.
    fs::remove_all(dir);
    fs::create_directories(dir);
    PushErrorHandler(&handler);
  }
  void TearDown() override {
    // The channel is closed while the handler is still on the stack, so an error raised by the
    // close reaches it, and before the directory is removed from under an open file.
    ClosePrintChannel();
    PopErrorHandler();
    fs::remove_all(dir);
  }
  // Goes through the real port table, so the form of the value picks the kind of port: "|cat" is a
  // command, "/dev/x" a device and another path a file.
  PortTarget Port(const std::string& value) {
    return ResolvePort("LPT1", {{"LPT1", value}}, dir.string());
  }
  fs::path dir;
  RecordingHandler handler;
};

TEST_F(PrintChannelTest, PortTableResolvesFilesDevicesCommandsAndUnconfiguredPorts) {
  std::map<std::string, std::string> table = {
      {"LPT1", "|lp -d office"}, {"LPT2", "/tmp/lpt2.txt"}, {"COM1", "/dev/null"}};
  EXPECT_EQ(ResolvePort("LPT1", table, "/d").kind, PortKind::Command);
  EXPECT_EQ(ResolvePort("LPT1", table, "/d").where, "lp -d office");
  EXPECT_EQ(ResolvePort("LPT2", table, "/d").kind, PortKind::File);
  EXPECT_EQ(ResolvePort("COM1", table, "/d").kind, PortKind::Device);
  // A port absent from a table that has entries is unconfigured. With an empty table the same LPT3
  // falls back to a file named after the port in the given directory.
  EXPECT_EQ(ResolvePort("LPT3", table, "/d").kind, PortKind::Unconfigured);
  PortTarget fallback = ResolvePort("LPT3", {}, "/srv/ap");
  EXPECT_EQ(fallback.kind, PortKind::File);
  EXPECT_EQ(fallback.where, "/srv/ap/LPT3.PRN");
}

TEST_F(PrintChannelTest, FilePortIsAppendedToReportByReport) {
  fs::path file = dir / "printer.txt";
  ASSERT_TRUE(OpenPrintChannel(Port(file.string()), {}));
  WriteToChannel("first\r\n");
  ClosePrintChannel();
  // The second open must keep what the first report wrote; truncating here would leave only
  // "second".
  ASSERT_TRUE(OpenPrintChannel(Port(file.string()), {}));
  WriteToChannel("second\r\n");
  ClosePrintChannel();
  EXPECT_EQ(ReadAll(file), "first\r\nsecond\r\n");
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(PrintChannelTest, CommandPortReceivesTheReportByteForByte) {
  fs::path out = dir / "job.bin";
  std::string report;
  // Takes in all 256 byte values, NUL and line ends among them, so text translation or a stop at
  // the first NUL would show in the comparison.
  for (int c = 0; c < 256; ++c) report += static_cast<char>(c);
  report += std::string(100000, 'x');  // more than a pipe holds at once
  ASSERT_TRUE(OpenPrintChannel(Port("|cat > '" + out.string() + "'"), {}));
  // The 100256 bytes are split between the two write calls, 1000 and 99256, which must reach the
  // command as one stream in call order.
  WriteToChannel(report.substr(0, 1000));
  WriteControl(report.substr(1000));
  // The output is read straight after this call, so the close has to wait for the command to end.
  ClosePrintChannel();
  EXPECT_EQ(ReadAll(out), report);
  EXPECT_TRUE(handler.codes.empty());
}

TEST_F(PrintChannelTest, FailingCommandIsADeviceFaultAndARetryFeedsItAgain) {
  fs::path flag = dir / "failed-once";
  fs::path out = dir / "job.txt";
  // On its first run the flag file is missing: the command creates it and exits with 3 without
  // reading its input. On the second run the flag is there and the input is copied to the output
  // file.
  std::string command = "|if [ -f '" + flag.string() + "' ]; then cat > '" + out.string() +
                        "'; else touch '" + flag.string() + "'; exit 3; fi";
  handler.retries = 1;
  ASSERT_TRUE(OpenPrintChannel(Port(command), {}));
  WriteToChannel("Page 1\r\n");
  ClosePrintChannel();
  EXPECT_EQ(handler.codes, std::vector<int>{error_code::kDeviceFault});
  // The text was written to the channel once, so it must outlast the failed run to be fed to the
  // second.
  EXPECT_EQ(ReadAll(out), "Page 1\r\n");
}

TEST_F(PrintChannelTest, PortsThatCannotBeOpenedRaiseTheirCodes) {
  // COM3 is missing from a table that has an entry, which gives the bad file name code; the
  // missing directory and the missing device below both give device unavailable. With no retries
  // set, each open returns false after one code.
  EXPECT_FALSE(OpenPrintChannel(ResolvePort("COM3", {{"LPT1", "x"}}, ""), {}));
  EXPECT_FALSE(OpenPrintChannel(Port((dir / "missing" / "file").string()), {}));
  EXPECT_FALSE(OpenPrintChannel(Port("/dev/no-such-printer"), {}));
  EXPECT_EQ(handler.codes, (std::vector<int>{error_code::kBadFileName,
                                             error_code::kDeviceUnavailable,
                                             error_code::kDeviceUnavailable}));
  EXPECT_FALSE(PrintChannelOpen());
}

TEST_F(PrintChannelTest, PrintPositionCountsPrintableCharactersOnly) {
  ASSERT_TRUE(OpenPrintChannel(Port((dir / "p.txt").string()), {}));
  EXPECT_EQ(PrintPosition(), 1);
  WriteToChannel("abc");
  EXPECT_EQ(PrintPosition(), 4);
  // Bytes sent as control leave the position alone, even the printable "(s10H" after the escape.
  WriteControl("\x1b(s10H");
  EXPECT_EQ(PrintPosition(), 4);
  WriteToChannel("\b");
  EXPECT_EQ(PrintPosition(), 3);
  // The literal is split because "\x0fde" would be read as one long hex escape. The control byte
  // counts for nothing, so the position goes from 3 to 5 for "de".
  WriteToChannel("\x0f" "de");
  EXPECT_EQ(PrintPosition(), 5);
  WriteToChannel("\r\n");
  EXPECT_EQ(PrintPosition(), 1);
  WriteToChannel(std::string(200, '-'));  // no wrapping at any width
  EXPECT_EQ(PrintPosition(), 201);
  ClosePrintChannel();
  EXPECT_EQ(ReadAll(dir / "p.txt"),
            "abc\x1b(s10H\b\x0f" "de\r\n" + std::string(200, '-'));
}

TEST_F(PrintChannelTest, ScreenReportFileRefusesASecondWriterAndKeepsTheFirstReport) {
  fs::path screen = dir / "SCREEN.REP";
  { std::ofstream(screen) << "old report"; }
  ASSERT_TRUE(OpenExclusiveChannelFile(screen.string()));
  WriteToChannel("mine\r\n");

  int code = 0;
  // This call hands its error back in code instead of raising it, so the handler plays no part
  // here.
  auto second = OpenExclusiveFileSink(screen.string(), code);  // another user
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(code, error_code::kPermissionDenied);

  ClosePrintChannel();
  // The old text is gone because the first open emptied the file; "mine" is whole because the
  // refused open did not.
  EXPECT_EQ(ReadAll(screen), "mine\r\n");
  auto afterwards = OpenExclusiveFileSink(screen.string(), code);
  EXPECT_NE(afterwards, nullptr);
}

}  // namespace
