// The distribution grid of QPST: its default lines, the line display and the total, and the
// editing loop with its keys.
#include <algorithm>
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/distribution_layout.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/common/distribution_grid.h"
#include "records/record_bytes.h"

namespace qpst {
namespace {

// The picture is 13 places wide, as are the blanks that clear an amount column; change them
// together. 1234.5 prints as 1,234.50 with five blanks before it.
const char* kAmountPicture = "##,###,###.##";

void ClearRows(int first, int last) {
  Color(Shared().textColor, Shared().backgroundColor);
  for (int row = first; row <= last; ++row) PrintAt(row, 1, std::string(80, ' '));
}

}  // namespace

int InvoicePostingProgram::LineRow(int line) const { return kFirstLineRow + line % kLinesPerPage; }

// Gives a copy, and a blank line past the end of lines_, so the field editors can work on a line
// that does not exist yet and hand it back through StoreLine.
records::GlDistributionLine InvoicePostingProgram::LineOrBlank(int line) const {
  return posting::LineOrBlank(lines_, line);
}

void InvoicePostingProgram::StoreLine(int line, const records::GlDistributionLine& value) {
  posting::StoreLine(lines_, line, value, kMaxLines);
}

bool InvoicePostingProgram::IsGstAccount(const std::string& account) const {
  return posting::IsGstAccount(account, gstAccount_);
}

void InvoicePostingProgram::AddDefaultLines() {
  posting::AddDefaultLines(lines_, {.gstAccount = gstAccount_,
                                    .vendorCurrency = vendorCurrency_,
                                    .gstDescription = GstDescription(),
                                    .expenseAccount = expenseAccount_,
                                    .expenseDivision = "  ",
                                    .letter = DefaultLetter()});
}

void InvoicePostingProgram::DrawDistributionGrid() {
  const SharedState& s = Shared();
  Locate(7, 1);
  // Element 0 of the legend and heading lists is not counted, hence the size less one.
  SPGDBODY(kGridTopRow, kLinesPerPage, static_cast<int>(gridLegend_.size()) - 1, gridLegend_,
           static_cast<int>(gridHeadings_.size()) - 1, gridHeadings_, gridWidths_,
           gridLegendColumns_);
  Color(s.highlightColor, s.highlightBackColor);
  if (gridLegendColumns_.size() > 1) PrintAt(7, gridLegendColumns_[1], PrintUsing("###", {page_}));
  Color(s.textColor, s.backgroundColor);
}

void InvoicePostingProgram::ShowLine(int line) {
  const SharedState& s = Shared();
  const int row = LineRow(line);
  Color(s.textColor, s.backgroundColor);
  const records::GlDistributionLine l = LineOrBlank(line);
  posting::ShowLineCodes(row, {GridColumn(1), GridColumn(2), GridColumn(3), GridColumn(4)}, l);
  // A line not entered yet shows blank amount columns instead of 0.00.
  if (line >= static_cast<int>(lines_.size())) {
    PrintAt(row, GridColumn(5), std::string(13, ' '));
    PrintAt(row, CreditColumn(), std::string(13, ' '));
    return;
  }
  bool credit = l.debitCredit == "C";
  // The opposite column is blanked on each draw, or an amount whose side was switched would stand
  // in both. Any letter other than "C" counts as debit.
  PrintAt(row, credit ? GridColumn(5) : CreditColumn(), std::string(13, ' '));
  PrintAt(row, credit ? CreditColumn() : GridColumn(5), PrintUsing(kAmountPicture, {l.lineAmount}));
}

void InvoicePostingProgram::ShowPage() {
  const SharedState& s = Shared();
  Color(s.highlightColor, s.highlightBackColor);
  if (gridLegendColumns_.size() > 1) PrintAt(7, gridLegendColumns_[1], PrintUsing("###", {page_}));
  int first = (page_ - 1) * kLinesPerPage;
  for (int line = first; line < first + kLinesPerPage; ++line) ShowLine(line);
}

// Debits count up and credits down: 100.00 D, 5.00 D and 30.00 C give 75.00. Rounding at each step
// keeps binary remainders from building up. Lines without an account do not count.
double InvoicePostingProgram::DistributionTotal() const {
  double total = 0;
  for (const auto& l : lines_) {
    if (records::TrimRight(l.lineAccount).empty()) continue;
    total = RoundAmount(l.debitCredit == "C" ? total - l.lineAmount : total + l.lineAmount, 2);
  }
  return total;
}

void InvoicePostingProgram::ShowTotal() {
  const SharedState& s = Shared();
  double total = DistributionTotal();
  Color(s.textColor, s.backgroundColor);
  // Both columns are cleared first because the total can change sides. A negative total is shown
  // without its sign in the credit column; zero stands in the debit column.
  PrintAt(kTotalRow, GridColumn(5), std::string(13, ' '));
  PrintAt(kTotalRow, CreditColumn(), std::string(13, ' '));
  PrintAt(kTotalRow, total < 0 ? CreditColumn() : GridColumn(5),
          PrintUsing(kAmountPicture, {std::fabs(total)}));
}

bool InvoicePostingProgram::IsPostedLine(const records::GlDistributionLine& l) {
  return !records::TrimRight(l.lineAccount).empty() && l.lineAmount > 0;
}

// Gives the first line, counted from 0, that would post but whose account has no budget slot for
// its division and profit centre, or -1. It asks AccountHasSlot, as the posting does, so both
// judge a line alike.
int InvoicePostingProgram::UnslottedLine() const {
  for (int line = 0; line < static_cast<int>(lines_.size()); ++line) {
    const records::GlDistributionLine& l = lines_[line];
    if (IsPostedLine(l) && !AccountHasSlot(l.lineAccount, l.lineDivision, l.lineProfitCenter))
      return line;
  }
  return -1;
}

// Sets up the callbacks and leaves the loop itself to EditDistributionGrid. They capture this
// frame by reference, so grid must not outlive the call.
void InvoicePostingProgram::EditGrid() {
  const SharedState& s = Shared();
  posting::DistributionGrid grid;
  grid.maxLines = kMaxLines;
  grid.showLineOf = [&](int line) {
    int page = line / kLinesPerPage + 1;
    if (page != page_) {
      page_ = page;
      ShowPage();
    }
  };
  grid.editField = [&](int line, int field, std::string& key) {
    switch (field) {
      case 1: return EditAccount(line, key);
      case 2: return EditDescription(line, key);
      case 3: return EditDivision(line, key);
      case 4: return EditProfitCenter(line, key);
      default: return EditAmount(line, key);
    }
  };
  grid.afterField = [&] {
    // Takes away a hint such as the one EditAmount leaves on row 23 after a switch of side.
    ShowMessageLine(23, 1, "");
    Color(s.textColor, s.backgroundColor);
  };
  // Leaving: a line that posts but lost its division or profit centre (its account changed,
  // or its division, and the line was left with a key) would only be refused by the posting,
  // after the confirmation, with the whole entry; it is taken up again here instead.
  grid.leaves = [&](int& line, int& field) {
    int unslotted = UnslottedLine();
    if (unslotted < 0) return true;
    platform::Beep();
    line = unslotted;
    field = 1;
    return false;
  };
  grid.otherKey = [&](const std::string& key, int& line, int filled) {
    if (key == s.keyPageUp) {
      if (line >= kLinesPerPage) line -= kLinesPerPage;
    } else if (key == s.keyPageDown) {
      if (line < kLinesPerPage) line = std::min(line + kLinesPerPage, filled);
    } else if (key == s.keyHome) {
      line = 0;
    } else if (key == s.keyEnd) {
      // End goes to the top of page 2, not to the last line, and leaves a line already on page 2
      // where it is.
      if (filled >= kLinesPerPage) line = std::max(line, kLinesPerPage);
    }
    return false;
  };
  grid.inserted = [&] { ShowPage(); };
  grid.deleted = [&] {
    ShowPage();
    ShowTotal();
  };
  posting::EditDistributionGrid(lines_, grid);
}

// page_ is set before the grid is drawn, which prints it, and the default lines are added before
// the page and total are shown. kCorrect goes back to editing with the lines kept; any other
// result ends the loop.
void InvoicePostingProgram::RunDistribution() {
  lines_.clear();
  page_ = 1;
  DrawDistributionGrid();
  AddDefaultLines();
  ShowPage();
  ShowTotal();
  for (;;) {
    EditGrid();
    CheckResult check = CheckDistribution();
    if (check == CheckResult::kCorrect) {
      page_ = 1;
      ShowPage();
      continue;
    }
    // The A/P and exchange lines must be built before the confirmation; if that fails, nothing is
    // asked or posted.
    if (check == CheckResult::kPass && BuildApAndExchangeLines()) ConfirmAndPost();
    break;
  }
  // Done whether or not the entry was posted, so no line carries over into the next one. Rows 7-22
  // run from the grid's legend to its total.
  lines_.clear();
  ClearRows(7, 22);
  ShowVendorBalance();
}

}  // namespace qpst
