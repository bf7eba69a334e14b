// QPRE's rows: the build of QPREIV with the proposal, the 12-row grid with its page, the
// editing of cash, discount and debit with the refusals, and the totals of row 6.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "payments/QPRE/messages.h"
#include "payments/QPRE/preparation_program.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "records/record_bytes.h"

namespace qpre {
namespace {

// The grid takes screen rows 10 to 21. Paging, the cursor and the drawing all use these two
// values.
constexpr int kRowsPerPage = 12;
constexpr int kFirstGridRow = 10;

// The grid's fields: 1-based as the DBPM lines number them; the editable ones are 7, 9, 10.
struct FieldPlace {
  int col, width;
  const char* picture;
};
// Column 0 marks a field that is not shown: 5 and 8, besides the unused entry 0. Fields without a
// picture are text, so Amount is meant for 6, 7, 9, 10 and 11.
constexpr FieldPlace kPlaces[] = {{0, 0, ""},      {2, 6, ""},          {9, 6, ""},
                                  {16, 8, ""},     {25, 6, ""},         {0, 9, ""},
                                  {32, 9, "######.##"}, {42, 9, "######.##"}, {0, 9, ""},
                                  {52, 8, "#####.##"},  {61, 8, "#####.##"},  {70, 9, "######.##"}};
constexpr int kCash = 7, kDiscount = 9, kDebit = 10;

std::string Amount(int field, double value) {
  return PrintUsing(kPlaces[field].picture, {value});
}

// Records count from 1, so item 0 goes to record 1.
void WriteRows(const std::vector<payments::SelectionItem>& items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    platform::PutRecord(kFirstWorkFile, static_cast<std::int32_t>(i + 1), items[i].row.Encode());
}

}  // namespace

// The order matters: BuildSelection fills items_, AutoApply sets the amounts and drops rows, and
// only then are the rows written, so that QPREIV matches the grid. The totals AutoApply returns
// are not kept, as ShowTotals works them out from the rows.
void PreparationProgram::BuildRows() {
  const SharedState& s = Shared();
  const std::string& working = M(msg::kWorkingOnVendor);
  ShowMessageLine(24, 1, "");
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 19, working);
  // The message is printed once, and the callback then overwrites just the two 6-character fields
  // in it.
  int vendorCol = 19 + FindBracketOption(working, "*", 1) - 1;
  int invoiceCol = 19 + FindBracketOption(working, "*", 2) - 1;
  items_ = payments::BuildSelection(range_, limits_,
                                    [&](const std::string& vendor, const std::string& invoice) {
                                      PrintAt(24, vendorCol, LeftJustify(vendor, 6));
                                      PrintAt(24, invoiceCol, LeftJustify(invoice, 6));
                                    });
  payments::AutoApply(items_, limits_.dueLimit);
  WriteRows(items_);
  ShowMessageLine(24, 1, "");
}

// Hands out copies in grid order. The ledger record number is cleared in the copies and kept in
// items_.
std::vector<records::PaymentSelectionRow> PreparationProgram::GridRows(bool onlyPaid) const {
  std::vector<records::PaymentSelectionRow> rows;
  for (const payments::SelectionItem& i : items_) {
    const records::PaymentSelectionRow& r = i.row;
    // A row counts as paid when cash, discount and debit together are above zero, so an invoice
    // covered wholly by debit notes is included.
    if (onlyPaid && r.amountToApply + r.discountToTake + r.debitToApply <= 0) continue;
    rows.push_back(r);
    rows.back().ledgerRecord = 0;
  }
  return rows;
}

// Adds up all rows afresh, not just the shown page, so an edit needs no running total to be
// corrected.
void PreparationProgram::ShowTotals() {
  const SharedState& s = Shared();
  payments::SelectionTotals t = payments::TotalsOf(GridRows(false));
  Color(15, s.backgroundColor);
  PrintAt(6, 43, PrintUsing("#######.##", {t.cashRequired}));
  PrintAt(6, 69, PrintUsing("#######.##", {t.unappliedDebit}));
  Color(s.textColor, s.backgroundColor);
}

// An index past the last row blanks the line, which clears what a fuller page left there. The list
// of fields omits the two that have no column.
void PreparationProgram::ShowRow(int index, int screenRow) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  if (index >= static_cast<int>(items_.size())) {
    for (int f : {1, 2, 3, 4, 6, 7, 9, 10, 11})
      PrintAt(screenRow, kPlaces[f].col, std::string(static_cast<std::size_t>(kPlaces[f].width), ' '));
    return;
  }
  const records::PaymentSelectionRow& r = items_[index].row;
  PrintAt(screenRow, kPlaces[1].col, LeftJustify(r.vendorCode, 6));
  PrintAt(screenRow, kPlaces[2].col, LeftJustify(r.invoiceNumber, 6));
  PrintAt(screenRow, kPlaces[3].col, LeftJustify(r.itemDate, 8));
  PrintAt(screenRow, kPlaces[4].col, LeftJustify(r.termsText, 6));
  PrintAt(screenRow, kPlaces[6].col, Amount(6, r.openBalance));
  PrintAt(screenRow, kPlaces[kCash].col, Amount(kCash, r.amountToApply));
  PrintAt(screenRow, kPlaces[kDiscount].col, Amount(kDiscount, r.discountToTake));
  PrintAt(screenRow, kPlaces[kDebit].col, Amount(kDebit, r.debitToApply));
  PrintAt(screenRow, kPlaces[11].col, Amount(11, r.newBalance));
}

void PreparationProgram::ShowPage() {
  // On page 1 the first line shows item 12, as pages count from 0.
  for (int k = 0; k < kRowsPerPage; ++k) ShowRow(page_ * kRowsPerPage + k, kFirstGridRow + k);
}

void PreparationProgram::ClearGridRows() {
  // The items go first, so that ShowPage finds none and blanks all 12 lines.
  items_.clear();
  page_ = cursor_ = 0;
  ShowPage();
}

// Edits one amount of the row under the cursor, the key that ended it in lastKey_ ("" for
// Enter); false after a refusal, the field to be edited again.
bool PreparationProgram::EditAmount(int index, int field) {
  const SharedState& s = Shared();
  records::PaymentSelectionRow& r = items_[index].row;
  // The row's page must be on the screen already: item 14 is edited on screen row 12.
  int row = kFirstGridRow + index % kRowsPerPage;
  double open = r.openBalance;
  // The new amount is written straight into the row through this pointer, so a refusal has to put
  // the former one back.
  double* target = field == kCash ? &r.amountToApply : field == kDiscount ? &r.discountToTake
                                                                           : &r.debitToApply;
  // Shows the discount and the cash that goes with it: 100.00 open with 2.00 available shows 2.00
  // and 98.00.
  if (field == kCash && r.discountAvailable != 0 && !r.IsDebitNote()) {
    ShowMessageLine(24, 1, "");
    PrintAt(24, 19, PrintUsing(M(msg::kDiscountWhenApply),
                               {r.discountAvailable, RoundAmount(open - r.discountAvailable, 2)}));
  }
  std::string start;
  if (field == kDiscount) {
    // Cash that leaves exactly the available discount proposes it: 98.00 of 100.00 proposes 2.00.
    // Any other cash proposes the discount already set, and cash for the whole balance proposes
    // nothing.
    double proposed = r.amountToApply == RoundAmount(open - r.discountAvailable, 2)
                          ? r.discountAvailable
                          : r.discountToTake;
    if (r.amountToApply != open && proposed != 0) start = records::Trim(NumberText(proposed));
  } else if (field == kDebit && !r.IsDebitNote() && r.debitToApply == 0) {
    // An invoice without a debit is offered what is still open: 100.00 with 60.00 cash and no
    // discount proposes 40.00.
    double rest = RoundAmount(open - r.amountToApply - r.discountToTake, 2);
    if (rest != 0) start = records::Trim(NumberText(rest));
  } else if (*target != 0) {
    start = records::Trim(NumberText(*target));
  }
  std::string key, value = start;
  Color(s.inputColor, s.backgroundColor);
  SPINPUT(row, kPlaces[field].col, kPlaces[field].width, 0, 1, 0, 0, -1, kPlaces[field].width,
          key, value);
  Color(s.textColor, s.backgroundColor);
  ShowMessageLine(24, 1, "");
  double before = *target;
  *target = RoundAmount(Val(value), 2);
  // Tests an invoice's cash alone and with its discount; the half cent keeps rounding noise from
  // refusing an exact payment. With 100.00 open, 90.00 cash and 15.00 discount exceed it, while
  // 90.00 cash and 20.00 debit pass here and fail on the balance of -10.00.
  bool exceeds = !r.IsDebitNote() && (r.amountToApply > open + 0.005 ||
                                      r.amountToApply + r.discountToTake > open + 0.005);
  r.newBalance = RoundAmount(open - r.amountToApply - r.discountToTake - r.debitToApply, 2);
  if (exceeds || r.newBalance < 0) {
    *target = before;
    // The balance is worked out again from the restored amounts, so the row is consistent before
    // it is redrawn.
    r.newBalance = RoundAmount(open - r.amountToApply - r.discountToTake - r.debitToApply, 2);
    SPSPACE(M(exceeds ? msg::kExceedBalance : msg::kNegativeBalance), 24, s.promptColor);
    ShowRow(index, row);
    lastKey_ = "";
    return false;
  }
  ShowRow(index, row);
  // Both totals depend on the edited amount, and EditGrid needs the unapplied debit to decide
  // whether to skip a debit field.
  ShowTotals();
  lastKey_ = key;
  return true;
}

// Runs until F10. It needs at least one row, since the row under the cursor is read at once. The
// cursor alone decides the page: the keys move it, and the next pass redraws when it has crossed
// into another page.
void PreparationProgram::EditGrid() {
  const SharedState& s = Shared();
  int count = static_cast<int>(items_.size());
  int field = kCash;
  for (;;) {
    int wantedPage = cursor_ / kRowsPerPage;
    if (wantedPage != page_) {
      page_ = wantedPage;
      ShowPage();
    }
    records::PaymentSelectionRow& r = items_[cursor_].row;
    // A debit note takes no cash or discount; an invoice paid whole with no debit left over
    // skips its debit field.
    if (r.IsDebitNote()) field = kDebit;
    // Both sides are rounded to cents, so that a sum of doubles can equal the balance.
    bool settled = RoundAmount(r.amountToApply + r.discountToTake, 2) == RoundAmount(r.openBalance, 2);
    if (field == kDebit && !r.IsDebitNote() && settled &&
        payments::TotalsOf(GridRows(false)).unappliedDebit == 0) {
      field = kCash;
      cursor_ = std::min(cursor_ + 1, count - 1);
    }
    // After a refusal the cursor and the field are unchanged, so the same amount is asked again.
    if (!EditAmount(cursor_, field)) continue;
    const std::string& key = lastKey_;
    if (key == s.keyF10) return;
    // Enter goes from cash to discount to debit and then to the next row's cash; on the last row
    // it returns to that row's cash.
    if (key.empty()) {
      if (field == kCash) field = kDiscount;
      else if (field == kDiscount) field = kDebit;
      else {
        field = kCash;
        if (cursor_ + 1 < count) ++cursor_;
      }
    } else if (key == s.keyUp) {
      cursor_ = std::max(0, cursor_ - 1);
      field = kCash;
    } else if (key == s.keyDown) {
      cursor_ = std::min(count - 1, cursor_ + 1);
      field = kCash;
    } else if (key == s.keyPageUp) {
      // Moves by a full page of rows but stops at the first row, and keeps the field, unlike the
      // up and down keys.
      cursor_ = std::max(0, cursor_ - kRowsPerPage);
    } else if (key == s.keyPageDown) {
      cursor_ = std::min(count - 1, cursor_ + kRowsPerPage);
    } else if (key == s.keyHome) {
      cursor_ = 0;
    } else if (key == s.keyEnd) {
      // Goes to the first row of the last page, not to the last row: with 30 rows, 29 / 12 * 12
      // gives item 24.
      cursor_ = (count - 1) / kRowsPerPage * kRowsPerPage;
    }
  }
}

}  // namespace qpre
