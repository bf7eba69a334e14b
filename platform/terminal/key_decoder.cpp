// The terminal key decoder: escape sequences, control bytes and UTF-8 to DOS key codes.
#include "platform/terminal/key_decoder.h"

#include <charconv>
#include <vector>

#include "platform/keyboard/key_codes.h"
#include "platform/terminal/cp437.h"

namespace platform {
namespace {

constexpr char kEsc = '\x1b';
// Longer than any key sequence; a run this long without a final byte is noise.
constexpr std::size_t kMaxSequence = 32;

bool IsParameterByte(char c) { return c >= 0x20 && c <= 0x3f; }  // parameters, intermediates
bool IsFinalByte(char c) { return c >= 0x40 && c <= 0x7e; }

std::vector<int> NumbersOf(std::string_view params) {
  std::vector<int> numbers;
  while (true) {
    std::size_t end = params.find(';');
    std::string_view field = params.substr(0, end);
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    numbers.push_back(value);
    if (end == std::string_view::npos) break;
    params.remove_prefix(end + 1);
  }
  return numbers;
}

// ESC [ n ~ (rxvt also ends with ^ for Ctrl, $ for Shift, @ for both): the VT220 key numbers.
std::string_view TildeKey(int number) {
  switch (number) {
    case 1: case 7: return keys::Home;  // 1: Linux console, screen; 7: rxvt
    case 2: return keys::Insert;
    case 3: return keys::Delete;
    case 4: case 8: return keys::End;
    case 5: return keys::PageUp;
    case 6: return keys::PageDown;
    case 11: return keys::F1;  // rxvt and older xterm
    case 12: return keys::F2;
    case 13: return keys::F3;
    case 14: return keys::F4;
    case 15: return keys::F5;
    case 17: return keys::F6;
    case 18: return keys::F7;
    case 19: return keys::F8;
    case 20: return keys::F9;
    case 21: return keys::F10;
    case 23: return keys::F11;
    case 24: return keys::F12;
    default: return {};
  }
}

// The final letter of ESC [ ... x and ESC O ... x.
std::string_view LetterKey(char final) {
  switch (final) {
    case 'A': case 'a': return keys::Up;  // lower case: rxvt with Shift (CSI) or Ctrl (SS3)
    case 'B': case 'b': return keys::Down;
    case 'C': case 'c': return keys::Right;
    case 'D': case 'd': return keys::Left;
    case 'H': return keys::Home;
    case 'F': return keys::End;
    case 'P': return keys::F1;
    case 'Q': return keys::F2;
    case 'R': return keys::F3;
    case 'S': return keys::F4;
    default: return {};
  }
}

// ESC O x from the numeric keypad in application mode.
std::string_view KeypadKey(char final) {
  static constexpr std::string_view kDigits = "0123456789";
  if (final >= 'p' && final <= 'y') return kDigits.substr(final - 'p', 1);
  switch (final) {
    case 'M': return keys::Enter;
    case 'j': return "*";
    case 'k': return "+";
    case 'l': return ",";
    case 'm': return "-";
    case 'n': return ".";
    case 'o': return "/";
    case 'X': return "=";
    default: return {};
  }
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  pending_.append(bytes);
  Decode();
}

void KeyDecoder::TimedOut() {
  discardingSequence_ = false;
  while (!pending_.empty()) {
    bool loneEsc = pending_[0] == kEsc &&
                   (pending_.size() <= 2 || pending_[1] == kEsc);
    if (!loneEsc) {
      pending_.clear();  // a sequence cut short, or half a UTF-8 character
      break;
    }
    // Esc alone, or Esc and one more key typed at once ("Esc [" is Esc, then "[").
    Emit(keys::Esc);
    pending_.erase(0, 1);
    Decode();
  }
}

std::optional<std::string> KeyDecoder::Next() {
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::Emit(std::string_view key) {
  if (!key.empty()) keys_.emplace_back(key);
}

void KeyDecoder::Decode() {
  while (!pending_.empty()) {
    auto byte = static_cast<unsigned char>(pending_[0]);
    std::size_t used = 1;
    if (discardingSequence_) {
      discardingSequence_ = IsParameterByte(pending_[0]);
      if (!discardingSequence_ && !IsFinalByte(pending_[0])) continue;
    } else if (byte == kEsc) {
      used = DecodeEscape(pending_);
    } else if (byte >= 0x80) {
      used = DecodeUtf8(pending_);
    } else if (byte == 0x7f || byte == 0x08) {
      Emit(keys::Backspace);
    } else if (byte == '\r' || byte == '\n') {
      Emit(keys::Enter);
    } else if (byte != 0) {  // NUL would read as the start of an extended key
      Emit(pending_.substr(0, 1));
    }
    if (used == 0) return;
    pending_.erase(0, used);
  }
}

std::size_t KeyDecoder::DecodeEscape(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  if (bytes[1] == kEsc) {
    // rxvt sends Alt+key as ESC before the key's own sequence; Alt is dropped.
    if (bytes.size() < 3) return 0;
    if (bytes[2] != '[' && bytes[2] != 'O') {
      Emit(keys::Esc);
      return 1;
    }
    std::size_t used = DecodeEscape(bytes.substr(1));
    return used == 0 ? 0 : used + 1;
  }
  bool csi = bytes[1] == '[';
  if (!csi && bytes[1] != 'O') {
    Emit(keys::Esc);  // Esc, then a key typed right after it
    return 1;
  }
  if (bytes.size() < 3) return 0;
  if (csi && bytes[2] == '[') {  // Linux console F1-F5: ESC [ [ A .. ESC [ [ E
    if (bytes.size() < 4) return 0;
    static constexpr std::string_view kConsoleKeys[] = {keys::F1, keys::F2, keys::F3,
                                                        keys::F4, keys::F5};
    if (bytes[3] >= 'A' && bytes[3] <= 'E') Emit(kConsoleKeys[bytes[3] - 'A']);
    return 4;
  }

  std::size_t i = 2;
  while (i < bytes.size() && IsParameterByte(bytes[i]) && !(csi && bytes[i] == '$' && i > 2)) {
    ++i;
  }
  if (i >= kMaxSequence) {
    discardingSequence_ = true;  // the rest of it, up to its final byte, goes too
    return i;
  }
  if (i == bytes.size()) return 0;
  char final = bytes[i];
  if (!IsFinalByte(final) && final != '$') return i;  // broken off: drop it, decode the rest
  std::string_view params = bytes.substr(2, i - 2);

  if (!csi) {
    std::string_view key = LetterKey(final);
    Emit(key.empty() ? KeypadKey(final) : key);
    return i + 1;
  }
  if (!params.empty() && !(params[0] >= '0' && params[0] <= '9') && params[0] != ';') {
    return i + 1;  // private forms: mouse reports, terminal replies
  }
  std::vector<int> numbers = NumbersOf(params);
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    // xterm's "other keys" form: ESC [ 27 ; modifier ; code ~
    if (numbers[0] == 27 && numbers.size() == 3) {
      EmitCodePoint(numbers[2], numbers[1]);
    } else {
      Emit(TildeKey(numbers[0]));
    }
  } else if (final == 'u') {  // ESC [ code ; modifier u
    EmitCodePoint(numbers[0], numbers.size() > 1 ? numbers[1] : 1);
  } else if (final == 'Z') {
    Emit(keys::Tab);  // Shift+Tab
  } else {
    Emit(LetterKey(final));
  }
  return i + 1;
}

void KeyDecoder::EmitCodePoint(int codePoint, int modifier) {
  bool ctrl = modifier > 1 && ((modifier - 1) & 4);
  if (codePoint == 13) return Emit(keys::Enter);
  if (codePoint == 9) return Emit(keys::Tab);
  if (codePoint == 27) return Emit(keys::Esc);
  if (codePoint == 8 || codePoint == 127) return Emit(keys::Backspace);
  if (ctrl && ((codePoint >= 'a' && codePoint <= 'z') || (codePoint >= '@' && codePoint <= '_'))) {
    return Emit(std::string(1, static_cast<char>(codePoint & 0x1f)));
  }
  if (codePoint <= 0 || codePoint > 0x10ffff) return;
  if (auto code = Cp437FromTyped(static_cast<char32_t>(codePoint))) {
    Emit(std::string(1, static_cast<char>(*code)));
  }
}

std::size_t KeyDecoder::DecodeUtf8(std::string_view bytes) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length;
  char32_t codePoint;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    codePoint = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    codePoint = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 1;  // not a lead byte
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return 0;
    auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xc0) != 0x80) return i;  // cut short: drop what came, decode the rest
    codePoint = (codePoint << 6) | (next & 0x3f);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint >= kSmallest[length] && codePoint <= 0x10ffff) {
    if (auto code = Cp437FromTyped(codePoint)) Emit(std::string(1, static_cast<char>(*code)));
  }
  return length;
}

}  // namespace platform
