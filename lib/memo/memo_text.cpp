// Reading and writing memo files; see the header.
#include "lib/memo/memo_text.h"

namespace {

// A string made only of characters in what gives npos and comes back empty, so a line of blanks
// counts as empty.
std::string TrimRight(std::string_view s, std::string_view what) {
  std::size_t end = s.find_last_not_of(what);
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

}  // namespace

MemoText ParseMemo(std::string_view bytes) {
  MemoText memo;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // A last line without a line feed is still read, since a count of npos takes everything up to
    // the end.
    std::string_view raw = bytes.substr(start, end == std::string_view::npos ? end : end - start);
    start = end == std::string_view::npos ? bytes.size() : end + 1;
    std::string line = TrimRight(raw, " \r");
    if (static_cast<int>(memo.lines.size()) >= kMemoMaxLines) {
      memo.unreached.push_back(std::move(line));
      continue;
    }
    MemoLine memoLine;
    // The split comes after trimming, so a line with nothing but blanks past column 72 gets an
    // empty beyond.
    if (static_cast<int>(line.size()) > kMemoWidth) {
      memoLine.beyond = line.substr(kMemoWidth);
      line.resize(kMemoWidth);
    }
    memoLine.text = std::move(line);
    memo.lines.push_back(std::move(memoLine));
  }
  if (memo.lines.empty()) memo.lines.emplace_back();
  return memo;
}

std::string MemoFileBytes(const MemoText& memo) {
  std::string bytes;
  for (const MemoLine& line : memo.lines) {
    std::string text;
    if (line.beyond.empty()) {
      text = TrimRight(line.text, " \r");
    } else {
      text = line.text;
      // Padding puts beyond back at column 73: text "AB" gets 70 blanks before the rest follows.
      text.resize(kMemoWidth, ' ');
      text += line.beyond;
    }
    // Blank lines between two filled ones are dropped too, so the lines below move up at the next
    // reading.
    if (text.empty()) continue;
    bytes += text;
    bytes += "\r\n";
  }
  for (const std::string& line : memo.unreached) {
    if (line.empty()) continue;
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

std::string BlankMemoRecord() { return std::string(kMemoWidth, ' '); }
