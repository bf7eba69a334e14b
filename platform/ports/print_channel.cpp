// The report channel over a port sink.
#include "platform/ports/print_channel.h"

#include <memory>

#include "platform/errors/run_time_error.h"
#include "platform/ports/port_sink.h"

namespace platform {
namespace {

struct Channel {
  std::unique_ptr<PortSink> sink;
  int column = 0;  // printable characters since the line began
  ~Channel() {
    if (sink) sink->Close();  // a program ending without closing still prints its report
  }
};

Channel& TheChannel() {
  static Channel channel;
  return channel;
}

void Send(std::string_view bytes, bool movesPosition) {
  Channel& ch = TheChannel();
  if (!ch.sink) {
    RaiseRunTimeError(error_code::kBadFileNumber);
    return;
  }
  std::size_t written = 0;
  RunGuarded([&] { return ch.sink ? ch.sink->Write(bytes, written) : 0; });
  if (!movesPosition) return;
  // Only what follows the last line end counts: a printed line is not scanned byte by byte.
  const std::size_t lineEnd = bytes.find_last_of("\r\n");
  if (lineEnd != std::string_view::npos) {
    ch.column = 0;
    bytes.remove_prefix(lineEnd + 1);
  }
  for (char c : bytes) {
    if (c == '\r' || c == '\n') ch.column = 0;
    else if (c == '\b') ch.column = ch.column > 0 ? ch.column - 1 : 0;
    else if (static_cast<unsigned char>(c) >= 32) ++ch.column;
  }
}

}  // namespace

bool OpenPrintChannel(const PortTarget& target, const SerialSettings& settings) {
  ClosePrintChannel();
  Channel& ch = TheChannel();
  RunGuarded([&] {
    int code = 0;
    ch.sink = OpenPortSink(target, settings, code);
    return code;
  });
  ch.column = 0;
  return ch.sink != nullptr;
}

bool OpenExclusiveChannelFile(const std::string& path) {
  ClosePrintChannel();
  Channel& ch = TheChannel();
  RunGuardedWithDetail([&](std::string& refusal) {
    int code = 0;
    ch.sink = OpenExclusiveFileSink(path, code, refusal);
    return code;
  });
  ch.column = 0;
  return ch.sink != nullptr;
}

bool PrintChannelOpen() { return TheChannel().sink != nullptr; }

void WriteToChannel(std::string_view bytes) { Send(bytes, true); }

void WriteControl(std::string_view bytes) { Send(bytes, false); }

int PrintPosition() { return TheChannel().column + 1; }

void ClosePrintChannel() {
  Channel& ch = TheChannel();
  if (!ch.sink) return;
  RunGuarded([&] { return ch.sink->Close(); });
  ch.sink.reset();
  ch.column = 0;
}

}  // namespace platform
