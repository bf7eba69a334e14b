// The terminal key decoder: the escape sequences of xterm, the Linux console, tmux/screen
// and rxvt give the DOS key codes; a lone Esc is decided by the timeout; unknown sequences
// are dropped rather than typed.
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keyboard/key_codes.h"

namespace platform {
namespace {

using Keys = std::vector<std::string>;

Keys Drain(KeyDecoder& decoder) {
  Keys keys;
  while (auto key = decoder.Next()) keys.push_back(*key);
  return keys;
}

// The bytes arrive at once, then the timeout passes.
Keys DecodeAtOnce(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  // Without the timeout a trailing Esc would still be waiting and Drain would miss it.
  decoder.TimedOut();
  return Drain(decoder);
}

// The bytes arrive one read at a time, quicker than the timeout.
Keys DecodeByteByByte(std::string_view bytes) {
  KeyDecoder decoder;
  // No timeout falls between the bytes, so the decoder has to carry a half-read sequence over from
  // one Feed to the next.
  for (char c : bytes) decoder.Feed(std::string_view(&c, 1));
  decoder.TimedOut();
  return Drain(decoder);
}

// The space after each key keeps the boundaries visible: the keys 1 and + give "1 + ", while one
// key holding both characters would give "1+ ".
std::string Shown(const Keys& keys) {
  std::string text;
  for (const std::string& key : keys) {
    for (unsigned char c : key) text += (c < 32 || c > 126) ? "\\x" + std::to_string(c) : std::string(1, c);
    text += ' ';
  }
  return text;
}

// bytes does not own its text: a case built from a temporary string works because the temporary
// lives until the Check call ends. A text with a NUL inside needs the sv suffix, since a plain
// literal would be cut there.
struct Case {
  const char* terminal;
  std::string_view bytes;
  Keys expected;
};

// Runs each case twice, since the way the bytes are split over reads must not change the keys.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Keys expected = c.expected;
    EXPECT_EQ(Shown(DecodeAtOnce(c.bytes)), Shown(expected)) << c.terminal;
    EXPECT_EQ(Shown(DecodeByteByByte(c.bytes)), Shown(expected)) << c.terminal << " byte by byte";
  }
}

using namespace std::string_view_literals;
using std::string;

// Shift and Ctrl give the code of the plain key: in Esc [ 15 ; 5 ~ the 15 selects F5 and the 5 is
// only the modifier. In the Linux console's Esc [ [ A the second bracket does not end the
// sequence.
TEST(KeyDecoder, FunctionKeysOfEveryTerminal) {
  Check({
      {"xterm F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {string(keys::F1), string(keys::F2), string(keys::F3), string(keys::F4)}},
      {"xterm F5-F8", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~", {string(keys::F5), string(keys::F6), string(keys::F7), string(keys::F8)}},
      {"xterm F9-F12", "\x1b[20~\x1b[21~\x1b[23~\x1b[24~", {string(keys::F9), string(keys::F10), string(keys::F11), string(keys::F12)}},
      {"Linux console F1-F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {string(keys::F1), string(keys::F2), string(keys::F3), string(keys::F4), string(keys::F5)}},
      {"rxvt F1-F4", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {string(keys::F1), string(keys::F2), string(keys::F3), string(keys::F4)}},
      {"xterm Shift+F1, Ctrl+F5", "\x1b[1;2P\x1b[15;5~", {string(keys::F1), string(keys::F5)}},
      {"old xterm Ctrl+F1", "\x1bO5P", {string(keys::F1)}},
      {"rxvt Ctrl+F6, Shift+F6", "\x1b[17^\x1b[17$", {string(keys::F6), string(keys::F6)}},
  });
}

// In Alt+Up the first Esc belongs to the key, so Up comes out alone. Application keypad keys send
// their character plus 0x40: q is 0x71, which gives 0x31, the digit 1.
TEST(KeyDecoder, CursorAndEditingKeys) {
  Check({
      {"xterm arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {string(keys::Up), string(keys::Down), string(keys::Right), string(keys::Left)}},
      {"xterm application arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {string(keys::Up), string(keys::Down), string(keys::Right), string(keys::Left)}},
      {"xterm Home/End", "\x1b[H\x1b[F\x1bOH\x1bOF", {string(keys::Home), string(keys::End), string(keys::Home), string(keys::End)}},
      {"xterm Ctrl+Up, Shift+End", "\x1b[1;5A\x1b[1;2F", {string(keys::Up), string(keys::End)}},
      {"tmux/screen/Linux Home Ins Del End", "\x1b[1~\x1b[2~\x1b[3~\x1b[4~", {string(keys::Home), string(keys::Insert), string(keys::Delete), string(keys::End)}},
      {"PgUp/PgDn", "\x1b[5~\x1b[6~\x1b[5;3~", {string(keys::PageUp), string(keys::PageDown), string(keys::PageUp)}},
      {"rxvt Home/End", "\x1b[7~\x1b[8~", {string(keys::Home), string(keys::End)}},
      {"rxvt Shift and Ctrl arrows", "\x1b[a\x1bOd", {string(keys::Up), string(keys::Left)}},
      {"rxvt Alt+Up", "\x1b\x1b[A", {string(keys::Up)}},
      {"xterm Shift+Tab", "\x1b[Z", {string(keys::Tab)}},
      {"keypad application mode", "\x1bOM\x1bOq\x1bOk", {string(keys::Enter), "1", "+"}},
  });
}

// In the other-keys form the modifier comes before the character: 5 is Ctrl and 97 is a, which
// together give byte 1. In the CSI u form the character comes first: 233 is U+00E9, byte 0x82 in
// the code page.
TEST(KeyDecoder, PlainKeysAndControlBytes) {
  Check({
      {"text", "V001", {"V", "0", "0", "1"}},
      {"Backspace both ways", "\x7f\x08", {"\b", "\b"}},
      {"Enter as CR or LF", "\r\n", {"\r", "\r"}},
      {"Tab", "\t", {"\t"}},
      {"Ctrl+C is a byte", "\x03", {"\x03"}},
      {"NUL is dropped", "a\0b"sv, {"a", "b"}},
      {"xterm other-keys form", "\x1b[27;5;97~\x1b[27;2;13~", {"\x01", "\r"}},
      {"CSI u form", "\x1b[233u\x1b[9;2u", {"\x82", "\t"}},
  });
}

// An Esc may be a key or the start of a sequence, so it is held, with Waiting true, until more
// bytes or TimedOut settle it.
TEST(KeyDecoder, EscIsDecidedByTheTimeout) {
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_FALSE(decoder.Next().has_value());
  decoder.Feed("[");
  EXPECT_TRUE(decoder.Waiting());  // still the start of a sequence
  decoder.Feed("A");
  EXPECT_EQ(decoder.Next(), string(keys::Up));

  decoder.Feed("\x1b");
  decoder.TimedOut();
  EXPECT_FALSE(decoder.Waiting());
  EXPECT_EQ(decoder.Next(), string(keys::Esc));

  // What follows two Escs decides their meaning: before the timeout or an x both are keys, but
  // before a known sequence the first is swallowed.
  Check({
      {"two Escs", "\x1b\x1b", {"\x1b", "\x1b"}},
      {"Esc then a letter at once", "\x1bq", {"\x1b", "q"}},
      {"Esc then [ at once", "\x1b[", {"\x1b", "["}},
      {"Esc before a sequence", "\x1b\x1bOP", {string(keys::F1)}},
      {"Esc, then Esc-Esc-x", "\x1b\x1bx", {"\x1b", "\x1b", "x"}},
  });
}

// A sequence is dropped whole and reading starts afresh after it, so the x behind the unknown
// tilde key is typed. A control byte breaks a sequence off but still counts as a key itself.
TEST(KeyDecoder, UnknownSequencesAreDroppedNotTyped) {
  Check({
      {"unknown tilde key", "\x1b[99~x", {"x"}},
      {"Linux console Shift+F1 (F13)", "\x1b[25~", {}},
      {"mouse report", "\x1b[<0;10;5M", {}},
      {"focus event", "\x1b[I\x1b[O", {}},
      {"unknown SS3", "\x1bOz", {}},
      {"sequence cut short by the timeout", "\x1b[15", {}},
      {"sequence broken by a control byte", "\x1b[1\r", {"\r"}},
      {"endless parameters", string("\x1b[") + string(40, '1') + "A", {}},
  });
}

// 0xC3 0xA9 carries 3 and 41, so 3 * 64 + 41 = 233, which is 0x82 in the code page. A broken
// character does not take the next byte with it: after a lone 0xC3 the z is still a key. 0xC0 0xAF
// would spell a slash in two bytes, an invalid form that gives nothing.
TEST(KeyDecoder, Utf8CharactersBecomeCodePage437) {
  Check({
      {"accented letters", "\xc3\xa9\xc3\x87", {"\x82", "\x80"}},
      {"pound and box character", "\xc2\xa3\xe2\x95\x94", {"\x9c", "\xc9"}},
      {"not in the code page", "\xe2\x82\xac", {}},
      {"emoji", "\xf0\x9f\x98\x80z", {"z"}},
      {"invalid bytes", "\xff\xc3z", {"z"}},
      {"overlong form", "\xc0\xafz", {"z"}},
      {"half a character then the timeout", "\xe2\x95", {}},
  });
}

}  // namespace
}  // namespace platform
