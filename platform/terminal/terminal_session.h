// The one terminal the program runs on, as ncurses drives it: started on first use, in
// program mode (raw keys, no echo, the full screen) or handed back (cooked, for a shell or
// the next program), and restored at exit, on a fatal signal or before an exec. The
// terminal display and key source share it; nothing outside platform/terminal sees it.
#pragma once

#include "platform/terminal/cell_style.h"

namespace platform {

class TerminalSession {
 public:
  // Registers the exit and signal handlers; the terminal itself starts on first use.
  void Install();
  // Program mode: starts ncurses the first time, takes the terminal back after a shell.
  void EnsureActive();
  // Cooked mode with the picture left standing, for a shell or an exec.
  void HandBack();
  // Ends ncurses for good (the program exits).
  void Finish();
  // In program mode now (false before the start, while handed back, after the end, or
  // when the terminal could not be started).
  bool Active() const;

  // Rises whenever the whole screen must be drawn again (resize, return from a shell,
  // monochrome switched); the display compares it with the one it drew for.
  int Generation() const { return generation_; }
  // Takes a resize that the signal reported; call in program mode.
  void ApplyPendingResize();
  // Becomes readable when the terminal was resized.
  int ResizeDescriptor() const;
  void DrainResizeDescriptor();

  // The terminal has fewer than 80 columns or 25 rows (in program mode).
  bool TooSmall() const;

  ColourDepth Depth() const { return monochrome_ ? ColourDepth::Monochrome : depth_; }
  void SetMonochrome(bool monochrome);

 private:
  void Start();

  enum class State { Idle, Active, HandedBack, Finished };
  State state_ = State::Idle;
  int generation_ = 0;
  ColourDepth depth_ = ColourDepth::Monochrome;
  bool monochrome_ = false;
};

TerminalSession& Terminal();

}  // namespace platform
