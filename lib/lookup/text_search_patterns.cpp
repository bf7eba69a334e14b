// The text-search pattern classes and their tests; see the header.
#include "lib/lookup/text_search_patterns.h"

#include <algorithm>

namespace {

// Sorts a typed pattern into a class once, so that the test of each record can mostly be a plain
// substring search; only the mixed form compares character by character. Patterns and record
// values are both trimmed, but only values are raised to upper case and padded, so a pattern must
// arrive in upper case to match letters.
std::string_view TrimBlanks(std::string_view s) {
  std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

// Does pattern (with "?" for any character) match value at 0-based position at?
bool WildMatchAt(std::string_view pattern, std::string_view value, std::size_t at) {
  // Without this bound the loop would read behind the end of value.
  if (at + pattern.size() > value.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '?' && pattern[i] != value[at + i]) return false;
  return true;
}

}  // namespace

TextPattern ClassifyPattern(std::string_view typed) {
  TextPattern p;
  std::string_view s = TrimBlanks(typed);
  p.pattern = std::string(s);
  if (s.empty()) return p;
  std::size_t firstWild = s.find('?');
  if (firstWild == std::string_view::npos) {
    p.kind = PatternClass::Contains;
    p.text = p.pattern;
    return p;
  }
  std::size_t firstText = s.find_first_not_of('?');
  if (firstText == std::string_view::npos) {
    p.kind = PatternClass::Any;
    return p;
  }
  std::size_t lastText = s.find_last_not_of('?');
  std::string_view middle = s.substr(firstText, lastText - firstText + 1);
  bool middleHasWild = middle.find('?') != std::string_view::npos;
  bool leading = firstText > 0;
  bool trailing = lastText + 1 < s.size();
  if (!middleHasWild && leading && !trailing) {
    p.kind = PatternClass::LeadingWild;
    p.text = std::string(middle);
    p.wildCount = static_cast<int>(firstText);
  } else if (!middleHasWild && !leading && trailing) {
    p.kind = PatternClass::TrailingWild;
    p.text = std::string(middle);
    p.wildCount = static_cast<int>(s.size() - lastText - 1);
  } else {
    // Taken for a "?" between texts or at both ends. The lead is what precedes the first "?": "A"
    // for "A?B", empty for "?A?".
    p.kind = PatternClass::Wildcard;
    p.text = std::string(s.substr(0, firstWild));
  }
  return p;
}

bool PatternMatches(const TextPattern& p, std::string_view value) {
  switch (p.kind) {
    case PatternClass::Unused:
    case PatternClass::Any:
      return true;
    case PatternClass::Contains:
      return value.find(p.text) != std::string_view::npos;
    case PatternClass::LeadingWild: {
      std::size_t at = value.find(p.text);
      return at != std::string_view::npos && static_cast<int>(at) + 1 > p.wildCount;
    }
    case PatternClass::TrailingWild: {
      std::size_t at = value.find(p.text);
      // The padding blanks of the value count as characters behind the text, so this fails only
      // when the text lies close to the field's end.
      return at != std::string_view::npos &&
             static_cast<int>(value.size() - at - p.text.size()) >= p.wildCount;
    }
    case PatternClass::Wildcard: {
      std::size_t lead = value.find(p.text);  // an empty lead occurs at the first position
      if (lead == std::string_view::npos) return false;
      // A match has to begin with the lead, so no position before the lead's first occurrence
      // needs a try.
      for (std::size_t at = lead; at + p.pattern.size() <= value.size(); ++at)
        if (WildMatchAt(p.pattern, value, at)) return true;
      return false;
    }
  }
  return false;
}

std::string ComparedTextValue(std::string_view raw, int width) {
  std::string value(TrimBlanks(raw));
  std::transform(value.begin(), value.end(), value.begin(),
                 [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; });
  // Values are padded but not cut: one longer than width stays whole.
  if (static_cast<int>(value.size()) < width) value.append(width - value.size(), ' ');
  return value;
}

std::string ComparedIntegerValue(std::int16_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}
