// The grid and text sections of a message block.
#include "lib/frame/message_sections.h"

#include "lib/frame/common_functions.h"

// Turns the raw lines of a message section into separate texts and numbers. Both readers take
// their line counts from the section's header numbers, fetch the lines in one call and split them
// with GetListField. A missing header number counts as 0 lines, so an absent section leaves just
// the unused element 0 in the results.
void ReadGridSection(const MessageBlock& block, const std::string& tag,
                     std::vector<std::string>& legend, std::vector<std::string>& headings,
                     std::vector<int>& widths) {
  const auto& numbers = block.Section(tag).headerNumbers;
  int legendCount = numbers.size() > 0 ? numbers[0] : 0;
  int columns = numbers.size() > 1 ? numbers[1] : 0;
  auto lines = block.Lines(tag, legendCount + columns);
  legend.assign(1, "");
  headings.assign(1, "");
  widths.assign(1, 0);
  for (int i = 1; i <= legendCount; ++i) legend.push_back(GetListField(lines[i], 1));
  for (int i = 1; i <= columns; ++i) {
    headings.push_back(GetListField(lines[legendCount + i], 1));
    widths.push_back(static_cast<int>(Val(GetListField(lines[legendCount + i], 2))));
  }
}

namespace {

// The number of ";"-separated texts on a line: the separators outside quotes, plus one.
int TextsOnLine(const std::string& line) {
  int count = 1;
  bool quoted = false;
  // Trailing blanks go first, so that a closing ";" is the last character and can be told from one
  // between two texts.
  std::string trimmed = line.substr(0, line.find_last_not_of(' ') + 1);
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    if (trimmed[i] == '"') quoted = !quoted;
    // A ";" at the very end opens no further text: "Jan";"Feb"; counts 2, not 3.
    if (trimmed[i] == ';' && !quoted && i + 1 < trimmed.size()) ++count;
  }
  return count;
}

}  // namespace

std::vector<std::string> SectionTexts(const MessageBlock& block, const std::string& tag) {
  const auto& numbers = block.Section(tag).headerNumbers;
  int lineCount = numbers.empty() ? 0 : numbers[0];
  auto lines = block.Lines(tag, lineCount);
  std::vector<std::string> texts(1);
  for (int i = 1; i <= lineCount; ++i) {
    // A fixed count keeps the numbering even when a line holds fewer texts; without it the line
    // itself decides.
    const int perLine = numbers.size() > 1 ? numbers[1] : TextsOnLine(lines[i]);
    for (int k = 1; k <= perLine; ++k)
      texts.push_back(GetListField(lines[i], static_cast<std::int16_t>(k)));
  }
  return texts;
}
