// Readers of the message-block sections that several programs share in shape: a grid
// section (its legend items, then one line per column with heading and width) and a
// section of texts (lines of one or more texts each, as "* DTTY:" or "* DMTH:").
//
//   std::vector<std::string> legend, headings; std::vector<int> widths;
//   ReadGridSection(frame.Block(), "DBGD", legend, headings, widths);   // from element 1
//   std::vector<std::string> months = SectionTexts(frame.Block(), "DMTH");
#pragma once

#include <string>
#include <vector>

#include "lib/frame/message_block.h"

// The header numbers give the legend count and the column count.
void ReadGridSection(const MessageBlock& block, const std::string& tag,
                     std::vector<std::string>& legend, std::vector<std::string>& headings,
                     std::vector<int>& widths);
// Element 0 unused. The first header number counts the lines; the second, when there is
// one, the texts per line; otherwise every ";"-separated text of a line is taken.
std::vector<std::string> SectionTexts(const MessageBlock& block, const std::string& tag);
