// The suite configuration file: every setting read, written back the same, and a wrong
// line named in the complaint.
#include "platform/config/suite_config.h"

#include <gtest/gtest.h>

using platform::FormatSuiteConfig;
using platform::ParseSuiteConfig;
using platform::SuiteConfig;

namespace {

// The "#" signs test where a comment begins: one after a blank ends a name or a path, one inside a
// word such as shop#2 belongs to the value, and a command line keeps even one that follows a
// blank.
constexpr char kExample[] = R"(# two companies
[company DEMO]
name = Demo Company
data = /srv/books/DEMO
country = C
date-order = 3
account-digits = 5
modules = job-cost inventory

[company SHOP]
name = The Shop  # a comment after a value
data = shop#2 # a "#" in a path is the path's

[drives]
f = /srv/books

[ports]
LPT1 = /var/spool/quorvane/LPT1.PRN
LPT2 = |lp -d office #2
COM1 = /dev/ttyS0

[users]
ann = 9
bob = 5
* = 1

[printers]
1 = 14 LPT2
8 = 99 NETWORK1
)";

}  // namespace

TEST(SuiteConfig, ReadsEverySetting) {
  SuiteConfig config;
  std::string error;
  // The last argument is the directory that relative data paths are resolved against, so shop#2
  // becomes /etc/quorvane/shop#2.
  ASSERT_TRUE(ParseSuiteConfig(kExample, config, error, "/etc/quorvane")) << error;
  ASSERT_EQ(config.companies.size(), 2u);
  const auto& demo = config.companies[0];
  EXPECT_EQ(demo.code, "DEMO");
  EXPECT_EQ(demo.name, "Demo Company");
  EXPECT_EQ(demo.dataDirectory, "/srv/books/DEMO");
  EXPECT_EQ(demo.countryCode, "C");
  EXPECT_EQ(demo.dateOrder, "3");
  EXPECT_EQ(demo.accountDigits, 5);
  EXPECT_TRUE(demo.jobCostInstalled);
  EXPECT_TRUE(demo.inventoryInstalled);
  EXPECT_FALSE(demo.purchaseOrdersInstalled);
  const auto& shop = config.companies[1];
  EXPECT_EQ(shop.name, "The Shop");
  EXPECT_EQ(shop.dataDirectory, "/etc/quorvane/shop#2");  // relative to the file
  // SHOP gives no country, so this is the default.
  EXPECT_EQ(shop.countryCode, "U");
  // The file has a small f; drive letters are stored as capitals, and lookups must use those.
  EXPECT_EQ(config.driveMap.at('F'), "/srv/books");
  EXPECT_EQ(config.ports.at("LPT2"), "|lp -d office #2");  // a command keeps its "#"
  EXPECT_EQ(config.ports.at("COM1"), "/dev/ttyS0");
  EXPECT_EQ(config.userLevels.at("bob"), "5");
  // The "*" line sets the level kept apart from the named users.
  EXPECT_EQ(config.defaultLevel, "1");
  // The pair is the printer model and a number for the port: LPT2 is stored as 2 and NETWORK1 as
  // 11.
  EXPECT_EQ(config.formPrinters.at(1), (SuiteConfig::FormPrinterSetting{14, 2}));
  EXPECT_EQ(config.formPrinters.at(8), (SuiteConfig::FormPrinterSetting{99, 11}));
}

TEST(SuiteConfig, WrittenFormReadsBackTheSame) {
  SuiteConfig config;
  std::string error;
  ASSERT_TRUE(ParseSuiteConfig(kExample, config, error, "/etc/quorvane"));
  SuiteConfig again;
  // No directory is passed this time, so the written form must already hold the resolved data
  // path; a relative one would not read back as /etc/quorvane/shop#2.
  ASSERT_TRUE(ParseSuiteConfig(FormatSuiteConfig(config), again, error)) << error;
  // The configurations are compared through their written text, so a setting that the formatter
  // left out would go unnoticed by this check alone.
  EXPECT_EQ(FormatSuiteConfig(again), FormatSuiteConfig(config));
  EXPECT_EQ(again.companies[1].dataDirectory, "/etc/quorvane/shop#2");
}

TEST(SuiteConfig, RefusesWrongLinesNamingThem) {
  struct Case {
    const char* text;
    const char* complaint;
  };
  // Lines count from 1. A repeated company is reported at its second heading, while a missing data
  // directory is reported by company, with no line number, as no single line is at fault.
  const Case cases[] = {
      {"name = x\n", "line 1: a setting before the first section"},
      {"[company A]\ndata = /d\ncountry = X\n", "line 3: the country letter must be U, C, B or F"},
      {"[company A]\ndata = /d\naccount-digits = 7\n", "line 3: the account digits are 1 to 6"},
      {"[company A]\ndata = /d\nmodules = payroll\n", "line 3: unknown module \"payroll\""},
      {"[company A]\nname = A\n", "company A has no data directory"},
      {"[company A]\ndata = /d\n[company A]\ndata = /e\n", "line 3: company A is given twice"},
      {"[users]\nann = 0\n", "line 2: an access level is one digit 1 to 9"},
      {"[users]\nann = 10\n", "line 2: an access level is one digit 1 to 9"},
      {"[ports]\nLPT5 = /x\n", "line 2: ports are LPT1 to LPT4 and COM1 to COM4"},
      {"[drives]\nDD = /x\n", "line 2: a drive is one letter"},
      {"[printer]\n", "line 1: unknown section [printer]"},
      {"[printers]\n17 = 5 LPT1\n", "line 2: a printer is set for a form 1 to 16"},
      {"[printers]\n1 = 17 LPT1\n", "line 2: a form's printer is a model 1 to 16 or 99"},
      {"[printers]\n1 = 5 LPT9\n", "line 2: a form's printer is a model 1 to 16 or 99"},
      {"[printers]\n1 = 5\n", "line 2: a form's printer is a model 1 to 16 or 99"},
      {"[users]\nann\n", "line 2: expected \"name = value\""},
  };
  for (const auto& c : cases) {
    SuiteConfig config;
    // One company is put in beforehand so that a refused parse can be seen to leave the caller's
    // configuration as it was, even when the lines before the bad one were good.
    config.companies.resize(1);
    std::string error;
    EXPECT_FALSE(ParseSuiteConfig(c.text, config, error)) << c.text;
    // Only part of the message has to match, so the parser may add text around the complaint.
    EXPECT_NE(error.find(c.complaint), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(config.companies.size(), 1u) << "a refused file leaves the configuration alone";
  }
}

// Empty text is a valid configuration, but it grants nothing: there are no named users and no
// default level for others.
TEST(SuiteConfig, AnEmptyFileKnowsNoUser) {
  SuiteConfig config;
  std::string error;
  ASSERT_TRUE(ParseSuiteConfig("", config, error));
  EXPECT_TRUE(config.userLevels.empty());
  EXPECT_TRUE(config.defaultLevel.empty());
}
