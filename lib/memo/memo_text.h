// A memo file as the memo editor holds it: text lines ending in carriage return and line
// feed, without trailing blanks. The editor reaches 50 lines of 72 columns; what lies beyond
// (later lines, columns past 72) is carried along untouched and written back as it was read.
//
//   MemoText memo = ParseMemo("FIRST\r\nSECOND\r\n");   // two lines
//   MemoFileBytes(memo)                                 -> "FIRST\r\nSECOND\r\n"
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMemoMaxLines = 50;
inline constexpr int kMemoWidth = 72;

struct MemoLine {
  std::string text;    // the editable columns, at most kMemoWidth characters
  std::string beyond;  // what the line held past column 72, kept as read
  bool operator==(const MemoLine&) const = default;
};

struct MemoText {
  std::vector<MemoLine> lines;           // never empty once parsed
  std::vector<std::string> unreached;    // lines after the 50th, kept as read
};

// Lines of the file, trailing blanks removed; an empty file gives one empty line.
MemoText ParseMemo(std::string_view fileBytes);
// The file to save: every non-empty line (trailing blanks removed), then the lines the
// editor could not reach, each ending in CR LF. Empty lines are not written.
std::string MemoFileBytes(const MemoText& memo);
// The record a new memo file starts as.
std::string BlankMemoRecord();
