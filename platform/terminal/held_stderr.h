// Holds back what the program writes to stderr while the terminal shows the full screen
// (it would land in the middle of the picture), and lets it out when the terminal is
// handed back. Release is safe to call from a signal handler.
#pragma once

namespace platform {

class HeldStderr {
 public:
  // From now on descriptor 2 writes into a buffer.
  void Hold();
  // Descriptor 2 is the real stderr again, and the held text is written to it.
  void Release();

 private:
  int buffer_ = -1;      // memory file behind descriptor 2 while held
  int realStderr_ = -1;  // the original descriptor 2, while held
};

}  // namespace platform
