/*
 * Checks how a DOS file name becomes a path: the drive letter, in either case, picks a directory
 * from a map, the rest is joined to it with forward slashes, and a drive outside the map makes the
 * call return false.
 */
#include "platform/files/dos_names.h"

#include <gtest/gtest.h>

namespace {

TEST(DosNames, DriveLetterThroughTheMapBackslashesToSlashesCaseKept) {
  // One root ends in a slash and one does not: both must give a single slash at the join.
  const std::map<char, std::string> drives{{'F', "/srv/acme"}, {'G', "/srv/other/"}};
  struct Case {
    const char* dosName;
    const char* path;
  } cases[] = {
      {"F:DATA\\APVEND.RND", "/srv/acme/DATA/APVEND.RND"},
      {"F:\\DATA\\APVEND.RND", "/srv/acme/DATA/APVEND.RND"},
      {"f:APBKET.RND", "/srv/acme/APBKET.RND"},
      {"G:GLBKET13.RND", "/srv/other/GLBKET13.RND"},
      {"APINDEX.RND", "APINDEX.RND"},
      {"DATA\\QPAYIV12.NEW", "DATA/QPAYIV12.NEW"},
  };
  for (const Case& c : cases) {
    std::string path;
    ASSERT_TRUE(platform::TranslateDosName(c.dosName, drives, path)) << c.dosName;
    EXPECT_EQ(path, c.path) << c.dosName;
  }
}

TEST(DosNames, DriveNotInTheMapIsRefused) {
  std::string path;
  EXPECT_FALSE(platform::TranslateDosName("K:DATA\\APVEND.RND", {{'F', "/srv"}}, path));
}

}  // namespace
