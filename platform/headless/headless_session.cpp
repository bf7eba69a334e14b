// The headless key source and reports (see headless_session.h and headless_protocol.h).
#include "platform/headless/headless_session.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "platform/headless/headless_protocol.h"
#include "platform/keyboard/keyboard.h"
#include "platform/video/video_memory.h"

namespace platform::headless {
namespace {

// The socket shared by the key source, the transfer reports and the exit handler; -1 means there
// is no conversation.
int harness = -1;

class HarnessKeys : public KeySource {
 public:
  std::optional<std::string> Read(bool wait) override {
    // After a key flagged '0' or a "no key" reply, polls are answered here without a round trip,
    // until a waiting read brings a key flagged '1'.
    if (!wait && !pollKeyMayBeNext_) return std::nullopt;
    char type = 0;
    std::string payload;
    if (!SendMessage(harness, wait ? kWaitKey : kPollKey, EncodeScreen(Video())) ||
        !ReceiveMessage(harness, type, payload)) {
      LoseHarness();
    }
    // A payload of '1' followed by CR sets the poll flag and returns just the CR.
    if (type == kKey && !payload.empty()) {
      pollKeyMayBeNext_ = payload[0] == '1';
      return payload.substr(1);
    }
    if (type == kNoKey && !wait) {
      pollKeyMayBeNext_ = false;
      return std::nullopt;
    }
    // Reached on the end message, and also on any reply that does not fit the request, such as "no
    // key" to a waiting read.
    KeysExhausted();
  }

 private:
  // The harness is gone: nothing more can reach this program.
  [[noreturn]] static void LoseHarness() {
    // Cleared first, because the exit handler would otherwise try to send the last screen over the
    // lost connection.
    harness = -1;
    KeysExhausted();
  }

  // Unknown at start: the first poll asks.
  bool pollKeyMayBeNext_ = true;
};

void SendLastScreen() {
  if (harness >= 0) SendMessage(harness, kFinalScreen, EncodeScreen(Video()));
}

}  // namespace

bool StartHeadlessIfRequested() {
  // A repeated call must not install a second key source or register the exit handler twice.
  if (harness >= 0) return true;
  const char* text = std::getenv(kHeadlessFdVariable);
  if (!text || !*text) return false;
  char* end = nullptr;
  long fd = std::strtol(text, &end, 10);
  struct stat info {};
  if (*end != '\0' || fd < 0 || fd > 65535 || fstat(static_cast<int>(fd), &info) != 0 ||
      !S_ISSOCK(info.st_mode))
    return false;
  harness = static_cast<int>(fd);
  InstallKeySource(std::make_unique<HarnessKeys>());
  std::atexit(SendLastScreen);
  return true;
}

bool HeadlessActive() { return harness >= 0; }

void ReportTransfer(const std::string& from, const std::string& to,
                    const std::string& callerProgram) {
  if (harness >= 0) SendMessage(harness, kTransfer, from + "\t" + to + "\t" + callerProgram);
}

}  // namespace platform::headless
