// Print pictures: text, number and cut fields, literals, overflow and reuse of the picture.
#include "lib/frame/print_picture.h"

#include <gtest/gtest.h>

TEST(PrintUsing, NumberFields) {
  // A half is rounded away from zero, so 12.5 gives 13 and -12.5 gives -13. A number that does not
  // fit its field is printed whole behind a %, and the fit is judged after rounding: 99.999
  // becomes 100.00, too wide for "##.##".
  struct Case { const char* picture; double x; const char* expected; } cases[] = {
      {"###.##", 2.345, "  2.35"},        {"###.##", -2.345, " -2.35"},
      {"###.##", 0.5, "  0.50"},          {"#.##", 0.5, "0.50"},
      {".##", 0.5, ".50"},                {"#.##", -0.5, "-.50"},
      {"###", 12.5, " 13"},               {"###", -12.5, "-13"},
      {"##", 123, "%123"},                {"#.##", -10, "%-10.00"},
      {"#,###.##", 1234.5, "1,234.50"},   {"##,###,###.##", 1234567.891, " 1,234,567.89"},
      {"#,###", 999, "  999"},            {"$$###.##", 12.5, "  $12.50"},
      {"$$#,###.##", 1234.5, " $1,234.50"}, {"$$###.##", 1234.5, "$1234.50"}, {"$$##", -5, " -$5"},
      {"##.", 12, "12."},                 {"####", 0, "   0"},
      {"#,###.##", 0, "    0.00"},        {"##.##", 99.999, "%100.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintUsing(c.picture, {c.x}), c.expected) << c.picture << " " << c.x;
}

TEST(PrintUsing, SinglesRoundFromSevenDigits) {
  // The single nearest to 1.005 lies just below it; seven digits bring it back to 1.005, which
  // then rounds up.
  EXPECT_EQ(PrintUsing("#.##", {1.005f}), "1.01");
  EXPECT_EQ(PrintUsing("#.##", {1.005}), "1.01");  // 1.00499999999999989... seen as 1.005
}

TEST(PrintUsing, TextFieldsAndLiterals) {
  EXPECT_EQ(PrintUsing("Vendor: & done", {"V001"}), "Vendor: V001 done");
  // A pair of backslashes with two blanks between them is a field of four characters: longer text
  // is cut and shorter text padded. A lone backslash or dollar sign is a literal.
  EXPECT_EQ(PrintUsing("[\\  \\]", {"Invoice"}), "[Invo]");
  EXPECT_EQ(PrintUsing("[\\  \\]", {"ab"}), "[ab  ]");
  EXPECT_EQ(PrintUsing("\\\\", {"xyz"}), "xy");
  EXPECT_EQ(PrintUsing("Please wait ...", {}), "Please wait ...");
  EXPECT_EQ(PrintUsing("a \\ b", {"x"}), "a \\ b");
  EXPECT_EQ(PrintUsing("Total $ & !", {"1"}), "Total $ 1 !");
}

TEST(PrintUsing, ValuesRunOutOrStartThePictureOver) {
  // Printing stops at the first field that has no value, which drops " end".
  EXPECT_EQ(PrintUsing("& and & end", {"one"}), "one and ");
  EXPECT_EQ(PrintUsing("<##>", {1, 2}), "< 1>< 2>");
  EXPECT_EQ(PrintUsing("\\    \\ $$#,###.##", {"Invoice", 1234.5}), "Invoic  $1,234.50");
}
