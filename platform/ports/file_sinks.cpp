// Ports written to plain files: a printer file appended to, and the screen-report file
// taken over exclusively for one report.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/errors/run_time_error.h"
#include "platform/files/regular_file.h"
#include "platform/ports/port_sink.h"

namespace platform {
namespace {

// Bytes are gathered and written in large pieces: a report prints thousands of short
// pieces, and one system call each would cost more than the report's own work.
class FileSink : public PortSink {
 public:
  explicit FileSink(int fd) : fd_(fd) {}
  ~FileSink() override {
    if (fd_ >= 0) {
      WritePending();
      ::close(fd_);
    }
  }
  int Write(std::string_view bytes, std::size_t& written) override {
    pending_.append(bytes.substr(written));
    written = bytes.size();
    return pending_.size() >= kPieceSize ? WritePending() : 0;
  }
  int Close() override {
    if (int code = WritePending()) return code;
    int fd = fd_;
    fd_ = -1;
    return fd >= 0 && ::close(fd) != 0 ? error_code::kDeviceFault : 0;
  }

 private:
  static constexpr std::size_t kPieceSize = 64 * 1024;

  // What could not be written stays pending, so that a retry goes on where it stopped.
  int WritePending() {
    std::size_t done = 0;
    while (done < pending_.size()) {
      ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        pending_.erase(0, done);
        return error_code::kDeviceFault;
      }
      done += static_cast<std::size_t>(n);
    }
    pending_.clear();
    return 0;
  }

  int fd_;
  std::string pending_;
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

std::unique_ptr<PortSink> OpenExclusiveFileSink(const std::string& path, int& code,
                                                std::string& refusal) {
  // Not truncated on open: another user's report in it must survive a refused open.
  int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666, refusal);
  if (fd < 0) {
    code = !refusal.empty() ? error_code::kBadFileMode
           : fd == -EACCES  ? error_code::kPermissionDenied
                            : error_code::kPathFileAccess;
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

std::unique_ptr<PortSink> OpenExclusiveFileSink(const std::string& path, int& code) {
  std::string refusal;
  return OpenExclusiveFileSink(path, code, refusal);
}

}  // namespace platform
