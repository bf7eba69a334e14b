/*
 * Hands each screen statement straight to the one platform::Video() object and keeps nothing
 * itself, so cursor, colours and cursor visibility carry over between calls and a print uses
 * whatever was set last.
 */
#include "lib/screen/screen.h"

#include "platform/video/video_memory.h"

using platform::Video;

void Locate(int row, int col) { Video().Locate(row, col); }

void Locate(int row, int col, bool cursorVisible) {
  Video().Locate(row, col);
  Video().ShowCursor(cursorVisible);
}

void ShowCursor(bool visible) { Video().ShowCursor(visible); }

void Color(int foreground) { Video().SetForeground(foreground); }

void Color(int foreground, int background) { Video().SetColor(foreground, background); }

void Print(std::string_view text) { Video().Print(text); }

void PrintLine(std::string_view text) {
  Video().Print(text);
  Video().NewLine();
}

void Cls() { Video().Clear(); }
