// The user-defined printer's control strings in the suite configuration: hex bytes by the
// shared-state names, read and written back.
#include <gtest/gtest.h>

#include "platform/config/suite_config.h"

using platform::SuiteConfig;

// The second text is made from the first result, so the test covers reading, writing and reading
// again.
TEST(UserPrinterConfig, ControlStringsAreReadAsHexBytesAndWrittenBack) {
  SuiteConfig config;
  std::string error;
  // Hex digits may be in either case, and a name with nothing after the equals sign is still an
  // entry.
  ASSERT_TRUE(platform::ParseSuiteConfig(
      "[user-printer]\ncondensedOn = 1b 0F\nexpandedOff =\ntwelveCpiOn = 1B 28 73 31 32 48\n",
      config, error))
      << error;
  EXPECT_EQ(config.userPrinter.at("condensedOn"), "\x1b\x0f");
  // at() throws for a missing key, so this also proves that the empty string was stored and not
  // dropped.
  EXPECT_EQ(config.userPrinter.at("expandedOff"), "");
  // 28 73 31 32 48 are the characters (s12H after the escape byte.
  EXPECT_EQ(config.userPrinter.at("twelveCpiOn"), "\x1b(s12H");

  SuiteConfig again;
  ASSERT_TRUE(platform::ParseSuiteConfig(platform::FormatSuiteConfig(config), again, error))
      << error;
  EXPECT_EQ(again.userPrinter, config.userPrinter);
}

TEST(UserPrinterConfig, RefusesUnknownNamesAndBadBytes) {
  SuiteConfig config;
  std::string error;
  EXPECT_FALSE(platform::ParseSuiteConfig("[user-printer]\nboldOn = 1B 45\n", config, error));
  EXPECT_FALSE(platform::ParseSuiteConfig("[user-printer]\ncondensedOn = ESC Q\n", config, error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
}
