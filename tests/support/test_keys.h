// Test fixtures for the machine: a queue of keys for the keyboard, a fake clock that moves
// only when told to, and a fresh screen. Running out of keys throws KeysExhaustedError.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct KeysExhaustedError : std::runtime_error {
  KeysExhaustedError() : std::runtime_error("keys exhausted") {}
};

// Installs a key queue; each element is one key code (see platform/keyboard/key_codes.h).
// Plain text may be given as one string: TypeKeys("V001\r") queues V, 0, 0, 1, Enter.
void UseKeys(std::deque<std::string> keys);
void TypeKeys(std::string_view text);
void AddKey(std::string_view key);
// Queues a script: a step starting with NUL is one extended key, any other step plain text.
void PlayKeys(const std::vector<std::string_view>& script);
std::size_t KeysLeft();

// A clock frozen at the given time of day; Sleep advances it.
void UseFakeClock(double secondsSinceMidnight);
void AdvanceClock(double seconds);

// Blank screen, white on black, cursor home; shared state reset to the test defaults
// (colours, box characters and key codes as the start-up program sets them).
void ResetMachine();

}  // namespace testsupport
