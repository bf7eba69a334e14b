// The memo editor's text model: reading and saving memo files, and the editing keys.
#include "lib/memo/memo_buffer.h"

#include <gtest/gtest.h>

#include "lib/memo/memo_text.h"

namespace {

std::string Numbered(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += "LINE " + std::to_string(i) + "\r\n";
  return bytes;
}

std::vector<std::string> Texts(const MemoBuffer& memo) {
  std::vector<std::string> texts;
  for (int i = 1; i <= memo.LineCount(); ++i) texts.push_back(memo.LineText(i));
  return texts;
}

TEST(MemoText, ReadsAndSavesTheFileFormat) {
  EXPECT_EQ(ParseMemo("").lines.size(), 1u);
  EXPECT_EQ(ParseMemo(BlankMemoRecord()).lines[0].text, "");  // a new memo: one blank line
  MemoText memo = ParseMemo("FIRST   \r\n\r\nTHIRD\r\n");
  ASSERT_EQ(memo.lines.size(), 3u);
  EXPECT_EQ(memo.lines[0].text, "FIRST");
  // The empty line inside the memo is not written.
  EXPECT_EQ(MemoFileBytes(memo), "FIRST\r\nTHIRD\r\n");
  EXPECT_EQ(MemoFileBytes(ParseMemo("NO LINE END")), "NO LINE END\r\n");
}

TEST(MemoText, LinesBeyondTheEditorsReachAreKeptOnSave) {
  std::string wide = std::string(72, 'W') + "TAIL PAST 72";
  std::string bytes = wide + "\r\n" + Numbered(60);
  MemoText memo = ParseMemo(bytes);
  EXPECT_EQ(memo.lines.size(), 50u);
  EXPECT_EQ(memo.lines[0].text, std::string(72, 'W'));
  EXPECT_EQ(MemoFileBytes(memo), bytes);

  // Editing the reachable part of a wide line keeps what lies past column 72.
  MemoBuffer edit(memo);
  edit.TypeCharacter('X');
  EXPECT_EQ(MemoFileBytes(edit.Text()), "X" + bytes.substr(1));
}

TEST(MemoBuffer, TypingOverwritesOrInsertsWithinSeventyTwoColumns) {
  MemoBuffer memo(ParseMemo("ABC\r\n"));
  memo.TypeCharacter('X');
  EXPECT_EQ(memo.LineText(1), "XBC");
  memo.ToggleInsert();
  memo.TypeCharacter('Y');
  EXPECT_EQ(memo.LineText(1), "XYBC");
  memo.End();
  EXPECT_EQ(memo.Column(), 5);
  memo.Backspace();
  EXPECT_EQ(memo.LineText(1), "XYB");
  memo.Home();
  memo.Delete();
  EXPECT_EQ(memo.LineText(1), "YB");

  MemoBuffer full(ParseMemo(std::string(72, 'F')));
  full.ToggleInsert();
  full.TypeCharacter('I');  // a full line takes nothing more in insert mode
  EXPECT_EQ(full.LineText(1), std::string(72, 'F'));
  full.ToggleInsert();
  for (int i = 0; i < 80; ++i) full.Right();
  EXPECT_EQ(full.Column(), 72);
  full.TypeCharacter('Z');
  EXPECT_EQ(full.LineText(1), std::string(71, 'F') + "Z");
}

TEST(MemoBuffer, EnterSplitsTheLineAtTheCursor) {
  MemoBuffer memo(ParseMemo("HELLO WORLD\r\nNEXT\r\n"));
  for (int i = 0; i < 6; ++i) memo.Right();
  memo.SplitLine();
  EXPECT_EQ(Texts(memo), (std::vector<std::string>{"HELLO ", "WORLD", "NEXT"}));
  EXPECT_EQ(memo.Line(), 2);
  EXPECT_EQ(memo.Column(), 1);
  memo.End();
  memo.SplitLine();  // behind the text: the new line is empty
  EXPECT_EQ(Texts(memo), (std::vector<std::string>{"HELLO ", "WORLD", "", "NEXT"}));
}

TEST(MemoBuffer, FiftyLinesTakeNoEnterAndNoClipboardLine) {
  MemoBuffer memo(ParseMemo(Numbered(50)));
  memo.SplitLine();
  memo.InsertClipboard();
  EXPECT_EQ(memo.LineCount(), 50);
}

TEST(MemoBuffer, DeletedLineMovesThroughTheClipboard) {
  MemoBuffer memo(ParseMemo(Numbered(8)));
  memo.Down();
  memo.Down();
  memo.DeleteLine();  // F2 on line 3
  for (int i = 0; i < 2; ++i) memo.Down();
  memo.InsertClipboard();  // F1 on old line 6, now line 5
  EXPECT_EQ(Texts(memo), (std::vector<std::string>{"LINE 1", "LINE 2", "LINE 4", "LINE 5",
                                                    "LINE 3", "LINE 6", "LINE 7", "LINE 8"}));
  memo.InsertClipboard();  // the clipboard is empty now
  EXPECT_EQ(memo.LineText(5), "");

  MemoBuffer one(ParseMemo("ONLY\r\n"));
  one.DeleteLine();  // the last line is only emptied
  EXPECT_EQ(one.LineCount(), 1);
  EXPECT_EQ(one.LineText(1), "");
}

TEST(MemoBuffer, WindowScrollsAtItsEdgesAndPagesStayInside) {
  MemoBuffer memo(ParseMemo(Numbered(40)));
  for (int i = 0; i < 18; ++i) memo.Down();
  EXPECT_EQ(memo.Line(), 19);
  EXPECT_EQ(memo.TopLine(), 2);
  memo.PageDown();
  memo.PageDown();
  EXPECT_EQ(memo.Line(), 40);
  memo.PageUp();
  EXPECT_EQ(memo.Line(), 22);
  memo.FirstLine();
  EXPECT_EQ(memo.TopLine(), 1);
  memo.Up();
  EXPECT_EQ(memo.Line(), 1);
}

TEST(MemoBuffer, LeavingDropsEmptyTrailingLines) {
  MemoBuffer memo(ParseMemo("A\r\n\r\nB\r\n"));
  memo.LastLine();
  memo.End();
  memo.SplitLine();
  memo.SplitLine();
  memo.DropTrailingEmptyLines();
  EXPECT_EQ(memo.LineCount(), 3);
  EXPECT_EQ(MemoFileBytes(memo.Text()), "A\r\nB\r\n");
}

}  // namespace
