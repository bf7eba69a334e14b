// The one normaliser for a file-name part built from data (a vendor code in a memo name, a
// kind code in a cache name): whatever a record holds, the name it gives stays a plain name
// inside the directory it is joined to.
//
//   SafeFileName("a/b  ")  -> "A-B"
//   SafeFileName("..\\X")  -> "__-X"
#pragma once

#include <string>
#include <string_view>

// Trailing blanks trimmed, letters upper case; "/" and "\" become "-", every "." of a run of
// two or more becomes "_", ":" (a drive) becomes "-", and control characters become "_".
// A single "." stays, so "AP123.MEO" is kept as it is.
std::string SafeFileName(std::string_view part);
