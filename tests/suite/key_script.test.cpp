// quorun's key scripts: plain characters, the key tokens, snapshots and poll marks.
#include "tools/quorun/key_script.h"

#include <gtest/gtest.h>

#include "platform/keyboard/key_codes.h"

using quorun::ParseKeyScript;
using quorun::ScriptItem;
using Kind = ScriptItem::Kind;

// Each token must give exactly one Key item holding the byte string that platform::keys names for
// that key. The last row is the way to write a literal brace: in "{{}" the second brace is the
// token's name and "}" closes it.
TEST(KeyScript, TokensBecomeKeyCodes) {
  struct Case {
    const char* token;
    std::string_view key;
  };
  namespace k = platform::keys;
  const Case cases[] = {
      {"{Enter}", k::Enter}, {"{Esc}", k::Esc},       {"{Tab}", k::Tab},   {"{BS}", k::Backspace},
      {"{Up}", k::Up},       {"{Down}", k::Down},     {"{Left}", k::Left}, {"{Right}", k::Right},
      {"{PgUp}", k::PageUp}, {"{PgDn}", k::PageDown}, {"{Home}", k::Home}, {"{End}", k::End},
      {"{Ins}", k::Insert},  {"{Del}", k::Delete},    {"{F1}", k::F1},     {"{F10}", k::F10},
      {"{F11}", k::F11},     {"{F12}", k::F12},       {"{{}", "{"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptItem> items;
    std::string error;
    ASSERT_TRUE(ParseKeyScript(c.token, items, error)) << c.token << ": " << error;
    ASSERT_EQ(items.size(), 1u) << c.token;
    EXPECT_EQ(items[0], (ScriptItem{Kind::Key, std::string(c.key)})) << c.token;
  }
}

TEST(KeyScript, MixesTextSnapshotsAndPollMarks) {
  std::vector<ScriptItem> items;
  std::string error;
  // Plain characters become one item each, so "V1" gives two Key items, and the blank at the end
  // counts as a key as well.
  ASSERT_TRUE(ParseKeyScript("V1{Enter}{snap vendor-1}{poll}{Esc} ", items, error)) << error;
  std::vector<ScriptItem> expected = {
      {Kind::Key, "V"}, {Kind::Key, "1"}, {Kind::Key, "\r"}, {Kind::Snap, "vendor-1"},
      {Kind::Poll, ""}, {Kind::Key, "\x1b"}, {Kind::Key, " "}};
  EXPECT_EQ(items, expected);
}

TEST(KeyScript, RefusesUnknownTokensAndUnsafeSnapshotNames) {
  // A token must match whole and be closed, even after good text. Snapshot names end up in file
  // names (ProgramScenario::Snap reads out/<name>.txt), so an empty one or one with a slash is
  // refused.
  for (const char* bad : {"{Enterr}", "{F13}", "abc{Enter", "{snap ../x}", "{snap }", "{snap a/b}"}) {
    std::vector<ScriptItem> items;
    std::string error;
    EXPECT_FALSE(ParseKeyScript(bad, items, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}
