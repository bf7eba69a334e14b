// The shared distribution grid: its lines and its editing loop.
#include "posting/common/distribution_grid.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/screen/drawing.h"
#include "posting/common/distribution_fields.h"
#include "records/record_bytes.h"

namespace posting {

// Keeps the lines of a distribution and walks the user through them field by field.
// EditDistributionGrid holds the position and handles the common keys, while the callbacks in
// DistributionGrid show and edit the fields and decide about leaving. The position may stand just
// past the stored lines, where LineOrBlank supplies a blank line and StoreLine can append the
// finished one.
records::GlDistributionLine BlankLine() {
  records::GlDistributionLine blank;
  blank.lineAccount = std::string(6, ' ');
  return blank;
}

records::GlDistributionLine LineOrBlank(const GridLines& lines, int line) {
  return line < static_cast<int>(lines.size()) ? lines[line] : BlankLine();
}

void StoreLine(GridLines& lines, int line, const records::GlDistributionLine& value, int maxLines) {
  if (line < static_cast<int>(lines.size())) {
    lines[line] = value;
  } else if (line == static_cast<int>(lines.size()) && line < maxLines) {
    lines.push_back(value);
  }
}

bool IsGstAccount(const std::string& account, const std::string& gstAccount) {
  // A blank GST account matches nothing; without this test a line with a blank account would count
  // as the GST line.
  return !records::TrimRight(gstAccount).empty() &&
         records::TrimRight(account) == records::TrimRight(gstAccount);
}

void AddDefaultLines(GridLines& lines, const DefaultLines& d) {
  const SharedState& s = Shared();
  // Lines are appended to what the list already holds, the GST line ahead of the expense line.
  if (!records::TrimRight(d.gstAccount).empty() && records::TrimRight(d.vendorCurrency) == "C" &&
      ReadGridAccount(d.gstAccount)) {
    records::GlDistributionLine gst;
    gst.lineAccount = LeftJustify(d.gstAccount, 6);
    gst.lineDescription = d.gstDescription;
    gst.lineDivision = LeftJustify(s.currentDivision, 2);
    gst.lineProfitCenter = "  ";
    gst.debitCredit = d.letter;
    lines.push_back(gst);
  }
  if (records::TrimRight(d.expenseAccount).empty()) return;
  if (auto a = ReadGridAccount(d.expenseAccount)) {
    records::GlDistributionLine expense;
    expense.lineAccount = LeftJustify(d.expenseAccount, 6);
    expense.lineDescription = LeftJustify(a->accountName, 30);
    expense.lineDivision = d.expenseDivision;
    expense.lineProfitCenter = "  ";
    expense.debitCredit = d.letter;
    lines.push_back(expense);
  }
}

void ShowLineCodes(int row, const LineCodeColumns& at, const records::GlDistributionLine& l) {
  PrintAt(row, at.account, LeftJustify(l.lineAccount, 6));
  PrintAt(row, at.description, LeftJustify(l.lineDescription, 30));
  PrintAt(row, at.division, LeftJustify(l.lineDivision, 2));
  PrintAt(row, at.profitCenter, LeftJustify(l.lineProfitCenter, 2));
}

bool SwitchedSide(int row, int debitCol, int creditCol, records::GlDistributionLine& line,
                  std::string& key, std::string& value) {
  int col = line.debitCredit == "C" ? creditCol : debitCol;
  SPSWITCH(row, col, 13, 0, 1, 0, 0, -1, 13, "DdCc", key, value);
  // A typed letter stands in value in place of an amount. It is left there, so the caller must not
  // read value as an amount after true.
  std::size_t letter = value.find_first_of("DdCc");
  if (letter == std::string::npos) return false;
  line.debitCredit = value[letter] == 'D' || value[letter] == 'd' ? "D" : "C";
  return true;
}

// Negative amounts are refused because debitCredit carries the side; 9999998.99 passes and 9999999
// does not.
bool IsLineAmount(double amount) { return amount >= 0 && amount < 9999999; }

void EditDistributionGrid(GridLines& lines, const DistributionGrid& grid) {
  const SharedState& s = Shared();
  int line = 0, field = 1;
  for (;;) {
    // Completing field 5 of the last line, or Down on a full grid, brings line to maxLines. When
    // leaves answers false it has to move line back, or editing goes on past the last line.
    if (line >= grid.maxLines && grid.leaves(line, field)) return;
    grid.showLineOf(line);
    std::string key;
    bool done = grid.editField(line, field, key);
    grid.afterField();
    if (key.empty()) {
      if (!done) continue;
      if (++field > 5) {
        field = 1;
        ++line;
      }
      continue;
    }
    // Counted after editField, which may just have stored the line, so Down can already step past
    // it.
    const int filled = static_cast<int>(lines.size());
    // Reset before leaves is called, so that leaves can choose another field to go on at.
    field = 1;
    if (key == s.keyF10) {
      if (grid.leaves(line, field)) return;
      continue;
    }
    if (key == s.keyUp) {
      if (line > 0) --line;
    } else if (key == s.keyDown) {
      if (line < filled) ++line;
    } else if (key == s.keyF1) {
      // The position stays put, so it now stands on the new blank line. After F2 it stands on the
      // line that moved up.
      if (filled < grid.maxLines && line < filled) {
        lines.insert(lines.begin() + line, BlankLine());
        grid.inserted();
      }
    } else if (key == s.keyF2) {
      if (line < filled) {
        lines.erase(lines.begin() + line);
        grid.deleted();
      }
    } else if (grid.otherKey(key, line, filled)) {
      return;
    }
  }
}

}  // namespace posting
