// The memo editor's text and cursor, and what each editing key does to them; no screen.
// EditMemo (memo_editor.h) feeds keys in and draws what comes out.
//
//   MemoBuffer memo(ParseMemo(bytes));
//   memo.TypeCharacter('A'); memo.SplitLine(); memo.DeleteLine(); memo.InsertClipboard();
#pragma once

#include <string>

#include "lib/memo/memo_text.h"

inline constexpr int kMemoWindowLines = 18;

class MemoBuffer {
 public:
  explicit MemoBuffer(MemoText text);

  const MemoText& Text() const { return text_; }
  int LineCount() const { return static_cast<int>(text_.lines.size()); }
  const std::string& LineText(int line) const { return text_.lines[line - 1].text; }
  int Line() const { return line_; }      // 1-based
  int Column() const { return column_; }  // 1-based, 1 to 72
  int TopLine() const { return top_; }    // first line shown in the window
  bool InsertMode() const { return insertMode_; }

  // Within a line.
  void Left();
  void Right();
  void Home();  // first non-blank character
  void End();   // behind the last character, not past column 72
  void Backspace();
  void Delete();
  void ToggleInsert() { insertMode_ = !insertMode_; }
  void TypeCharacter(char c);  // blank to "~"; others are ignored

  // Between lines.
  void Up();
  void Down();
  void PageUp();
  void PageDown();
  void FirstLine();
  void LastLine();
  void SplitLine();        // Enter
  void InsertClipboard();  // F1
  void DeleteLine();       // F2

  // Leaving: empty trailing lines are dropped (one line always stays).
  void DropTrailingEmptyLines();

 private:
  MemoLine& Current() { return text_.lines[line_ - 1]; }
  void GoToLine(int line);

  MemoText text_;
  MemoLine clipboard_;
  int line_ = 1;
  int column_ = 1;
  int top_ = 1;
  bool insertMode_ = false;
};
