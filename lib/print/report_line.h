// A report line put together in memory and sent to the report channel in one piece, for the
// reports that print many lines of many columns: the same placing as ReportTab and
// ReportPrint, at one channel write a line instead of one a column. The line starts at print
// position 1 (the channel stands at the start of a line).
//
//   ReportLine line;
//   line.Tab(9); line.Print(name); line.Tab(97); line.PrintUsing("###,###.##", {amount});
//   line.End();   // the line and CR LF
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "lib/frame/print_picture.h"

class ReportLine {
 public:
  // Blanks up to print position column; from a position past it, what the line holds goes
  // out as a line of its own first, as ReportTab starts a new line.
  void Tab(int column);
  void Print(std::string_view text) { text_ += text; }
  void PrintUsing(std::string_view picture, std::initializer_list<PictureValue> values);
  // The line and its line end to the report channel; the line is empty again.
  void End();

 private:
  std::string text_;
};
