// The keyboard read: a blocking wait for the next key and a non-blocking poll (the
// "Esc halts the report" checks). Keys come from a key source: the terminal decoder, a
// headless key script, or a test queue.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key code; with wait false, nullopt when no key is ready. A source that has
  // no more keys ever (a finished script) calls KeysExhausted() instead of returning.
  virtual std::optional<std::string> Read(bool wait) = 0;
};

void InstallKeySource(std::unique_ptr<KeySource> source);

// Presents the screen, then waits for a key.
std::string WaitKey();
// The next key when one is ready, else "".
std::string InKey();

// What happens when a key source has run dry: the headless run ends (exit 0); tests
// install a hook that throws instead.
using KeysExhaustedHook = void (*)();
void SetKeysExhaustedHook(KeysExhaustedHook hook);
[[noreturn]] void KeysExhausted();

}  // namespace platform
