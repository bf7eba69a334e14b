// SafeFileName: a name part built from a record never leaves the directory it is joined to.
#include "lib/frame/safe_file_name.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeFileName, NormalisesWhatARecordMayHold) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"APV001  ", "APV001"},      // trailing blanks of a 6-character code
      {"apv001", "APV001"},        // upper case, as DOS names are
      {"AP12/34", "AP12-34"},      // a slash would open a directory
      {"AP\\..\\X", "AP-__-X"},    // a backslash is a directory on the DOS side
      {"AP..", "AP__"},            // a parent reference
      {"A.B", "A.B"},              // a lone point is harmless
      {"C:X", "C-X"},              // a drive letter
      {std::string("A\nB\x01", 4), "A_B_"},
      {"      ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.in), c.out) << c.in;
}

TEST(SafeFileName, NeverYieldsADirectoryPart) {
  for (std::string in : {"../../etc/passwd", "..", "...", "/", "\\\\server\\x", "a/../../b"}) {
    std::string out = SafeFileName(in);
    EXPECT_EQ(out.find('/'), std::string::npos) << in;
    EXPECT_EQ(out.find('\\'), std::string::npos) << in;
    EXPECT_EQ(out.find(".."), std::string::npos) << in;
  }
}

}  // namespace
