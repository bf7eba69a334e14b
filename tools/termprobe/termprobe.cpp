// termprobe: a check of the terminal layer by hand or by the tmux smoke test. It draws a
// double box with coloured text and the glyphs of a few control codes, then shows each key
// it reads by name (F1, Up, Esc, #130 for a character). Keys with a meaning: "s" runs a
// shell command with the terminal handed over, "c" does so on a cleared screen (as "Go to
// DOS prompt" does), "e" writes to stderr, "x" execs a fresh
// termprobe the way a program transfer does, "q" quits.
//
//   termprobe [--mono]
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/shell/command_shell.h"
#include "platform/terminal/terminal.h"
#include "platform/video/video_memory.h"

namespace {

using platform::Video;
namespace keys = platform::keys;

std::string KeyName(const std::string& key) {
  static const std::pair<std::string_view, const char*> kNames[] = {
      {keys::Enter, "Enter"}, {keys::Esc, "Esc"},     {keys::Tab, "Tab"},
      {keys::Backspace, "BS"}, {keys::Up, "Up"},      {keys::Down, "Down"},
      {keys::Left, "Left"},   {keys::Right, "Right"}, {keys::PageUp, "PgUp"},
      {keys::PageDown, "PgDn"}, {keys::Home, "Home"}, {keys::End, "End"},
      {keys::Insert, "Ins"},  {keys::Delete, "Del"},  {keys::F1, "F1"},
      {keys::F2, "F2"},       {keys::F3, "F3"},       {keys::F4, "F4"},
      {keys::F5, "F5"},       {keys::F6, "F6"},       {keys::F7, "F7"},
      {keys::F8, "F8"},       {keys::F9, "F9"},       {keys::F10, "F10"},
      {keys::F11, "F11"},     {keys::F12, "F12"},
  };
  for (const auto& [code, name] : kNames) {
    if (key == code) return name;
  }
  if (key.size() == 2 && key[0] == '\0') {
    return "0+" + std::to_string(static_cast<unsigned char>(key[1]));
  }
  return "#" + std::to_string(static_cast<unsigned char>(key[0]));
}

void DrawPicture() {
  auto& video = Video();
  video.SetColor(7, 0);
  video.Clear();
  video.SetColor(15, 1);
  video.Locate(2, 5);
  video.Print("\xc9" + std::string(30, '\xcd') + "\xbb");
  video.Locate(3, 5);
  video.Print("\xba");
  video.SetColor(14, 1);
  video.Print("   QUORVANE TERMINAL PROBE    ");
  video.SetColor(15, 1);
  video.Print("\xba");
  video.Locate(4, 5);
  video.Print("\xc8" + std::string(30, '\xcd') + "\xbc");
  video.SetColor(7, 0);
  for (int row = 3; row <= 4; ++row) {
    video.Locate(row, 37);
    video.Print("\xb0");
  }
  video.Locate(5, 6);
  video.Print(std::string(32, '\xb0'));
  video.Locate(6, 5);
  video.Print("Glyphs: \x10 \x11 \x18 \x19 \x82 \x9c");
  video.Locate(7, 5);
  video.SetColor(16 + 12, 0);
  video.Print("BLINKING RED");
  video.SetColor(7, 0);
  video.Locate(24, 1);
  video.Print("PID " + std::to_string(getpid()));
  video.Locate(10, 1);
  video.Print("KEYS:");
  video.ShowCursor(true);
}

}  // namespace

int main(int argc, char** argv) {
  bool mono = argc > 1 && std::strcmp(argv[1], "--mono") == 0;
  if (!platform::StartTerminal()) {
    std::fprintf(stderr, "termprobe: standard input and output must be a terminal\n");
    return 2;
  }
  platform::SetMonochrome(mono);
  DrawPicture();
  while (true) {
    std::string key = platform::WaitKey();
    if (key == "q") return 0;
    if (key == "s") {
      int status = platform::RunShell("echo SHELL-RAN; sleep 0.5");
      Video().Print(" SHELL-" + std::to_string(status));
      continue;
    }
    if (key == "c") {
      Video().ShowCursor(false);  // hidden, as under a menu: the shell still starts at home
      Video().Clear();
      platform::RunShell("echo CLEARED-SHELL; sleep 0.5");
      continue;
    }
    if (key == "e") {
      std::fprintf(stderr, "termprobe: HELD-ERROR\n");  // shown only once the screen is given up
      Video().Print(" ERR");
      continue;
    }
    if (key == "x") {
      Video().Print(" EXEC");
      platform::PrepareForExec();
      execv("/proc/self/exe", argv);
      Video().Print("-FAILED");
      continue;
    }
    Video().Print(" " + KeyName(key));
  }
}
