// Running a shell with the terminal handed over.
#include "platform/shell/command_shell.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/video/display.h"

namespace platform {
namespace {

// Ctrl-C in the shell reaches the whole foreground group; the program ignores it meanwhile,
// as system() does, and the shell gets the keys' usual meaning.
class SignalsLeftToTheChild {
 public:
  SignalsLeftToTheChild() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~SignalsLeftToTheChild() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
  }
  void RestoreInChild() const {
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
  }

 private:
  struct sigaction interrupt_ {};
  struct sigaction quit_ {};
};

int Run(std::vector<const char*> arguments, const char* fallbackShell = nullptr) {
  arguments.push_back(nullptr);
  CurrentDisplay().Suspend();
  std::fflush(stdout);
  std::fflush(stderr);
  int status = 127 << 8;
  {
    SignalsLeftToTheChild signals;
    pid_t child = fork();
    if (child == 0) {
      signals.RestoreInChild();
      execv(arguments[0], const_cast<char* const*>(arguments.data()));
      if (fallbackShell) execl(fallbackShell, fallbackShell, static_cast<char*>(nullptr));
      _exit(127);
    }
    if (child > 0) {
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  CurrentDisplay().Resume();
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace

int RunShell(const std::string& commandOrEmpty) {
  if (commandOrEmpty.empty()) {
    const char* shell = std::getenv("SHELL");
    if (shell == nullptr || *shell != '/') shell = "/bin/sh";
    return Run({shell}, "/bin/sh");
  }
  return Run({"/bin/sh", "-c", commandOrEmpty.c_str()});
}

int RunShellFile(const std::string& path) {
  // "./" keeps a name that starts with "-" from reading as an option of the shell.
  std::string file = path.empty() || path[0] == '/' ? path : "./" + path;
  return Run({"/bin/sh", file.c_str()});
}

}  // namespace platform
