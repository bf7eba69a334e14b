// Ports written to plain files: a printer file appended to, and the screen-report file
// taken over exclusively for one report.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors/run_time_error.h"
#include "platform/ports/port_sink.h"

namespace platform {
namespace {

class FileSink : public PortSink {
 public:
  explicit FileSink(int fd) : fd_(fd) {}
  ~FileSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  int Write(std::string_view bytes, std::size_t& written) override {
    while (written < bytes.size()) {
      ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return error_code::kDeviceFault;
      written += static_cast<std::size_t>(n);
    }
    return 0;
  }
  int Close() override {
    int fd = fd_;
    fd_ = -1;
    return fd >= 0 && ::close(fd) != 0 ? error_code::kDeviceFault : 0;
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<PortSink> OpenAppendFileSink(const std::string& path, int& code) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    code = error_code::kDeviceUnavailable;
    return nullptr;
  }
  code = 0;
  return std::make_unique<FileSink>(fd);
}

std::unique_ptr<PortSink> OpenExclusiveFileSink(const std::string& path, int& code) {
  // Not truncated on open: another user's report in it must survive a refused open.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    code = errno == EACCES ? error_code::kPermissionDenied : error_code::kPathFileAccess;
    return nullptr;
  }
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &whole) != 0 || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    code = error_code::kPermissionDenied;
    return nullptr;
  }
  code = 0;
  return std::make_unique<FileSink>(fd);
}

}  // namespace platform
