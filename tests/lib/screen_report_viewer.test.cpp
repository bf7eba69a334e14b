// REPO's view of a 132-column screen report: the first page as the report wrote it, the
// lines and columns the keys scroll to, and the limits at the report's ends.
#include "lib/print/screen_report_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

namespace k = platform::keys;

namespace {

// 60 lines of 132 columns: "Lnn" then the column digits 4..132 ("4567890123...").
std::string WideReport() {
  std::string report;
  for (int line = 1; line <= 60; ++line) {
    std::string text = (line < 10 ? "L0" : "L") + std::to_string(line);
    for (int col = 4; col <= 132; ++col) text += static_cast<char>('0' + col % 10);
    report += text + "\r\n";
  }
  return report;
}

std::string Row(int row) { return platform::Video().RowText(row); }

TEST(ScreenReportViewer, ShowsTheFirstPageAndScrollsAcross132Columns) {
  testsupport::ResetMachine();
  ScreenReportViewer viewer(WideReport());
  viewer.Draw();
  EXPECT_EQ(viewer.LineCount(), 60);
  EXPECT_EQ(Row(2).substr(0, 10), "L014567890");
  EXPECT_EQ(Row(24).substr(0, 3), "L23");
  EXPECT_NE(Row(1).find("Lines 1-23 of 60"), std::string::npos);

  std::string right(k::Right);
  for (int i = 0; i < 6; ++i) viewer.HandleKey(right);  // stops at column 53
  viewer.Draw();
  EXPECT_EQ(viewer.LeftColumn(), 52);
  std::string columns53to132;
  for (int col = 53; col <= 132; ++col) columns53to132 += static_cast<char>('0' + col % 10);
  EXPECT_EQ(Row(2), columns53to132);
  EXPECT_EQ(Row(2).back(), '2');  // column 132 at the right edge
  EXPECT_NE(Row(1).find("Columns 53-132"), std::string::npos);

  viewer.HandleKey(std::string(k::Left));
  EXPECT_EQ(viewer.LeftColumn(), 42);
}

TEST(ScreenReportViewer, LineKeysStayWithinTheReport) {
  testsupport::ResetMachine();
  ScreenReportViewer viewer(WideReport());
  struct Step {
    std::string_view key;
    int top;
  } steps[] = {{k::Up, 0},      {k::Down, 1},    {k::PageDown, 24}, {k::PageDown, 37},
               {k::Down, 37},   {k::PageUp, 14}, {k::Home, 0},      {k::End, 37}};
  for (const Step& step : steps) {
    EXPECT_TRUE(viewer.HandleKey(std::string(step.key)));
    EXPECT_EQ(viewer.TopLine(), step.top);
  }
  viewer.Draw();
  EXPECT_EQ(Row(2).substr(0, 3), "L38");
  EXPECT_EQ(Row(24).substr(0, 3), "L60");
  EXPECT_FALSE(viewer.HandleKey(std::string(k::Esc)));
}

TEST(ScreenReportViewer, AnEmptyReportShowsBlankLines) {
  testsupport::ResetMachine();
  ScreenReportViewer viewer("");
  viewer.HandleKey(std::string(k::PageDown));
  viewer.Draw();
  EXPECT_EQ(viewer.TopLine(), 0);
  EXPECT_EQ(Row(2), std::string(80, ' '));
}

// Lines end at LF or form feed; CR and the printer's control bytes are dropped wherever they
// stand in a line, box-drawing bytes (128 and up) are shown, and a last line without its end
// still counts.
TEST(ScreenReportViewer, SplitsLinesAndDropsControlBytes) {
  const std::string box(20, '\xc4');
  struct Case {
    std::string report;
    std::vector<std::string> lines;
  } cases[] = {
      {"ABCDEFGHIJ\x1bKLMNOPQRSTUVWXYZ\r\n", {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"}},
      {"\x0f" "0123456789abcdef\x12\r\n\r\nend", {"0123456789abcdef", "", "end"}},
      {"one\r\n\ftwo\r\n\x0c", {"one", "", "two", ""}},
      {box + "\x07" + box + "\r\n\r", {box + box}},
      {"\r\n", {""}},
  };
  for (const Case& c : cases) {
    testsupport::ResetMachine();
    ScreenReportViewer viewer(c.report);
    viewer.Draw();
    ASSERT_EQ(viewer.LineCount(), static_cast<int>(c.lines.size())) << c.report;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      std::string shown = c.lines[i];
      shown.resize(80, ' ');
      EXPECT_EQ(Row(static_cast<int>(i) + 2), shown) << c.report;
    }
  }
}

}  // namespace
