// A port that is a device: a serial line (set to the port's communication settings) or a
// printer device. Writes wait for the device as long as the handshake time-out allows.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors/run_time_error.h"
#include "platform/ports/port_sink.h"

namespace platform {
namespace {

// A parallel printer has no settings; it gets the serial line's long time-out.
constexpr int kDeviceTimeoutMs = 50000;

speed_t BaudConstant(int baud) {
  switch (baud) {
    case 110: return B110;
    case 150: return B150;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    // Zero marks a rate that is not in the table; the caller refuses it before touching the line's
    // settings.
    default: return 0;
  }
}

bool ApplySerialSettings(int fd, const SerialSettings& s) {
  termios tio {};
  if (::tcgetattr(fd, &tio) != 0) return false;
  speed_t speed = BaudConstant(s.baud);
  if (speed == 0) return false;
  ::cfmakeraw(&tio);  // the channel already sends CR LF; nothing is translated
  ::cfsetispeed(&tio, speed);
  ::cfsetospeed(&tio, speed);
  // The old size, parity, stop and handshake bits are cleared first, since the lines below only
  // switch bits on.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  tio.c_cflag |= CLOCAL | CREAD;
  // Any count other than 5, 6 or 7 gives 8 data bits.
  tio.c_cflag |= s.dataBits == 5 ? CS5 : s.dataBits == 6 ? CS6 : s.dataBits == 7 ? CS7 : CS8;
  // 'N' leaves parity off, 'O' gives odd, and every other letter gives even, which is PARENB
  // without PARODD.
  if (s.parity != 'N') tio.c_cflag |= PARENB | (s.parity == 'O' ? PARODD : 0);
  if (s.stopBits == 2) tio.c_cflag |= CSTOPB;
  if (s.ctsTimeoutMs > 0) tio.c_cflag |= CRTSCTS;
  return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

// Owns the descriptor from construction until Close or the destructor, whichever comes first.
class DeviceSink : public PortSink {
 public:
  DeviceSink(int fd, int timeoutMs, bool serial)
      : fd_(fd), timeoutMs_(timeoutMs), serial_(serial) {}
  ~DeviceSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  // The caller's count advances with each accepted piece, so a retry resumes there: if 60 of 100
  // bytes went out before a time-out, the next call with the same count starts at byte 60.
  int Write(std::string_view bytes, std::size_t& written) override {
    while (written < bytes.size()) {
      pollfd p{fd_, POLLOUT, 0};
      // The time-out starts afresh for each wait, so it limits a stall of the device and not the
      // whole write.
      int ready = ::poll(&p, 1, timeoutMs_);
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) return serial_ ? error_code::kDeviceTimeout : error_code::kDeviceFault;
      if (ready < 0 || (p.revents & (POLLERR | POLLHUP))) return error_code::kDeviceFault;
      ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
      // The descriptor is non-blocking, so a device that is full after all sends the loop back to
      // the poll.
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return error_code::kDeviceFault;
      written += static_cast<std::size_t>(n);
    }
    return 0;
  }
  int Close() override {
    int fd = fd_;
    // Forgotten before the close, so that neither a second Close nor the destructor closes a
    // number that may since belong to another file.
    fd_ = -1;
    if (fd < 0) return 0;
    // Waits until the serial line has sent the bytes still queued in the driver.
    if (serial_) ::tcdrain(fd);
    return ::close(fd) != 0 ? error_code::kDeviceFault : 0;
  }

 private:
  int fd_;
  int timeoutMs_;
  bool serial_;
};

}  // namespace

std::unique_ptr<PortSink> OpenDeviceSink(const std::string& path, const SerialSettings& settings,
                                         int& code) {
  // O_NONBLOCK keeps the open from waiting for a carrier and leaves waiting during writes to the
  // poll; O_NOCTTY keeps a serial line from becoming the controlling terminal.
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    code = error_code::kDeviceUnavailable;
    return nullptr;
  }
  bool serial = ::isatty(fd) == 1;
  // Only a terminal device needs valid settings; for any other device they are ignored.
  if (serial && (!settings.valid || !ApplySerialSettings(fd, settings))) {
    ::close(fd);
    code = error_code::kBadFileName;
    return nullptr;
  }
  int timeout = serial ? (settings.ctsTimeoutMs > 0 ? settings.ctsTimeoutMs : kDeviceTimeoutMs)
                       : kDeviceTimeoutMs;
  code = 0;
  return std::make_unique<DeviceSink>(fd, timeout, serial);
}

}  // namespace platform
