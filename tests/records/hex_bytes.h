// Byte strings written out in tests: Hex({0x2C, 0x01}) is the two bytes of int16 300.
#pragma once

#include <initializer_list>
#include <string>

inline std::string Hex(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
