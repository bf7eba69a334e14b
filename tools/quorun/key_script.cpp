// Parsing of quorun's key scripts (see key_script.h).
#include "tools/quorun/key_script.h"

#include <map>

#include "platform/keyboard/key_codes.h"

namespace quorun {
namespace {

// Names match exactly, case included. The entry "{" is what lets the token {{} stand for a literal
// brace, since a bare { opens a token.
const std::map<std::string, std::string_view>& NamedKeys() {
  namespace k = platform::keys;
  static const std::map<std::string, std::string_view> keys = {
      {"Enter", k::Enter}, {"Esc", k::Esc}, {"Tab", k::Tab}, {"BS", k::Backspace},
      {"Up", k::Up}, {"Down", k::Down}, {"Left", k::Left}, {"Right", k::Right},
      {"PgUp", k::PageUp}, {"PgDn", k::PageDown}, {"Home", k::Home}, {"End", k::End},
      {"Ins", k::Insert}, {"Del", k::Delete},
      {"F1", k::F1}, {"F2", k::F2}, {"F3", k::F3}, {"F4", k::F4}, {"F5", k::F5},
      {"F6", k::F6}, {"F7", k::F7}, {"F8", k::F8}, {"F9", k::F9}, {"F10", k::F10},
      {"F11", k::F11}, {"F12", k::F12}, {"{", "{"},
  };
  return keys;
}

// The name becomes a file name in the output directory, so no slash is let through, and a leading
// dot is refused, which also rules out "." and "..".
bool IsSnapName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return name[0] != '.';
}

}  // namespace

// Items collect in a local list and replace the caller's only on success, so a failed parse leaves
// items as it was and sets error.
bool ParseKeyScript(const std::string& text, std::vector<ScriptItem>& items, std::string& error) {
  std::vector<ScriptItem> parsed;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '{') {
      // A } outside a token lands here too and is an ordinary key.
      parsed.push_back({ScriptItem::Kind::Key, std::string(1, text[at])});
      continue;
    }
    // The search skips the token's first character, so a token is never empty: {} alone counts as
    // unclosed. In "V{F1}", at is 1 and close is 4, giving "F1".
    auto close = text.find('}', at + 2);
    if (close == std::string::npos) {
      error = "unclosed { at position " + std::to_string(at + 1);
      return false;
    }
    std::string token = text.substr(at + 1, close - at - 1);
    if (token == "poll") {
      parsed.push_back({ScriptItem::Kind::Poll, ""});
    } else if (token.compare(0, 5, "snap ") == 0) {
      std::string name = token.substr(5);
      if (!IsSnapName(name)) {
        error = "a snapshot name is letters, digits, '-', '_' and '.': {" + token + "}";
        return false;
      }
      parsed.push_back({ScriptItem::Kind::Snap, name});
    } else if (auto key = NamedKeys().find(token); key != NamedKeys().end()) {
      parsed.push_back({ScriptItem::Kind::Key, std::string(key->second)});
    } else {
      error = "unknown key {" + token + "}";
      return false;
    }
    // The loop's own increment then steps past the closing brace.
    at = close;
  }
  items = std::move(parsed);
  return true;
}

}  // namespace quorun
