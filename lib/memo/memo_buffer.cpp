// The memo editor's editing keys; see the header.
#include "lib/memo/memo_buffer.h"

#include <algorithm>

namespace {

// Holds a memo as lines with a 1-based cursor and applies the editing keys to them. Moves between
// lines end in GoToLine, which keeps the cursor inside the text and the window around the cursor.
// There is at least one line at any time, which Current and the clamp in GoToLine rely on.
int TrimmedLength(const std::string& s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? 0 : static_cast<int>(end + 1);
}

}  // namespace

MemoBuffer::MemoBuffer(MemoText text) : text_(std::move(text)) {
  if (text_.lines.empty()) text_.lines.emplace_back();
}

void MemoBuffer::Left() {
  if (column_ > 1) --column_;
}

void MemoBuffer::Right() {
  if (column_ < kMemoWidth) ++column_;
}

void MemoBuffer::Home() {
  const std::string& s = Current().text;
  std::size_t first = s.find_first_not_of(' ');
  column_ = first == std::string::npos ? 1 : static_cast<int>(first) + 1;
}

// On a line filled to column 72 the cursor lands on the last character, not behind it.
void MemoBuffer::End() { column_ = std::min(TrimmedLength(Current().text) + 1, kMemoWidth); }

void MemoBuffer::Backspace() {
  // At column 1 nothing happens; lines are not joined.
  if (column_ <= 1) return;
  --column_;
  Delete();
}

void MemoBuffer::Delete() {
  std::string& s = Current().text;
  if (column_ <= static_cast<int>(s.size())) s.erase(column_ - 1, 1);
}

void MemoBuffer::TypeCharacter(char c) {
  if (c < ' ' || c > '~') return;
  std::string& s = Current().text;
  // The cursor may stand behind the text, so blanks fill the gap and position column_ - 1 exists.
  if (static_cast<int>(s.size()) < column_) s.resize(column_, ' ');
  if (insertMode_) {
    // A line with a character in column 72 refuses the insertion; otherwise the resize below can
    // cut off only a blank.
    if (TrimmedLength(s) >= kMemoWidth) return;
    s.insert(s.begin() + (column_ - 1), c);
    if (static_cast<int>(s.size()) > kMemoWidth) s.resize(kMemoWidth);
  } else {
    s[column_ - 1] = c;
  }
  Right();
}

void MemoBuffer::GoToLine(int line) {
  line_ = std::clamp(line, 1, LineCount());
  if (line_ < top_) top_ = line_;
  if (line_ >= top_ + kMemoWindowLines) top_ = line_ - kMemoWindowLines + 1;
}

void MemoBuffer::Up() { GoToLine(line_ - 1); }
void MemoBuffer::Down() { GoToLine(line_ + 1); }
void MemoBuffer::PageUp() { GoToLine(line_ - kMemoWindowLines); }
void MemoBuffer::PageDown() { GoToLine(line_ + kMemoWindowLines); }
void MemoBuffer::FirstLine() { GoToLine(1); }
void MemoBuffer::LastLine() { GoToLine(LineCount()); }

void MemoBuffer::SplitLine() {
  if (LineCount() >= kMemoMaxLines) return;
  MemoLine moved;
  MemoLine& current = Current();
  if (column_ <= static_cast<int>(current.text.size())) {
    moved.text = current.text.substr(column_ - 1);
    current.text.resize(column_ - 1);
  }
  // What lay past column 72 belongs to the end of the line, so it goes with the moved part.
  moved.beyond = std::move(current.beyond);
  current.beyond.clear();
  // line_ is 1-based, so begin() + line_ is the place right after the current line. The insertion
  // may move the vector's storage, so the reference current must not be used from here on.
  text_.lines.insert(text_.lines.begin() + line_, std::move(moved));
  column_ = 1;
  GoToLine(line_ + 1);
}

void MemoBuffer::InsertClipboard() {
  if (LineCount() >= kMemoMaxLines) return;
  text_.lines.insert(text_.lines.begin() + (line_ - 1), std::move(clipboard_));
  // The clipboard is used up: a second F1 inserts an empty line.
  clipboard_ = MemoLine{};
  GoToLine(line_);
}

void MemoBuffer::DeleteLine() {
  clipboard_ = std::move(Current());
  // The last line is emptied rather than erased, so the text never runs out of lines.
  if (line_ == LineCount()) {
    Current() = MemoLine{};
    return;
  }
  text_.lines.erase(text_.lines.begin() + (line_ - 1));
  GoToLine(line_);
}

void MemoBuffer::DropTrailingEmptyLines() {
  // A line that looks blank but has text past column 72 is kept, and so are the lines above it.
  while (LineCount() > 1 && TrimmedLength(text_.lines.back().text) == 0 &&
         text_.lines.back().beyond.empty())
    text_.lines.pop_back();
  GoToLine(line_);
}
