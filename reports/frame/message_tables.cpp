// The tables of a report program's message block.
#include "reports/frame/message_tables.h"

#include "lib/frame/common_functions.h"

// Cuts lines of a message block section into numbers, headings or text fields, with GetListField
// picking each field by its number from 1. The block's lines are read from element 1, and the
// number and field lists keep that base with a filler at [0], while headings start at [0].
std::vector<int> ListNumbers(const MessageBlock& block, std::string_view tag, int count) {
  std::string line = block.Lines(tag, 1)[1];
  std::vector<int> columns(1, 0);
  for (int k = 1; k <= count; ++k)
    columns.push_back(static_cast<int>(Val(GetListField(line, static_cast<std::int16_t>(k)))));
  return columns;
}

std::vector<std::string> PairedHeadings(const MessageBlock& block, int count) {
  std::vector<std::string> head = block.Lines("HEAD", 2 * count);
  std::vector<std::string> headings;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(count); ++k)
    headings.push_back(GetListField(head[2 * k - 1], 1) + GetListField(head[2 * k], 1));
  return headings;
}

std::vector<std::string> ListFields(const MessageBlock& block, std::string_view tag, int lines,
                                    int perLine) {
  std::vector<std::string> text = block.Lines(tag, lines);
  std::vector<std::string> fields(1, "");
  for (std::size_t line = 1; line <= static_cast<std::size_t>(lines); ++line)
    for (int k = 1; k <= perLine; ++k)
      fields.push_back(GetListField(text[line], static_cast<std::int16_t>(k)));
  return fields;
}
