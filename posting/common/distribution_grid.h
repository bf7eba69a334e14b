// The distribution grid that QPST and QMAN share: its lines (a blank one past the filled ones,
// a line stored only while the grid has room) and the editing loop that walks them field by
// field with the keys both grids know (up, down, insert with F1, delete with F2, leave with
// F10). The programs keep their fields, their display and their other keys, and hand them in.
//
//   posting::DistributionGrid grid{.maxLines = 20, .editField = ..., .leaves = ...};
//   posting::EditDistributionGrid(lines_, grid);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/gl_records.h"

namespace posting {

using GridLines = std::vector<records::GlDistributionLine>;

// A line not yet filled in: its account six spaces.
records::GlDistributionLine BlankLine();

// The line, or a blank one past the filled lines.
records::GlDistributionLine LineOrBlank(const GridLines& lines, int line);

// Over a filled line, or as the next one while fewer than maxLines are filled.
void StoreLine(GridLines& lines, int line, const records::GlDistributionLine& value, int maxLines);

// The GST account of the vendor's lines, when it has one.
bool IsGstAccount(const std::string& account, const std::string& gstAccount);

// The lines a distribution starts with: the GST line of a Canadian vendor, when the GST
// account is on file, then the vendor's expense account, when it is; letter is the side both
// post to, expenseDivision the expense line's division.
struct DefaultLines {
  std::string gstAccount, vendorCurrency, gstDescription, expenseAccount, expenseDivision, letter;
};
void AddDefaultLines(GridLines& lines, const DefaultLines& defaults);

// The account, description, division and profit centre of a line, in the grid's columns.
struct LineCodeColumns {
  int account = 0, description = 0, division = 0, profitCenter = 0;
};
void ShowLineCodes(int row, const LineCodeColumns& at, const records::GlDistributionLine& l);

// The amount field of a line once, in the column of the line's side (switch keys D and C).
// True when a D or C was typed: the line's side is switched and the field is to be taken again.
bool SwitchedSide(int row, int debitCol, int creditCol, records::GlDistributionLine& line,
                  std::string& key, std::string& value);

// An amount a line may hold.
bool IsLineAmount(double amount);

struct DistributionGrid {
  int maxLines = 0;
  // Before a line's field is edited: the page the line is on.
  std::function<void(int line)> showLineOf = [](int) {};
  // Edits field 1-5 of the line; key is the key that left it, empty when it was completed
  // (true) or is to be taken again (false).
  std::function<bool(int line, int field, std::string& key)> editField;
  // After each field: the message line cleared.
  std::function<void()> afterField;
  // Past the last line or with F10: true to leave, else line and field to go on at.
  std::function<bool(int& line, int& field)> leaves = [](int&, int&) { return true; };
  // A key the loop does not know: true to leave, else line may move (filled lines are given).
  std::function<bool(const std::string& key, int& line, int filled)> otherKey;
  // After F1 put a blank line in, or F2 took one out.
  std::function<void()> inserted, deleted;
};

// The editing loop over the grid's lines, from the first field of the first line.
void EditDistributionGrid(GridLines& lines, const DistributionGrid& grid);

}  // namespace posting
