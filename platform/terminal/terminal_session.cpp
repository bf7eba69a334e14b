// The terminal session: ncurses start-up, program and shell modes, resize, and the
// restore on every way out (exit, fatal signal, exec).
#include "platform/terminal/terminal_session.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/held_stderr.h"
#include "platform/video/video_memory.h"

namespace platform {
namespace {

// What the signal handlers use: set up before, read only inside them.
struct SignalSafeState {
  volatile std::sig_atomic_t terminalTaken = 0;  // ncurses started and not finished
  volatile std::sig_atomic_t resizePending = 0;
  termios original{};
  char restore[256] = {};  // attributes off, cursor on, back to the normal screen
  std::size_t restoreLength = 0;
  int resizePipe[2] = {-1, -1};
  struct sigaction previous[NSIG] = {};
};

SignalSafeState safe;
HeldStderr heldStderr;
TerminalSession session;
bool installed = false;

// Ctrl-C and Ctrl-\ are keys in raw mode; these come only from outside (kill, a hang-up)
// or from a crash. Each restores the terminal and then ends the program by the signal.
constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT,
                                 SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

void OnFatalSignal(int signal) {
  if (safe.terminalTaken) {
    tcsetattr(STDIN_FILENO, TCSANOW, &safe.original);
    [[maybe_unused]] ssize_t ignored = write(STDOUT_FILENO, safe.restore, safe.restoreLength);
    heldStderr.Release();
  }
  // The handler that was there before (the default: die by the signal) takes it on.
  sigaction(signal, &safe.previous[signal], nullptr);
  raise(signal);
}

void OnResize(int) {
  int savedErrno = errno;
  safe.resizePending = 1;
  [[maybe_unused]] ssize_t ignored = write(safe.resizePipe[1], "r", 1);
  errno = savedErrno;
}

void AtExit() { session.Finish(); }

void AppendCapability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
  std::size_t length = std::strlen(value);
  if (safe.restoreLength + length >= sizeof safe.restore) return;
  std::memcpy(safe.restore + safe.restoreLength, value, length);
  safe.restoreLength += length;
}

// The glyphs go out as UTF-8; a terminal started under the C locale still gets them.
void UseUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

TerminalSession& Terminal() { return session; }

void TerminalSession::Install() {
  if (installed) return;
  installed = true;
  tcgetattr(STDIN_FILENO, &safe.original);
  if (pipe2(safe.resizePipe, O_CLOEXEC | O_NONBLOCK) != 0) safe.resizePipe[0] = -1;
  // Installed before ncurses starts, so that it leaves them alone.
  for (int signal : kFatalSignals) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;  // e.g. SIGHUP under nohup
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &safe.previous[signal]);
  }
  if (safe.resizePipe[0] >= 0) {
    struct sigaction action {};
    action.sa_handler = OnResize;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
  }
  std::atexit(AtExit);
}

void TerminalSession::Start() {
  UseUtf8();
  heldStderr.Hold();
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    heldStderr.Release();
    state_ = State::Finished;
    return;
  }
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // the key decoder reads the sequences itself
  meta(stdscr, TRUE);
  typeahead(-1);  // draw every picture whole, even with keys waiting
  scrollok(stdscr, FALSE);
  if (has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= PairCount(ColourDepth::Sixteen)) {
      depth_ = ColourDepth::Sixteen;
    } else if (COLORS >= 8 && COLOR_PAIRS >= PairCount(ColourDepth::Eight)) {
      depth_ = ColourDepth::Eight;
    }
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (short pair = 1; pair < PairCount(depth_); ++pair) {
      PairColours colours = ColoursOfPair(pair, depth_);
      init_pair(pair, colours.foreground, colours.background);
    }
  }
  def_prog_mode();
  AppendCapability("sgr0");
  AppendCapability("cnorm");
  AppendCapability("rmcup");
  safe.terminalTaken = 1;
  state_ = State::Active;
  ++generation_;
}

void TerminalSession::EnsureActive() {
  if (state_ == State::Idle) {
    Start();
  } else if (state_ == State::HandedBack) {
    heldStderr.Hold();
    reset_prog_mode();
    safe.resizePending = 1;  // the size may have changed meanwhile
    state_ = State::Active;
    ++generation_;
  }
}

void TerminalSession::HandBack() {
  if (state_ != State::Active) return;
  // The last refresh left the attributes normal; the picture stays on the screen.
  reset_shell_mode();
  heldStderr.Release();
  state_ = State::HandedBack;
}

void TerminalSession::Finish() {
  if (state_ == State::Active || state_ == State::HandedBack) {
    endwin();
    safe.terminalTaken = 0;
    heldStderr.Release();
  }
  state_ = State::Finished;
}

bool TerminalSession::Active() const { return state_ == State::Active; }

void TerminalSession::ApplyPendingResize() {
  if (state_ != State::Active || !safe.resizePending) return;
  safe.resizePending = 0;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  ++generation_;
}

bool TerminalSession::TooSmall() const {
  return state_ == State::Active && (LINES < kScreenRows || COLS < kScreenCols);
}

int TerminalSession::ResizeDescriptor() const { return safe.resizePipe[0]; }

void TerminalSession::DrainResizeDescriptor() {
  char bytes[64];
  while (safe.resizePipe[0] >= 0 && read(safe.resizePipe[0], bytes, sizeof bytes) > 0) {
  }
}

void TerminalSession::SetMonochrome(bool monochrome) {
  if (monochrome == monochrome_) return;
  monochrome_ = monochrome;
  ++generation_;
}

}  // namespace platform
