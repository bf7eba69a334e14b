// The memo key (F11) of every field. Only the vendor programs QVND and QVEW edit memos: they
// install their memo editor with SetMemoEditor; in every other program the key does nothing.
//
//   SetMemoEditor(&EditVendorMemo);   // at the start of QVND
#pragma once

using MemoEditorHook = void (*)();

// Runs the installed memo editor, if any.
void EditMemo();
// Installs the program's memo editor (nullptr: the memo key does nothing again).
void SetMemoEditor(MemoEditorHook editor);
