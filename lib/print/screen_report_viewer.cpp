// The screen report viewer of REPO.
#include "lib/print/screen_report_viewer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"

namespace {

std::string Fit(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Where the run of shown characters (32 and up) from at ends, eight bytes to a step: a word
// holds a byte below 32 exactly when the test finds one.
std::size_t EndOfShownRun(const char* bytes, std::size_t at, std::size_t size) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighBits = 0x8080808080808080;
  for (std::uint64_t word; at + 8 <= size; at += 8) {
    std::memcpy(&word, bytes + at, 8);
    if ((word - 32 * kOnes) & ~word & kHighBits) break;
  }
  while (at < size && static_cast<unsigned char>(bytes[at]) >= 32) ++at;
  return at;
}

}  // namespace

// A report of some megabytes is split in one pass over its own buffer: the characters the
// screen shows are moved down over the control characters (CR, printer controls), and only
// the line starts are noted, so that REPO shows the first page without delay.
ScreenReportViewer::ScreenReportViewer(std::string report) : text_(std::move(report)) {
  char* const bytes = text_.data();
  const std::size_t size = text_.size();
  std::size_t kept = 0, lineStart = 0, widest = 0;
  starts_.push_back(0);
  auto endLine = [&] {
    widest = std::max(widest, kept - lineStart);
    starts_.push_back(lineStart = kept);
  };
  for (std::size_t at = 0; at < size;) {
    std::size_t run = EndOfShownRun(bytes, at, size);
    if (kept != at) std::copy(bytes + at, bytes + run, bytes + kept);
    kept += run - at;
    if (run == size) break;
    if (bytes[run] == '\n' || bytes[run] == '\f') endLine();
    at = run + 1;
  }
  if (kept > lineStart) endLine();
  text_.resize(kept);
  widest_ = static_cast<int>(widest);
}

std::string_view ScreenReportViewer::Line(int index) const {
  return std::string_view(text_).substr(starts_[index], starts_[index + 1] - starts_[index]);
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
    if (index < LineCount()) {
      std::string_view line = Line(index);
      if (left_ < static_cast<int>(line.size())) text = line.substr(left_, 80);
    }
    Locate(row + 2, 1);
    Print(Fit(text, 80));
  }

  Color(s.statusColor, s.backgroundColor);
  Locate(25, 1);
  Print(Fit(" Esc Return   \x18\x19 PgUp PgDn Home End  Lines   \x1b\x1a Columns", 79));
  ShowCursor(false);
}
