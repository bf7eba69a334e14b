// The screen report viewer of REPO.
#include "lib/print/screen_report_viewer.h"

#include <algorithm>

#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"

namespace {

std::string Fit(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

ScreenReportViewer::ScreenReportViewer(const std::string& report) {
  std::string line;
  for (std::size_t i = 0; i < report.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(report[i]);
    if (c == '\n' || c == '\f') {
      lines_.push_back(line);
      line.clear();
    } else if (c >= 32) {
      line += static_cast<char>(c);
    }
    // Other control characters (CR, printer controls) have no place on the screen.
  }
  if (!line.empty()) lines_.push_back(line);
  for (const auto& l : lines_) widest_ = std::max(widest_, static_cast<int>(l.size()));
}

int ScreenReportViewer::LastTop() const { return std::max(0, LineCount() - kPageLines); }

int ScreenReportViewer::LastLeft() const { return std::max(0, widest_ - 80); }

bool ScreenReportViewer::HandleKey(const std::string& key) {
  const SharedState& s = Shared();
  if (key == "\x1b" || key == s.keyF10) return false;
  if (key == s.keyUp) top_ -= 1;
  else if (key == s.keyDown) top_ += 1;
  else if (key == s.keyPageUp) top_ -= kPageLines;
  else if (key == s.keyPageDown) top_ += kPageLines;
  else if (key == s.keyHome) top_ = left_ = 0;
  else if (key == s.keyEnd) top_ = LastTop();
  else if (key == s.keyLeft) left_ -= kScrollColumns;
  else if (key == s.keyRight) left_ += kScrollColumns;
  top_ = std::clamp(top_, 0, LastTop());
  left_ = std::clamp(left_, 0, LastLeft());
  return true;
}

void ScreenReportViewer::Draw() const {
  const SharedState& s = Shared();
  std::string heading = " Screen report";
  std::string where = "Lines " + std::to_string(LineCount() == 0 ? 0 : top_ + 1) + "-" +
                      std::to_string(std::min(LineCount(), top_ + kPageLines)) + " of " +
                      std::to_string(LineCount()) + "   Columns " + std::to_string(left_ + 1) +
                      "-" + std::to_string(left_ + 80) + " ";
  Color(s.highlightColor, s.highlightBackColor);
  Locate(1, 1);
  Print(Fit(heading, 80 - where.size()) + where);

  Color(s.textColor, s.backgroundColor);
  for (int row = 0; row < kPageLines; ++row) {
    std::string text;
    int index = top_ + row;
    if (index < LineCount() && left_ < static_cast<int>(lines_[index].size()))
      text = lines_[index].substr(left_, 80);
    Locate(row + 2, 1);
    Print(Fit(text, 80));
  }

  Color(s.statusColor, s.backgroundColor);
  Locate(25, 1);
  Print(Fit(" Esc Return   \x18\x19 PgUp PgDn Home End  Lines   \x1b\x1a Columns", 79));
  ShowCursor(false);
}
