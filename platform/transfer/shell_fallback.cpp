// The command shell of RunShellCommand (see shell_fallback.h).
#include "platform/transfer/shell_fallback.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/headless/headless_session.h"
#include "platform/shell/command_shell.h"
#include "platform/video/display.h"

namespace platform {

void RunThroughShell(const std::string& command) {
  bool headless = headless::HeadlessActive();
  if (headless && command.empty()) return;
  if (!headless) {
    RunShell(command);
    return;
  }
  // The display is suspended before the fork and resumed after the wait, so this process draws
  // nothing while the command runs. If fork fails, Resume still follows.
  CurrentDisplay().Suspend();
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_RDONLY);  // nobody types into a headless run
    if (null >= 0) dup2(null, 0);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit keeps the child from running the exit handlers it
    // copied from the parent.
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  CurrentDisplay().Resume();
}

}  // namespace platform
