// The terminal key source.
#include "platform/terminal/terminal_keys.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/terminal/terminal_session.h"
#include "platform/video/display.h"
#include "platform/video/video_memory.h"

namespace platform {

std::optional<std::string> TerminalKeys::Read(bool wait) {
  Terminal().EnsureActive();
  if (!wait) ShowProgress();
  while (true) {
    // Keys typed while the picture cannot be seen wait until the terminal is large enough.
    if (wait && Terminal().TooSmall()) {
      WaitForInput(-1);
      continue;
    }
    if (auto key = decoder_.Next()) return key;
    int timeoutMs = wait ? -1 : 0;
    if (decoder_.Waiting()) {
      if (EscTimeLeftMs() <= 0) {
        decoder_.TimedOut();
        continue;
      }
      if (wait) timeoutMs = EscTimeLeftMs();
    }
    if (!WaitForInput(timeoutMs) && !wait) {
      // Nothing came. Half a sequence is decided by a later poll once its time is up.
      if (!decoder_.Waiting() || EscTimeLeftMs() > 0) return std::nullopt;
    }
  }
}

// A program that polls the keyboard (a report that Esc halts) is busy drawing: its screen
// is shown now and then, as the PC's screen showed every write at once.
void TerminalKeys::ShowProgress() {
  auto now = std::chrono::steady_clock::now();
  if (now - lastProgress_ < std::chrono::milliseconds(kProgressIntervalMs)) return;
  lastProgress_ = now;
  CurrentDisplay().Present(Video());
}

int TerminalKeys::EscTimeLeftMs() const {
  auto since = std::chrono::steady_clock::now() - lastByte_;
  return KeyDecoder::kEscTimeoutMs -
         static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

bool TerminalKeys::WaitForInput(int timeoutMs) {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {Terminal().ResizeDescriptor(), POLLIN, 0}};
  int ready = poll(watched, watched[1].fd >= 0 ? 2 : 1, timeoutMs);
  if (ready < 0) return errno == EINTR;
  if (ready == 0) return false;
  if (watched[1].revents & POLLIN) {
    Terminal().DrainResizeDescriptor();
    CurrentDisplay().Present(Video());
  }
  if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadAvailable();
  return true;
}

void TerminalKeys::ReadAvailable() {
  char bytes[256];
  ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) KeysExhausted();  // the terminal has gone
  decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(got)));
  lastByte_ = std::chrono::steady_clock::now();
}

}  // namespace platform
