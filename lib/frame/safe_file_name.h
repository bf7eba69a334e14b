// The one normaliser for a file-name part built from data (a vendor code in a memo name, a
// kind code in a cache name): whatever a record holds, the name it gives stays a plain name
// inside the directory it is joined to, and two parts that differ give two names.
//
//   SafeFileName("APV001")  -> "APV001"
//   SafeFileName("a/b  ")   -> "%61%2F%62"
//   SafeFileName("..\\X")   -> "%2E%2E%5CX"
#pragma once

#include <string>
#include <string_view>

// Trailing blanks trimmed (the padding of a code field); capital letters, digits and the
// marks - _ $ & # @ ! ( ) ' { } ~ ^ kept, so that an ordinary code keeps its name; every other
// byte (a small letter, ".", "/", "\", ":", a blank, "%", a control character, ...) becomes
// "%" and its two hexadecimal digits.
std::string SafeFileName(std::string_view part);
