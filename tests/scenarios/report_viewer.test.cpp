// REPO run headless through quorun on a 132-column SCREEN.REP: the first page, the report
// scrolled to its right edge and to its end, and Esc back to the payables menu.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/program_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBin = QUORVANE_PROGRAM_DIR;

bool Shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

TEST(ReportViewerScenario, ShowsAWideScreenReportScrollsItAndReturnsToTheMenu) {
  fs::path scratch = testsupport::Scratch("report-viewer");
  fs::path programs = scratch / "bin";
  testsupport::MakeProgramDir(programs, {{"quorun", kBin / "quorun"},
                                         {"REPO.EXE", kBin / "REPO.EXE"},
                                         {"MENU.EXE", kBin / "MENU.EXE"}});
  {
    std::ofstream report(scratch / "SCREEN.REP", std::ios::binary);
    for (int line = 1; line <= 60; ++line) {
      std::string text = "Line " + std::to_string(line + 100).substr(1);
      // Dots fill the line to column 131 and the bar takes column 132, so a bar on the screen
      // proves that the right edge is in view.
      text.resize(131, '.');
      report << text << "|\r\n";
    }
  }
  fs::path previous = fs::current_path();
  fs::current_path(scratch);  // SCREEN.REP is in the current directory
  int status = testsupport::RunProgram(
      {(programs / "quorun").string(), "--data", (scratch / "DATA").string(), "--out",
       (scratch / "out").string(), "--program", "REPO", "--type",
       "{snap first}{Right}{Right}{Right}{Right}{Right}{Right}{snap right}{End}{snap end}"
       "{Esc}{snap menu}"},
      {{"QUORVANE_CONFIG", (scratch / "quorvane.cfg").string()}});
  // Restored before the first assertion, because a failed ASSERT leaves the test at once and later
  // tests would run in the scratch directory.
  fs::current_path(previous);
  ASSERT_EQ(status, 0);

  auto snap = [&](const char* name) {
    return testsupport::ReadText(scratch / "out" / (std::string(name) + ".txt"));
  };
  std::string first = snap("first");
  EXPECT_TRUE(Shows(first, "Line 01....")) << first;
  EXPECT_TRUE(Shows(first, "Line 23....")) << first;
  EXPECT_FALSE(Shows(first, "Line 24")) << first;
  EXPECT_FALSE(Shows(first, "|")) << first;
  std::string right = snap("right");
  // The window is 80 columns wide: at the right edge it covers columns 53 to 132, which is 79 dots
  // and the bar.
  EXPECT_TRUE(Shows(right, std::string(79, '.') + "|")) << right;
  EXPECT_TRUE(Shows(right, "Columns 53-132")) << right;
  std::string end = snap("end");
  // The last page is a full one: 23 lines ending at 60 begin at 38.
  EXPECT_TRUE(Shows(end, "Lines 38-60 of 60")) << end;
  EXPECT_TRUE(Shows(snap("menu"), "Accounts Payable Menu"));
  EXPECT_TRUE(Shows(testsupport::ReadText(scratch / "out" / "transfers.txt"), "MENU"));
}

}  // namespace
