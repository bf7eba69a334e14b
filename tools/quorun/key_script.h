// quorun's key scripts: text in which every character is a key, except the tokens in
// braces: {Enter} {Esc} {Tab} {BS} {Up} {Down} {Left} {Right} {PgUp} {PgDn} {Home} {End}
// {Ins} {Del} {F1}..{F12} (the key), {snap NAME} (write the screen as it stands to
// NAME.txt) and {poll} (the next key may be taken by a poll, not only by a blocking read).
// "{{}" is the key "{".
//
//   ParseKeyScript("V001{Enter}{snap vendor}{poll}{Esc}", items, error)
#pragma once

#include <string>
#include <vector>

namespace quorun {

struct ScriptItem {
  enum class Kind { Key, Snap, Poll } kind;
  std::string value;  // the key code, or the snapshot's name
  bool operator==(const ScriptItem&) const = default;
};

// False with the reason for an unknown token or an unclosed brace.
bool ParseKeyScript(const std::string& text, std::vector<ScriptItem>& items, std::string& error);

}  // namespace quorun
