// Turns the bytes a terminal sends into the key codes of the DOS keyboard read (one
// character, or NUL plus a scan code; see platform/keyboard/key_codes.h). It knows the
// escape sequences of xterm (CSI and SS3 forms, with modifiers), the Linux console,
// tmux/screen and rxvt; a modifier on a key is dropped (Ctrl+Up is Up). It is pure: the
// terminal key source feeds it bytes and tells it when no byte followed within the Esc
// timeout, which is how a lone Esc is told from the start of a sequence.
//
//   KeyDecoder decoder;
//   decoder.Feed("\x1b[A\x1bOP");   // Up, F1
//   decoder.Feed("\x1b");           // waiting: Esc or the start of a sequence?
//   decoder.TimedOut();             // nothing followed: Esc
//   while (auto key = decoder.Next()) ...
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class KeyDecoder {
 public:
  // How long a key source waits after an Esc (or a partial sequence) for more bytes.
  static constexpr int kEscTimeoutMs = 50;

  void Feed(std::string_view bytes);
  // No byte arrived within the timeout: what is pending is decided now.
  void TimedOut();
  // Bytes are pending that the next byte could complete or change.
  bool Waiting() const { return !pending_.empty(); }
  // The next decoded key, oldest first.
  std::optional<std::string> Next();

 private:
  void Decode();
  // Each looks at pending_ from its start: returns the bytes used (0 = need more bytes).
  std::size_t DecodeEscape(std::string_view bytes);
  std::size_t DecodeUtf8(std::string_view bytes);
  // A character named by its Unicode number (the CSI u forms), Ctrl applied to letters.
  void EmitCodePoint(int codePoint, int modifier);
  void Emit(std::string_view key);

  std::string pending_;
  bool discardingSequence_ = false;  // inside a sequence too long to be a key
  std::deque<std::string> keys_;
};

}  // namespace platform
