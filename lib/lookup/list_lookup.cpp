// SPISCROL: the list lookup field.
#include "lib/lookup/list_lookup.h"

#include <algorithm>
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"

namespace {

// Edits a code and, after each edit, scans the list from element 1 to set found and a position
// that may lie halfway between two elements. F3, F4 and the replacement of a missing code on Enter
// all derive their target from that position, so the scan must come first. Stepping and replacing
// put the new code in the field and edit again; an accepted code or another key ends the loop.
struct ListField {
  const std::vector<std::string>& list;
  int count, keyLen, compareLen;

  // Positions past the end of the vector read as empty text, so a count larger than the list does
  // not index outside it.
  std::string Element(int i) const {
    return i < static_cast<int>(list.size()) ? list[i] : std::string();
  }
  // Padded to compareLen just as the edited code is, since the equality test in the scan needs
  // equal lengths.
  std::string Key(int i) const { return LeftJustify(Element(i).substr(0, keyLen), compareLen); }
  std::string Description(int i) const {
    const std::string e = Element(i);
    return e.size() > static_cast<std::size_t>(keyLen) ? e.substr(keyLen) : std::string();
  }
  int LongestDescription() const {
    std::size_t longest = 0;
    for (int i = 1; i <= count; ++i) longest = std::max(longest, Description(i).size());
    return static_cast<int>(longest);
  }
};

// The element at or just below a list position, 0 when the position is before the first.
int ElementBelow(float index) { return static_cast<int>(std::floor(index)); }

// Leading characters the two texts share.
int SharedLead(const std::string& a, const std::string& b, int length) {
  int n = 0;
  while (n < length && n < static_cast<int>(a.size()) && n < static_cast<int>(b.size()) &&
         a[n] == b[n]) {
    ++n;
  }
  return n;
}

}  // namespace

void SPISCROL(const std::vector<std::string>& list, int count, int descRow, int descCol, int row,
              int col, int compareLen, int keyLen, int upperCase, int numeric, int allowBlank,
              int& found, float& index, std::string& callerType, std::string& code) {
  const SharedState& s = Shared();
  const std::string program = callerType;
  const ListField field{list, count, keyLen, compareLen};
  std::string description(field.LongestDescription(), ' ');
  auto showDescription = [&] {
    if (descRow <= 0) return;
    Color(s.textColor);
    Locate(descRow, descCol);
    // Padded to the longest description in the list, so a short one wipes what a longer one left
    // on the screen.
    Print(LeftJustify(description, static_cast<std::int16_t>(field.LongestDescription())));
  };
  auto takeElement = [&](int i) {
    code = field.Key(i);
    description = field.Description(i);
    index = static_cast<float>(i);
  };

  std::string key;
  if (count <= 0) {
    // Nothing to look up or step to: the field is only edited.
    SPINPUT(row, col, keyLen, upperCase, numeric, 0, 0, -1, keyLen, key, code);
    code = LeftJustify(code, static_cast<std::int16_t>(compareLen));
    found = 0;
    callerType = key;
    return;
  }

  while (true) {
    SPINPUT(row, col, keyLen, upperCase, numeric, 0, 0, -1, keyLen, key, code);
    code = LeftJustify(code, static_cast<std::int16_t>(compareLen));

    found = 0;
    index = 0.5f;
    for (int i = 1; i <= count; ++i) {
      const std::string k = field.Key(i);
      if (code == k) {
        index = static_cast<float>(i);
        found = -1;
        description = field.Description(i);
        break;
      }
      // Relies on the sort order: the last key below the code sets the position. With keys "10",
      // "20", "30" and code "25" it ends at 2.5, from which F3 goes to element 2 and F4 to element
      // 3.
      if (k < code) index = i + 0.5f;
    }
    const bool blank = code.find_first_not_of(' ') == std::string::npos;

    if (key == s.keyF3) {
      int target;
      if (found) {
        target = std::max(1, static_cast<int>(index) - 1);
      } else if (blank) {
        target = count;
      } else {
        // Between elements, rounding down already gives the previous one, so 1 is subtracted only
        // after an exact hit. Position 0.5 rounds to 0 and is raised to element 1.
        target = std::max(1, ElementBelow(index));
      }
      takeElement(target);
      showDescription();
      continue;
    }
    if (key == s.keyF4) {
      const int target = blank ? 1 : std::min(count, ElementBelow(index) + 1);
      takeElement(target);
      showDescription();
      continue;
    }
    if (!key.empty()) {
      showDescription();
      callerType = key;
      return;
    }

    // Enter.
    if ((blank && allowBlank) || found || code.find('?') != std::string::npos) break;
    if (program == "ARTS") {
      found = 0;
      break;
    }
    // The neighbour sharing more leading characters wins, and the lower one on a tie. For "30"
    // between "12" and "31" the scores are 0 and 1, so "31" is taken; a further Enter is needed to
    // accept it.
    const int low = std::max(1, ElementBelow(index));
    const int high = std::min(count, low + 1);
    const int lowScore = SharedLead(field.Key(low), code, compareLen);
    const int highScore = SharedLead(field.Key(high), code, compareLen);
    takeElement(highScore > lowScore ? high : low);
    showDescription();
    platform::Beep();
    found = 0;
  }
  showDescription();
  callerType = "";
}
