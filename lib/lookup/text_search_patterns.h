// The patterns of the text search (SPTEXT): a pattern typed for a field of the master record,
// with "?" standing for any one character, is classified once when the search starts and
// then tested against each record's value of that field.
//
//   PatternMatches(ClassifyPattern("??ITH"), ComparedTextValue("SMITH", 30))   -> true
//   PatternMatches(ClassifyPattern("??ITH"), ComparedTextValue("ITH CO", 30))  -> false
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class PatternClass {
  Unused,        // empty: the field takes no part
  Contains,      // no "?": the field contains the text
  Any,           // only "?": any value
  LeadingWild,   // k leading "?" then text: the text first occurs after position k
  TrailingWild,  // text then k trailing "?": its first occurrence has k characters behind it
  Wildcard,      // anything else: "?" matches one character, at or after the lead's place
};

struct TextPattern {
  PatternClass kind = PatternClass::Unused;
  std::string pattern;  // as typed, blanks removed at both ends
  std::string text;     // the text part of the leading and trailing forms; the lead otherwise
  int wildCount = 0;    // k of the leading and trailing forms
};

TextPattern ClassifyPattern(std::string_view typed);

// value is the field as compared (ComparedTextValue, ComparedIntegerValue).
bool PatternMatches(const TextPattern& pattern, std::string_view value);

// A text field: blanks removed at both ends, upper case, padded with blanks to width.
std::string ComparedTextValue(std::string_view raw, int width);
// An integer field: its decimal digits, zero-padded on the left to width (3 in 2 gives "03").
std::string ComparedIntegerValue(std::int16_t value, int width);
