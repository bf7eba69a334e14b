// The conversation between a program run headless and the harness quorun, over a socket
// the program inherits (its descriptor number in QUORVANE_HEADLESS_FD, kept across every
// transfer). Each message is a type byte, a 4-byte little-endian length and the payload.
//
//   program -> quorun   'W' screen   waits for a key (blocking read)
//                       'P' screen   polls for a key (InKey, the "Esc halts" checks)
//                       'T' text     "from\tto\tcallerProgram" before a transfer
//                       'S' screen   the last screen, as the program ends
//   quorun -> program   'K' flag key the key code (one character, or NUL + scan code),
//                                    behind a flag byte: '1' when the script's next key is
//                                    one for a poll, '0' when a poll would find none
//                       'N'          no key for this poll
//                       'E'          the script is done: the run ends (exit 0)
//
// A program polls thousands of times in a report; it asks the harness only while the flag
// of the last key says a poll key may be next (and once after each start), so that those
// polls cost no round trip.
//
// A screen is the 80 x 25 cells (character, attribute) row by row, then the cursor row and
// column, one byte each.
#pragma once

#include <string>

#include "platform/video/video_memory.h"

namespace platform::headless {

inline constexpr char kHeadlessFdVariable[] = "QUORVANE_HEADLESS_FD";

enum MessageType : char {
  kWaitKey = 'W',
  kPollKey = 'P',
  kTransfer = 'T',
  kFinalScreen = 'S',
  kKey = 'K',
  kNoKey = 'N',
  kEnd = 'E',
};

bool SendMessage(int fd, char type, const std::string& payload);
// False at the end of the conversation or on a malformed message.
bool ReceiveMessage(int fd, char& type, std::string& payload);

std::string EncodeScreen(const VideoMemory& video);
bool DecodeScreen(const std::string& payload, VideoMemory& video);

}  // namespace platform::headless
