// The memo key (F11) of every field, and the memo editor behind it. Only the vendor
// programs QVND and QVEW edit memos: they install EditContextMemo with SetMemoEditor; in
// every other program the key does nothing.
//
//   SetMemoEditor(&EditContextMemo);            // at the start of QVND
//   Shared().contextKey = "@AP" + vendorCode;   // while a vendor is shown
#pragma once

#include <string>

using MemoEditorHook = void (*)();

// Runs the installed memo editor, if any.
void EditMemo();
// Installs the program's memo editor (nullptr: the memo key does nothing again).
void SetMemoEditor(MemoEditorHook editor);

// The memo editor: a framed window over the screen in which the user edits the notes of the
// record contextKey names ("@AP" or "@AR" plus the 6-character code), kept in "AP" / "AR" +
// code + ".MEO" in the data directory; on leaving the user is asked whether to save. Any
// other contextKey, or one without a code, does nothing.
void EditContextMemo();

// The memo file of a context key ("" when the key names no memo); the code part goes through
// SafeFileName (in BuildDataFileName), so the name never leaves the data directory.
//   MemoFileName("@APV001  ") -> "F:DATA\APV001.MEO" (drive F, directory DATA)
std::string MemoFileName(const std::string& contextKey);
