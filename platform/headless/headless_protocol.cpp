// Messages between a headless program and quorun (see headless_protocol.h).
#include "platform/headless/headless_protocol.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform::headless {
namespace {

// The cap of 1,048,576 bytes is checked before any buffer is sized, so a garbled length cannot ask
// for up to 4 GiB.
constexpr std::uint32_t kLargestMessage = 1 << 20;
// With 25 rows of 80 cells this is 25 x 80 x 2 + 2 = 4002 bytes.
constexpr std::size_t kScreenBytes = kScreenRows * kScreenCols * 2 + 2;

bool SendAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end the
    // program here.
    ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReceiveAll(int fd, char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = read(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the peer closed the socket, so a message cut off halfway fails too.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool SendMessage(int fd, char type, const std::string& payload) {
  std::string message(1, type);
  auto n = static_cast<std::uint32_t>(payload.size());
  // Low byte first: a length of 4002 (0x0FA2) goes out as A2 0F 00 00.
  for (int i = 0; i < 4; ++i) message += static_cast<char>((n >> (8 * i)) & 0xff);
  message += payload;
  return SendAll(fd, message.data(), message.size());
}

bool ReceiveMessage(int fd, char& type, std::string& payload) {
  char head[5];
  if (!ReceiveAll(fd, head, sizeof head)) return false;
  std::uint32_t n = 0;
  // The cast to an unsigned byte matters where char is signed: A2 would otherwise widen to
  // FFFFFFA2 and spoil the higher bytes.
  for (int i = 0; i < 4; ++i) n |= std::uint32_t(std::uint8_t(head[1 + i])) << (8 * i);
  if (n > kLargestMessage) return false;
  type = head[0];
  payload.assign(n, '\0');
  return ReceiveAll(fd, payload.data(), n);
}

std::string EncodeScreen(const VideoMemory& video) {
  std::string out;
  out.reserve(kScreenBytes);
  for (const Cell& cell : video.Cells()) {
    out += static_cast<char>(cell.ch);
    out += static_cast<char>(cell.attr);
  }
  out += static_cast<char>(video.CursorRow());
  out += static_cast<char>(video.CursorCol());
  return out;
}

bool DecodeScreen(const std::string& payload, VideoMemory& video) {
  if (payload.size() != kScreenBytes) return false;
  std::size_t pos = 0;
  for (Cell& cell : video.Cells()) {
    cell.ch = static_cast<std::uint8_t>(payload[pos++]);
    cell.attr = static_cast<std::uint8_t>(payload[pos++]);
  }
  // The row is read in its own statement because the order in which call arguments are evaluated
  // is not fixed.
  int row = static_cast<std::uint8_t>(payload[pos++]);
  video.Locate(row, static_cast<std::uint8_t>(payload[pos]));
  return true;
}

}  // namespace platform::headless
