// Keys from the terminal: raw bytes from standard input through the key decoder, with the
// Esc timeout, a non-blocking poll for InKey (which also shows the screen every so often),
// and a redraw when the terminal is resized.
#pragma once

#include <chrono>

#include "platform/keyboard/keyboard.h"
#include "platform/terminal/key_decoder.h"

namespace platform {

class TerminalKeys : public KeySource {
 public:
  std::optional<std::string> Read(bool wait) override;

 private:
  // Waits for input up to timeoutMs (-1: for ever); false when the time ran out.
  bool WaitForInput(int timeoutMs);
  void ReadAvailable();
  int EscTimeLeftMs() const;  // of the timeout that runs from the last byte read
  void ShowProgress();

  static constexpr int kProgressIntervalMs = 40;

  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point lastByte_{};
  std::chrono::steady_clock::time_point lastProgress_{};
};

}  // namespace platform
