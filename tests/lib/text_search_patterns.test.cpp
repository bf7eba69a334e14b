// The text search's pattern classes, on the 30-wide vendor name as SPTEXT compares it.
#include "lib/lookup/text_search_patterns.h"

#include <gtest/gtest.h>

#include "lib/lookup/text_search_fields.h"

namespace {

TEST(TextSearchPatterns, MatchVendorNamesAsTheSearchCompares) {
  struct Case {
    const char* pattern;
    const char* name;
    bool listed;
  } cases[] = {
      {"SMITH", "JOHN SMITH & SONS", true},
      {"SMITH", "Smith Ltd", true},  // the value is compared in upper case
      {"SMITH", "SMYTHE", false},
      {"??ITH", "SMITH", true},      // ITH at position 3, after two leading "?"
      {"??ITH", "ITH CO", false},    // ITH at position 1
      {"??ITH", "  ITH CO", false},  // blanks at both ends go before the compare
      {"??ITH", "ITH & SMITH", false},  // only the first occurrence counts
      {"SM??", "SMALL", true},
      {"SM??", "SM", true},          // the blanks that fill the field count
      {"SM??", "ACME SM", true},
      {"S?ITH", "SMITH", true},
      {"S?ITH", "SWITH", true},
      {"S?ITH", "SITH", false},
      {"S?ITH", "SAM SMITH", true},  // the wild form may match after the lead's first place
      {"?M?TH", "SMITH", true},      // empty lead: anywhere from the first position
      {"?", "ANYTHING", true},
      {"???", "", true},
      {"", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PatternMatches(ClassifyPattern(c.pattern), ComparedTextValue(c.name, 30)), c.listed)
        << c.pattern << " on " << c.name;
}

TEST(TextSearchPatterns, TrailingFormCountsThePaddedWidth) {
  // "CO??" on a 14-wide field: CO at 13 leaves 0 behind it, at 12 leaves 1, at 11 leaves 2.
  EXPECT_FALSE(PatternMatches(ClassifyPattern("CO??"), ComparedTextValue("123456789012CO", 14)));
  EXPECT_FALSE(PatternMatches(ClassifyPattern("CO??"), ComparedTextValue("12345678901CO", 14)));
  EXPECT_TRUE(PatternMatches(ClassifyPattern("CO??"), ComparedTextValue("1234567890CO", 14)));
}

TEST(TextSearchPatterns, ClassesAsTyped) {
  EXPECT_EQ(ClassifyPattern("   ").kind, PatternClass::Unused);
  EXPECT_EQ(ClassifyPattern(" SMITH ").pattern, "SMITH");
  EXPECT_EQ(ClassifyPattern("??ITH").wildCount, 2);
  EXPECT_EQ(ClassifyPattern("SM???").kind, PatternClass::TrailingWild);
  EXPECT_EQ(ClassifyPattern("SM???").wildCount, 3);
  EXPECT_EQ(ClassifyPattern("?S?").kind, PatternClass::Wildcard);
  EXPECT_EQ(ClassifyPattern("A?B?").text, "A");
}

TEST(TextSearchPatterns, IntegerFieldsAreZeroPaddedDigits) {
  EXPECT_EQ(ComparedIntegerValue(3, 2), "03");
  EXPECT_EQ(ComparedIntegerValue(12, 2), "12");
  EXPECT_TRUE(PatternMatches(ClassifyPattern("0?"), ComparedIntegerValue(3, 2)));
}

TEST(TextSearchFields, CallerTypesSelectTheirLayouts) {
  EXPECT_EQ(SearchKindFor("QVND")->code, "AP");
  EXPECT_EQ(SearchKindFor("QZILST")->code, "AR");
  EXPECT_EQ(SearchKindFor("QACU")->code, "GL");
  EXPECT_EQ(SearchKindFor("QSTKED")->code, "IN");
  EXPECT_EQ(SearchKindFor("  "), nullptr);
  for (const char* kind : {"AP", "AR", "GL", "IN"})
    for (const SearchField& f : SearchKindFor(kind)->fields)
      EXPECT_EQ(static_cast<int>(f.heading.size()), f.width) << kind << " " << f.label;
}

}  // namespace
