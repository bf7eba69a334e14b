// The screen report as REPO shows it: SCREEN.REP in the 80 x 25 screen, a heading on row 1,
// 23 report lines on rows 2-24 and the keys on row 25. The arrow keys, PgUp/PgDn and
// Home/End move through the lines, Left and Right scroll across a wide (132-column) report;
// Esc ends the viewing.
//
//   ScreenReportViewer viewer(reportBytes);
//   do viewer.Draw(); while (viewer.HandleKey(platform::WaitKey()));
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ScreenReportViewer {
 public:
  static constexpr int kPageLines = 23;
  static constexpr int kScrollColumns = 10;

  // The report as the channel wrote it: lines ended by CR LF.
  explicit ScreenReportViewer(std::string report);

  void Draw() const;
  // Moves the view; false for Esc (the viewing ends).
  bool HandleKey(const std::string& key);

  int TopLine() const { return top_; }    // 0-based
  int LeftColumn() const { return left_; }  // 0-based
  int LineCount() const { return static_cast<int>(starts_.size()) - 1; }

 private:
  int LastTop() const;
  int LastLeft() const;
  std::string_view Line(int index) const;

  std::string text_;                 // the lines' shown characters, one after another
  std::vector<std::size_t> starts_;  // where each line begins in text_, and where the last ends
  int widest_ = 0;
  int top_ = 0;
  int left_ = 0;
};
