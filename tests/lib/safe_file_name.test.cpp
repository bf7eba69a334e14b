// SafeFileName: a name part built from a record never leaves the directory it is joined to,
// and two codes that differ never share one name ("../../" and "..\..\" both gave
// "__-__-", so two vendors shared one memo file).
#include "lib/frame/safe_file_name.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SafeFileName, KeepsOrdinaryCodesAndEscapesTheRest) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"APV001  ", "APV001"},          // trailing blanks of a 6-character code
      {"A-B_C&", "A-B_C&"},            // marks a DOS name may hold
      {"apv001", "%61%70%76001"},      // small letters: "apv001" is not "APV001"
      {"AP12/34", "AP12%2F34"},        // a slash would open a directory
      {"AP\\..\\X", "AP%5C%2E%2E%5CX"},
      {"A.B", "A%2EB"},
      {"C:X", "C%3AX"},
      {"A B", "A%20B"},
      {"50%", "50%25"},                // the escape itself
      {std::string("A\nB\x01", 4), "A%0AB%01"},
      {"      ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.in), c.out) << c.in;
}

TEST(SafeFileName, NeverYieldsADirectoryPartAndKeepsCodesApart) {
  std::set<std::string> names;
  const std::string codes[] = {"../../", "..\\..\\", "__-__-", "%2E", ".", "a", "A", "%",
                               "%25", "/", "\\\\x", "a/../b"};
  for (const std::string& in : codes) {
    std::string out = SafeFileName(in);
    EXPECT_EQ(out.find('/'), std::string::npos) << in;
    EXPECT_EQ(out.find('\\'), std::string::npos) << in;
    EXPECT_EQ(out.find('.'), std::string::npos) << in;
    EXPECT_TRUE(names.insert(out).second) << in << " -> " << out;
  }
}

}  // namespace
