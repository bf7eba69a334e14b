// EditMemo: calls the memo editor the program installed; none by default.
#include "lib/memo/memo_editor.h"

namespace {
MemoEditorHook installedEditor = nullptr;
}  // namespace

void EditMemo() {
  if (installedEditor) installedEditor();
}

void SetMemoEditor(MemoEditorHook editor) { installedEditor = editor; }
