// EditMemo's hook, and the memo editor: its file, window, keys and save question.
#include "lib/memo/memo_editor.h"

#include <cstdio>

#include "lib/frame/common_functions.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/memo/memo_buffer.h"
#include "lib/memo/memo_text.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "platform/files/file_probe.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/shell/command_shell.h"
#include "platform/video/video_memory.h"

namespace {

// Edits the memo of the vendor or customer named in the shared contextKey, in a window over the
// current screen. EditContextMemo reads the whole file into a MemoBuffer, passes each key through
// HandleKey, which changes the buffer and has MemoWindow redraw it, and writes the file only after
// the save question is answered with Y. The screen parts it covers and the cursor are saved first
// and put back last. EditMemo is a separate entry that calls whatever function SetMemoEditor
// stored, and does nothing while this pointer is null.
MemoEditorHook installedEditor = nullptr;

// The memo file is open only while it is read or written, under a number outside the
// file plan, so that no file of the caller (file 1 of the text search) is disturbed.
constexpr int kMemoFile = 97;

// The frame spans rows 4 to 24 and columns 3 to 77: 18 text rows from 5 to 22, then the status row
// 23. Column 4 stays blank, so the 72 text columns are 5 to 76. A change of kMemoWindowLines moves
// the status row and the bottom along; row 25 must stay free for the save question.
constexpr int kTop = 4, kLeft = 3, kTextLeft = 5;
constexpr int kTextTop = kTop + 1;
constexpr int kStatusRow = kTextTop + kMemoWindowLines;
constexpr int kBottom = kStatusRow + 1;
constexpr int kRight = kLeft + 74;
constexpr int kTextColor = 10;

using namespace std::string_view_literals;
// The sv suffix keeps the leading zero byte; made from a plain literal, the view would end before
// it and be empty. With two characters these keys also can't be taken for typed text.
constexpr std::string_view kCtrlHome = "\0w"sv;
constexpr std::string_view kCtrlEnd = "\0u"sv;

std::string ReadMemoFile(const std::string& name) {
  platform::CloseFile(kMemoFile);
  platform::OpenRecordFile(kMemoFile, name, kMemoWidth);
  // A file without content gets one blank record at once, before the user has decided about
  // saving, so answering no at the end does not take it away.
  if (platform::FileLength(kMemoFile) <= 0) platform::PutRecord(kMemoFile, 1, BlankMemoRecord());
  std::string bytes;
  // The length is asked again because the record just written has changed it.
  std::int64_t length = platform::FileLength(kMemoFile);
  if (length > 0) platform::ReadFileBytes(kMemoFile, 0, static_cast<std::size_t>(length), bytes);
  platform::CloseFile(kMemoFile);
  return bytes;
}

void WriteMemoFile(const std::string& name, const std::string& bytes) {
  platform::CloseFile(kMemoFile);
  // The whole memo is written as a single record of its own size; an empty one opens with length 1
  // so that the record length is not zero.
  platform::OpenRecordFile(kMemoFile, name, bytes.empty() ? 1 : static_cast<int>(bytes.size()));
  // Cutting the file first matters when the memo got shorter: 144 new bytes over 720 old ones
  // would otherwise leave 576 old bytes behind them.
  platform::TruncateFile(kMemoFile, 0);
  if (!bytes.empty()) platform::PutRecord(kMemoFile, 1, bytes);
  platform::CloseFile(kMemoFile);
}

std::string TrimRight(std::string_view s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// Keeps a reference to the buffer and no copy of the text, so each draw shows the current state
// and the buffer must outlive the window.
class MemoWindow {
 public:
  MemoWindow(MemoBuffer& memo, std::string title) : memo_(memo), title_(std::move(title)) {}
  void DrawFrame();
  void DrawText();
  void DrawStatus();
  void PlaceCursor();

 private:
  MemoBuffer& memo_;
  std::string title_;
};

void MemoWindow::DrawFrame() {
  const SharedState& s = Shared();
  int inner = kRight - kLeft - 1;  // 73
  // Centres the title in the top line: a title of 26 characters gives (73 - 26) / 2.0 = 23.5,
  // rounded to 24, and the line to its right takes the remaining 23.
  int before = RoundHalfEven((inner - static_cast<int>(title_.size())) / 2.0);
  if (before < 0) before = 0;
  std::string top = Repeat(s.lineHorizontal, before) + title_;
  std::string topLine = s.lineTopLeft + top +
                        Repeat(s.lineHorizontal, inner - static_cast<int>(top.size())) +
                        s.lineTopRight;
  Color(4, 0);
  PrintAt(kTop, kLeft, topLine);
  for (int row = kTextTop; row <= kStatusRow; ++row) {
    Color(4, 0);
    PrintAt(row, kLeft, s.lineVertical);
    PrintAt(row, kRight, s.lineVertical);
  }
  PrintAt(kBottom, kLeft, "\xD4" + Repeat(s.frameHorizontal, inner) + "\xBE");
}

void MemoWindow::DrawText() {
  Color(kTextColor, 0);
  for (int i = 0; i < kMemoWindowLines; ++i) {
    int line = memo_.TopLine() + i;
    // Rows below the last line are printed as blanks, which wipes what stood there before a
    // deletion or a scroll.
    std::string text = line <= memo_.LineCount() ? memo_.LineText(line) : std::string();
    PrintAt(kTextTop + i, kLeft + 1, " " + LeftJustify(text, kMemoWidth));
  }
}

void MemoWindow::DrawStatus() {
  char status[80];
  // The fixed text "  Line     of     (Maximim ...)" with the two numbers in its gaps.
  std::snprintf(status, sizeof status, "  Line %3d of %3d (Maximim %d lines).", memo_.Line(),
                memo_.LineCount(), kMemoMaxLines);
  // Padding the status to 66 puts INS in the same place whatever the numbers are, and the three
  // blanks erase it when insert mode ends.
  std::string text = LeftJustify(status, 66) + (memo_.InsertMode() ? "INS" : "   ");
  Color(15, 4);
  PrintAt(kStatusRow, kLeft + 1, LeftJustify(text, kRight - kLeft - 1));
}

void MemoWindow::PlaceCursor() {
  Color(kTextColor, 0);
  Locate(kTextTop + memo_.Line() - memo_.TopLine(), kTextLeft + memo_.Column() - 1, true);
}

// F6 inside the memo: the user's QUOSHELL.BAT when it has content, else a plain shell.
void MemoShell() {
  int row = platform::Video().CursorRow(), col = platform::Video().CursorCol();
  std::string screen;
  // The whole screen is saved before Cls, since the shell's output may overwrite any of it.
  SPGETBKG(1, 1, 25, 80, screen);
  Color(7, 0);
  Cls();
  PrintLine("A batch file named QUOSHELL.BAT in the current directory is run here when you");
  PrintLine("have one set up, for example:");
  PrintLine();
  PrintLine("    echo Quorvane memo shell");
  PrintLine("    sh");
  PrintLine();
  Print("Enter 'EXIT' when you are ready to return to the ");
  PrintLine("QUORVANE accounting system.");
  if (platform::ProbeFileLength("QUOSHELL.BAT") > 0) platform::RunShellFile("QUOSHELL.BAT");
  else RunShellCommand("");
  SPPUTBKG(1, 1, screen);
  Locate(row, col, true);
}

// The keys of the editor; false when the user leaves.
bool HandleKey(MemoBuffer& memo, const std::string& key, MemoWindow& window) {
  const SharedState& s = Shared();
  // Leaving returns before the redraw; the caller goes on with the save question. Esc and F10 do
  // the same, and neither discards the changes by itself.
  if (key == platform::keys::Esc || key == s.keyF10) return false;
  // The named keys are compared first, and only a remaining key of one character is typed as text.
  // Unknown keys fall through without effect except for the redraw.
  if (key == s.keyLeft) memo.Left();
  else if (key == s.keyRight) memo.Right();
  else if (key == s.keyHome) memo.Home();
  else if (key == s.keyEnd) memo.End();
  else if (key == platform::keys::Backspace) memo.Backspace();
  else if (key == s.keyDelete) memo.Delete();
  else if (key == s.keyInsert) memo.ToggleInsert();
  else if (key == s.keyUp) memo.Up();
  else if (key == s.keyDown) memo.Down();
  else if (key == s.keyPageUp) memo.PageUp();
  else if (key == s.keyPageDown) memo.PageDown();
  else if (key == kCtrlHome) memo.FirstLine();
  else if (key == kCtrlEnd) memo.LastLine();
  else if (key == platform::keys::Enter) memo.SplitLine();
  else if (key == s.keyF1) memo.InsertClipboard();
  else if (key == s.keyF2) memo.DeleteLine();
  else if (key == s.keyF6) MemoShell();
  else if (key.size() == 1) memo.TypeCharacter(key[0]);
  window.DrawText();
  window.DrawStatus();
  window.PlaceCursor();
  return true;
}

}  // namespace

void EditMemo() {
  if (installedEditor) installedEditor();
}

// The last call wins, and passing a null pointer switches EditMemo off again.
void SetMemoEditor(MemoEditorHook editor) { installedEditor = editor; }

// The key is "@", a two-letter kind and a code of up to six characters: "@APV100" gives kind AP
// and code V100. An empty result means there is no memo here: a key that is too short, another
// kind or a blank code.
std::string MemoFileName(const std::string& contextKey) {
  if (contextKey.size() < 4 || contextKey[0] != '@') return "";
  std::string kind = contextKey.substr(1, 2);
  if (kind != "AP" && kind != "AR") return "";
  std::string code = TrimRight(contextKey.substr(3, 6));
  if (code.empty()) return "";
  std::string name = BuildDataFileName(kind + code);
  // Swaps the last four characters of the data file name, the extension with its dot, for the
  // memo's own.
  return name.substr(0, name.size() - 4) + ".MEO";
}

void EditContextMemo() {
  SharedState& s = Shared();
  std::string name = MemoFileName(s.contextKey);
  // Returns before anything is drawn or opened. A name that is not empty also guarantees that the
  // two substr calls below have a kind and a code to take.
  if (name.empty()) return;
  std::string kind = s.contextKey.substr(1, 2);
  std::string code = TrimRight(s.contextKey.substr(3, 6));

  // Must be read before the first draw, which moves the cursor.
  int cursorRow = platform::Video().CursorRow(), cursorCol = platform::Video().CursorCol();
  bool cursorShown = platform::Video().CursorVisible();
  std::string screen, questionRow;
  SPGETBKG(kTop, kLeft, kBottom, kRight, screen);
  SPGETBKG(25, 1, 25, 80, questionRow);  // the save question's row

  MemoBuffer memo(ParseMemo(ReadMemoFile(name)));
  MemoWindow window(memo, (kind == "AP" ? " Editing Vendor Memo " : " Editing Customer Memo ") +
                              code + " ");
  window.DrawFrame();
  window.DrawText();
  window.DrawStatus();
  window.PlaceCursor();
  // The loop body is empty because HandleKey does all the work; it ends when that returns false.
  while (HandleKey(memo, platform::WaitKey(), window)) {
  }

  // Has to come before MemoFileBytes, so that the file does not store the empty lines at the end.
  memo.DropTrailingEmptyLines();
  ShowCursor(false);
  std::int16_t col = 0;
  std::string answer;
  SPYESNO("Do you wish to save the changes", 25, col, 1, answer, s.promptColor);
  // Any answer but Y leaves the file as it was after reading; the edits exist only in the buffer
  // and are dropped with it.
  if (answer == "Y") WriteMemoFile(name, MemoFileBytes(memo.Text()));

  SPPUTBKG(kTop, kLeft, screen);
  SPPUTBKG(25, 1, questionRow);
  // The window and the status row have changed the colors, so the shared ones are set again for
  // the screen that goes on.
  Color(s.textColor, s.backgroundColor);
  // The field the memo key was pressed in goes on with its cursor as it was.
  Locate(cursorRow, cursorCol, cursorShown);
}
