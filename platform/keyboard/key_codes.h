// The codes the DOS keyboard read returned: one character, or NUL plus the scan code of an
// extended key. The start-up program stores these in the shared state; the library compares
// keys with the shared-state fields, the platform and tests use these constants.
#pragma once

#include <string_view>

namespace platform::keys {

using namespace std::string_view_literals;

inline constexpr std::string_view Enter = "\r"sv;
inline constexpr std::string_view Esc = "\x1b"sv;
inline constexpr std::string_view Tab = "\t"sv;
inline constexpr std::string_view Backspace = "\b"sv;
inline constexpr std::string_view Up = "\0H"sv;
inline constexpr std::string_view Down = "\0P"sv;
inline constexpr std::string_view Left = "\0K"sv;
inline constexpr std::string_view Right = "\0M"sv;
inline constexpr std::string_view PageUp = "\0I"sv;
inline constexpr std::string_view PageDown = "\0Q"sv;
inline constexpr std::string_view Home = "\0G"sv;
inline constexpr std::string_view End = "\0O"sv;
inline constexpr std::string_view Insert = "\0R"sv;
inline constexpr std::string_view Delete = "\0S"sv;
inline constexpr std::string_view F1 = "\0;"sv;
inline constexpr std::string_view F2 = "\0<"sv;
inline constexpr std::string_view F3 = "\0="sv;
inline constexpr std::string_view F4 = "\0>"sv;
inline constexpr std::string_view F5 = "\0?"sv;
inline constexpr std::string_view F6 = "\0@"sv;
inline constexpr std::string_view F7 = "\0A"sv;
inline constexpr std::string_view F8 = "\0B"sv;
inline constexpr std::string_view F9 = "\0C"sv;
inline constexpr std::string_view F10 = "\0D"sv;
inline constexpr std::string_view F11 = "\0\x85"sv;
inline constexpr std::string_view F12 = "\0\x86"sv;

}  // namespace platform::keys
