// The tables of a report program's message block: print columns (DTAB), heading lines
// stored as pairs of block lines (HEAD), and lists of fields such as month names (DMTH).
//
//   std::vector<int> columns = ListNumbers(frame.Block(), "DTAB", 10);   // [1]..[10]
//   std::vector<std::string> heads = PairedHeadings(frame.Block(), 2);   // [0], [1]
//   std::vector<std::string> months = ListFields(frame.Block(), "DMTH", 2, 6);  // [1]..[12]
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/frame/message_block.h"

// The first count numbers of the section's line 1 (DTAB: print columns); number k at [k],
// [0] unused.
std::vector<int> ListNumbers(const MessageBlock& block, std::string_view tag, int count);
// count headings of HEAD, heading k (from 0) field 1 of line 2k + 1 followed by field 1 of
// line 2k + 2.
std::vector<std::string> PairedHeadings(const MessageBlock& block, int count);
// The fields of the section's first lines lines, perLine fields each, in order from [1].
std::vector<std::string> ListFields(const MessageBlock& block, std::string_view tag, int lines,
                                    int perLine);
