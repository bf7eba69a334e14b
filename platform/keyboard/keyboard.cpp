#include "platform/keyboard/keyboard.h"

#include <cstdlib>
#include <deque>

#include "platform/video/display.h"

namespace platform {
namespace {

class NoKeys : public KeySource {
 public:
  std::optional<std::string> Read(bool wait) override {
    if (wait) KeysExhausted();
    return std::nullopt;
  }
};

std::unique_ptr<KeySource>& Installed() {
  static std::unique_ptr<KeySource> source = std::make_unique<NoKeys>();
  return source;
}

KeysExhaustedHook& Hook() {
  static KeysExhaustedHook hook = nullptr;
  return hook;
}

}  // namespace

void InstallKeySource(std::unique_ptr<KeySource> source) {
  // A null source puts the keyless one back, so the reads never meet an empty pointer.
  Installed() = source ? std::move(source) : std::make_unique<NoKeys>();
}

std::string WaitKey() {
  PresentScreen();
  return *Installed()->Read(true);
}

std::string InKey() { return Installed()->Read(false).value_or(""); }

void SetKeysExhaustedHook(KeysExhaustedHook hook) { Hook() = hook; }

void KeysExhausted() {
  // A hook that throws leaves here; one that returns still ends in the exit.
  if (Hook()) Hook()();
  std::exit(0);
}

}  // namespace platform
