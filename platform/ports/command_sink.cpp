// A port that is a command, such as "lp -d office": the report is collected and fed to the
// command's input when the channel closes, one print job per report. A command that cannot
// be started, breaks off or ends with a failure is a device fault; a retry feeds it the
// whole report again. The command's own output is kept off the screen.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors/run_time_error.h"
#include "platform/ports/port_sink.h"

namespace platform {
namespace {

// Runs the command with the report on its input; true when it ended with success.
bool FeedCommand(const std::string& command, const std::string& report) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return false;
  }
  if (pid == 0) {
    ::dup2(pipeFds[0], STDIN_FILENO);
    int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      ::dup2(devNull, STDOUT_FILENO);
      ::dup2(devNull, STDERR_FILENO);
    }
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[0]);

  // A command that stops reading must not end this program.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  bool fed = true;
  for (std::size_t done = 0; done < report.size();) {
    ssize_t n = ::write(pipeFds[1], report.data() + done, report.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fed = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(pipeFds[1]);
  ::sigaction(SIGPIPE, &previous, nullptr);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return fed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class CommandSink : public PortSink {
 public:
  explicit CommandSink(std::string command) : command_(std::move(command)) {}
  int Write(std::string_view bytes, std::size_t& written) override {
    report_.append(bytes.substr(written));
    written = bytes.size();
    return 0;
  }
  int Close() override {
    // A port opened only as a test sends no empty job.
    if (closed_ || report_.empty()) return 0;
    if (!FeedCommand(command_, report_)) return error_code::kDeviceFault;
    closed_ = true;
    return 0;
  }

 private:
  std::string command_;
  std::string report_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<PortSink> OpenCommandSink(const std::string& command, int& code) {
  code = 0;
  return std::make_unique<CommandSink>(command);
}

}  // namespace platform
