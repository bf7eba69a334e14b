// The grid of QPAY: the vendor's items applied automatically or brought in by number, six
// rows a page over overlapping pages, the cells invoice, cash, discount and debit with their
// checks, the keys, and leaving the grid with the rows saved to QPAYIV.
#include <algorithm>
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "payments/QPAY/messages.h"
#include "payments/QPAY/payment_entry_program.h"
#include "payments/QPAY/screen_modules.h"
#include "payments/posting/payment_modules.h"
#include "records/record_bytes.h"

namespace qpay {
namespace {

constexpr int kFirstBodyRow = 10, kRowsPerPage = 6, kMaxPages = 36;

double R2(double x) { return RoundAmount(x, 2); }

// The first grid row of page p (0-based): pages overlap by one row.
int FirstRowOf(int page) { return 5 * (page - 1); }

// Takes the picture from its right end, so width 10 gives "#######.##". The width must not exceed
// the 13 characters of the full picture, or substr gets an impossible start.
std::string Picture(int width) {
  std::string p = "##########.##";
  return p.substr(p.size() - static_cast<std::size_t>(width));
}

}  // namespace

void PaymentEntryProgram::ShowGridRow(int row) {
  const SharedState& s = Shared();
  // The row must lie on the current page: row 7 on page 2, which starts with row 5, goes to screen
  // row 12.
  int screenRow = kFirstBodyRow + row - FirstRowOf(page_);
  // A row past the end of the grid is drawn as an empty one, which wipes what stood there.
  EntryRow r = row < static_cast<int>(grid_.size()) ? grid_[row] : EntryRow{};
  Color(s.textColor, s.backgroundColor);
  // Indexed by column number; the leading zeros fill the places of the text columns and of the
  // unused element 0.
  const double amounts[] = {0, 0, 0, 0, r.originalAmount, r.openBalance, r.amountToApply,
                            r.discountAvailable, r.discountToTake, r.debitToApply, r.newBalance};
  for (int k = 1; k <= 10; ++k) {
    // Column 0 marks a grid column that is not shown.
    if (Column(k) == 0) continue;
    std::string cell;
    if (k == 1) cell = r.invoiceNumber;
    if (k == 2) cell = r.itemDate;
    if (k == 3) cell = r.termsText;
    if (k >= 4 && records::TrimRight(r.invoiceNumber) != "" && amounts[k] != 0)
      cell = PrintUsing(Picture(Width(k)), {amounts[k]});
    PrintAt(screenRow, Column(k), LeftJustify(cell, static_cast<std::int16_t>(Width(k))));
  }
}

void PaymentEntryProgram::ShowGridPage() {
  for (int row = FirstRowOf(page_); row < FirstRowOf(page_) + kRowsPerPage; ++row)
    ShowGridRow(row);
}

// Recomputes h_.paymentAmount and debitPool_ from the grid as well as showing them. EditGridRow
// checks against debitPool_, so this has to run after a change to the rows' amounts.
void PaymentEntryProgram::ShowTotals() {
  const SharedState& s = Shared();
  RowTotals(grid_, h_.transactionType == "C", h_.paymentAmount, debitPool_);
  Color(s.textColor, s.backgroundColor);
  PrintAt(4, 66, PrintUsing("#######.##", {h_.paymentAmount}));
  Color(15, s.backgroundColor);
  PrintAt(6, 69, PrintUsing("#######.##", {debitPool_}));
  Color(s.textColor, s.backgroundColor);
}

void PaymentEntryProgram::RunGrid() {
  grid_.clear();
  page_ = 1;
  if (h_.applyMethod == "P" || h_.applyMethod == "D") {
    // The function works on a copy, so workRows_ stays as built and items can still be looked up
    // in it.
    AppliedRows a = ApplyAutomatically(workRows_, h_.applyMethod[0], h_.transactionDate);
    grid_ = a.rows;
  }
  ShowGridPage();
  ShowTotals();
  const SharedState& s = Shared();
  int row = 0;
  for (;;) {
    // Moving on from the last row of page 36, the 180th, leaves the grid.
    if (row >= kMaxGridRows) {
      if (LeaveGrid()) return;
      row = 0;
      page_ = 1;
      ShowGridPage();
    }
    if (row > FirstRowOf(page_) + kRowsPerPage - 1) {
      // Row 6 on page 1 leads to page 2, rows 5 to 10, where it is the second line.
      page_ = std::min(page_ + 1, kMaxPages);
      ShowGridPage();
    } else if (page_ > 1 && row < FirstRowOf(page_) + 1 && row != FirstRowOf(page_ - 1) + 5) {
      // FirstRowOf(page_ - 1) + 5 equals FirstRowOf(page_), so the page's own first row is left to
      // the next branch and this one takes rows above the page: row 7 gives 7 / 5 + 1 = 2.
      page_ = std::max(1, row / 5 + 1);
      ShowGridPage();
    } else if (page_ > 1 && row == FirstRowOf(page_)) {
      // The first row of a later page is also the last of the page before, and is edited there, so
      // that rows above it stay in view.
      --page_;
      ShowGridPage();
    }
    std::string key;
    if (EditGridRow(row, key)) {
      ShowTotals();
      ++row;
      continue;
    }
    const int count = static_cast<int>(grid_.size());
    if (key == s.keyF10) {
      if (LeaveGrid()) return;
      row = 0;
      page_ = 1;
      ShowGridPage();
    } else if (key == s.keyUp) {
      if (row > 0) --row;
    } else if (key == s.keyDown) {
      // Goes as far as the first free row behind the last one, where a new item can be brought in.
      if (row < count) ++row;
    } else if (key == s.keyPageUp) {
      if (page_ > 1) {
        page_--;
        // On a later page the cursor starts on the second line, since the first would turn the
        // page back at the top of the loop.
        row = FirstRowOf(page_) + (page_ > 1 ? 1 : 0);
        ShowGridPage();
      }
    } else if (key == s.keyPageDown) {
      // Only to a page that holds a row: page p starts with row 5(p - 1) + 1.
      if (page_ < std::max(1, (count - 1) / 5 + 1) && page_ < kMaxPages) {
        page_++;
        row = FirstRowOf(page_) + 1;
        ShowGridPage();
      }
    } else if (key == s.keyHome) {
      page_ = 1;
      row = 0;
      ShowGridPage();
    } else if (key == s.keyEnd) {
      page_ = std::clamp(count / kRowsPerPage + 1, 1, kMaxPages);
      row = std::max(FirstRowOf(page_), count - 1);
      ShowGridPage();
    } else if (key == s.keyF1) {
      // The grid holds 180 rows; a row is inserted only where one is held.
      if (count < kMaxGridRows && row < count) {
        // An empty row changes no total, so the totals are not shown again here as they are after
        // a deletion.
        grid_.insert(grid_.begin() + row, EntryRow{});
        ShowGridPage();
      }
    } else if (key == s.keyF2) {
      if (row < count) {
        grid_.erase(grid_.begin() + row);
        ShowGridPage();
        ShowTotals();
      }
    } else if (key == s.keyF3) {
      if (boxPage_ > 1) {
        --boxPage_;
        ShowLowerBox();
      }
    } else if (key == s.keyF4) {
      if (boxPage_ < static_cast<int>(workRows_.size()) / 12 + 1) {
        ++boxPage_;
        ShowLowerBox();
      }
    }
  }
}

// Edits a copy of the row and stores it once all checks have passed. A refused value starts again
// at the invoice cell with the item kept; a key ending the invoice cell returns false and leaves
// the grid as it was.
bool PaymentEntryProgram::EditGridRow(int row, std::string& key) {
  const SharedState& s = Shared();
  const int screenRow = kFirstBodyRow + row - FirstRowOf(page_);
  // Row 181 and beyond: the grid holds 180 rows.
  if (row >= kMaxGridRows) {
    key = s.keyF10;
    return false;
  }
  const bool reversal = h_.transactionType == "C";
  // Turns the effect on an invoice: a payment lowers its balance, a check reversal raises it.
  const double sign = reversal ? -1 : 1;
  EntryRow r = row < static_cast<int>(grid_.size()) ? grid_[row] : EntryRow{};
  // The pool is already reduced by what an invoice row took earlier, so that amount is added back
  // for the check. With 20 in the pool and 30 held by the row, up to 50 may be entered.
  const double debitBefore = r.debitToApply;
  // Stays true after a refusal, so the suggested amounts are worked out again on the next round.
  bool brought = false;
  auto refuse = [&](int message) {
    platform::Beep();
    SPSPACE(M(message), 24, 0);
  };
  auto edit = [&](int k, double start, bool show, double& value) {
    std::string text = show && start != 0 ? records::Trim(NumberText(start)) : "";
    // The key that ends an amount cell is dropped; the invoice cell alone passes its key on to
    // RunGrid.
    std::string cellKey;
    SPINPUT(screenRow, Column(k), Width(k), 0, 1, 0, 0, 0, Width(k), cellKey, text);
    value = R2(Val(text));
  };
  for (;;) {
    // The invoice cell.
    ShowMessageLine(24, 1, "");
    Locate(24, 1);
    Print(CenterText(M(workRows_.size() > 12 ? msg::kEnterDebitOrView : msg::kEnterDebit)));
    // Notes share one marker as invoice number, so the word DEBIT is shown for them and their own
    // number is asked separately.
    std::string value = records::Trim(r.IsDebitNote() ? "DEBIT" : r.invoiceNumber);
    SPINPUT(screenRow, Column(1), 6, 1, 0, 0, 0, -1, 6, key, value);
    ShowMessageLine(24, 1, "");
    if (!key.empty()) return false;
    if (records::Trim(value).empty()) continue;
    int found = -1;
    if (records::Trim(value) == "DEBIT") {
      Color(s.textColor, s.backgroundColor);
      PrintAt(24, 28, M(msg::kDebitNoteNumber));
      std::string noteKey, note = r.IsDebitNote() ? records::Trim(r.NoteNumber()) : "";
      SPINPUT(24, 47, 6, 1, 0, 0, 0, 0, 6, noteKey, note);
      ShowMessageLine(24, 1, "");
      // Numbers are compared right-justified in six positions, as the rows hold them: "12" becomes
      // four blanks and 12.
      std::string number = RightJustify(records::Trim(note), 6);
      for (std::size_t i = 0; i < workRows_.size() && !records::Trim(note).empty(); ++i)
        if (workRows_[i].IsDebitNote() && workRows_[i].NoteNumber() == number) found = static_cast<int>(i);
    } else {
      std::string number = RightJustify(records::Trim(value), 6);
      for (std::size_t i = 0; i < workRows_.size(); ++i)
        if (!workRows_[i].IsDebitNote() && workRows_[i].invoiceNumber == number) {
          found = static_cast<int>(i);
          break;
        }
    }
    if (found < 0) {
      refuse(msg::kNotFound);
      continue;
    }
    const EntryRow& item = workRows_[found];
    // The terms text is compared too, because it carries the number that tells one note from
    // another.
    auto same = [&](const EntryRow& a) {
      return a.invoiceNumber == item.invoiceNumber && a.termsText == item.termsText;
    };
    // Entering the item the row already holds keeps its amounts; another one is brought in fresh,
    // provided no other row has it.
    if (!same(r)) {
      bool elsewhere = false;
      for (std::size_t i = 0; i < grid_.size(); ++i)
        if (static_cast<int>(i) != row && same(grid_[i])) elsewhere = true;
      if (elsewhere) {
        refuse(msg::kApplied);
        continue;
      }
      r = item;
      // workRows_ holds note balances as negative; with method "S" they are turned here, -50 to
      // 50, so that debit can be subtracted from them.
      if (r.IsDebitNote() && h_.applyMethod == "S") {
        r.openBalance = -r.openBalance;
        r.newBalance = -r.newBalance;
      }
      r.amountToApply = r.debitToApply = 0;
      brought = true;
    }
    // Cash.
    double cash = r.amountToApply;
    if (!r.IsDebitNote() || (reversal && r.IsDeposit())) {
      double start = cash;
      if (brought && !r.IsDebitNote()) {
        // Suggests the balance less discount and free debit: 100 open, 2 discount and 50 in the
        // pool give 48, and a pool of 98 or more gives 0.
        start = R2(r.openBalance - r.discountAvailable);
        if (debitPool_ > 0) start = start >= debitPool_ ? R2(start - debitPool_) : 0;
      }
      edit(6, start, true, cash);
      // A reversal gives cash back, so the open balance does not limit it.
      if (!r.IsDebitNote() && !reversal && cash > r.openBalance) {
        refuse(msg::kExceedBalance);
        continue;
      }
    }
    // Discount.
    double discount = 0;
    // Cash for the whole balance leaves no room for a discount; the cell is passed over and the
    // discount becomes 0.
    if (!r.IsDebitNote() && cash != r.openBalance) {
      // Cash of exactly 98 on 100 with 2 available suggests the full discount; with other amounts
      // the row's own discount is offered.
      double start = cash == R2(r.openBalance - r.discountAvailable) ? r.discountAvailable
                                                                     : r.discountToTake;
      edit(8, start, true, discount);
      double limit = reversal ? r.originalAmount : r.openBalance;
      if (discount != 0 && R2(discount + cash) > limit) {
        refuse(msg::kExceedBalance);
        continue;
      }
    }
    // Debit.
    double debit = 0;
    // The debit cell is skipped, leaving debit 0, in a reversal, when cash and discount settle the
    // balance, and for an invoice when no debit is free.
    bool passDebit = reversal || R2(cash + discount) == r.openBalance ||
                     (!r.IsDebitNote() && R2(debitPool_ + debitBefore) <= 0);
    if (!passDebit) {
      double start = r.debitToApply;
      // A note just brought in offers its whole balance, an invoice the smaller of the pool and
      // what is still open.
      if (brought) start = r.IsDebitNote() ? r.openBalance
                                           : std::min(debitPool_, R2(r.openBalance - cash - discount));
      edit(9, start, true, debit);
      if (!r.IsDebitNote() && debit > R2(debitPool_ + debitBefore)) {
        refuse(msg::kNotEnoughDebit);
        continue;
      }
    }
    r.amountToApply = cash;
    r.discountToTake = discount;
    r.debitToApply = debit;
    // In a reversal sign is -1: an invoice at 0 with cash 98 and discount 2 goes back to 100,
    // while a note's balance falls by the cash.
    r.newBalance = r.IsDebitNote() && reversal ? R2(r.openBalance + sign * cash)
                                               : R2(r.openBalance - sign * (cash + discount + debit));
    if (r.newBalance < 0) {
      refuse(msg::kNegativeBalance);
      continue;
    }
    break;
  }
  if (row < static_cast<int>(grid_.size())) {
    grid_[row] = r;
  } else {
    // Fills up with empty rows should the row lie beyond the end; for the first free row this
    // changes nothing.
    grid_.resize(static_cast<std::size_t>(row), EntryRow{});
    grid_.push_back(r);
  }
  ShowGridRow(row);
  return true;
}

// Returns false to keep the user in the grid while debit taken from notes and debit applied to
// invoices differ. Otherwise saves the rows, asks the closing questions, clears the grid and
// posts.
bool PaymentEntryProgram::LeaveGrid() {
  const SharedState& s = Shared();
  ShowTotals();
  overdueInterest_ = 0;
  if (R2(debitPool_) != 0) {
    platform::Beep();
    SPSPACE(M(msg::kUnappliedDebit), 24, 0);
    page_ = 1;
    ShowGridPage();
    return false;
  }
  std::vector<EntryRow> saved;
  // The rows are copied, so setting rowKind does not touch the grid. Blank rows and rows with
  // nothing applied are left out.
  for (EntryRow r : grid_) {
    if (records::TrimRight(r.invoiceNumber).empty()) continue;
    if (r.amountToApply + r.discountToTake + r.debitToApply <= 0) continue;
    // Replaces the being-built mark that NewRow gave the row.
    r.rowKind = 0;
    saved.push_back(r);
  }
  // Records are numbered from 1 without gaps, whatever rows were left out.
  for (std::size_t i = 0; i < saved.size(); ++i)
    platform::PutRecord(kFirstWorkFile, static_cast<std::int32_t>(i + 1), saved[i].Encode());
  // The sums are made again from the saved rows, with the discount and deposit parts that
  // RowTotals does not give.
  h_.paymentAmount = discountTotal_ = depositApplied_ = reversedDeposit_ = 0;
  bool somethingToPost = false;
  for (const EntryRow& r : saved) {
    h_.paymentAmount = R2(h_.paymentAmount + r.amountToApply);
    discountTotal_ = R2(discountTotal_ + r.discountToTake);
    if (r.IsDeposit()) depositApplied_ = R2(depositApplied_ + r.debitToApply);
    if (r.IsDebitNote() && h_.transactionType == "C")
      reversedDeposit_ = R2(reversedDeposit_ + r.amountToApply);
    if (R2(r.amountToApply + r.discountToTake + r.debitToApply) > 0) somethingToPost = true;
  }
  if (somethingToPost) {
    std::string text;
    // Asked only when cash is paid; otherwise the interest stays at the 0 set above.
    if (R2(h_.paymentAmount) != 0) SPQPAY02(M(msg::kOverdueInterest), text, overdueInterest_);
    if (h_.transactionType == "P") printedByComputer_ = AskPrintedByComputer();
  }
  // Kept in the member before the grid is emptied, so the rows outlast it.
  savedRows_ = saved;
  grid_.clear();
  page_ = 1;
  // With no rows left, this paints the six lines of the page blank.
  ShowGridPage();
  Color(s.textColor, s.backgroundColor);
  PrintAt(6, 10, std::string(14, ' '));
  PrintAt(6, 43, std::string(10, ' '));
  PrintAt(6, 69, std::string(10, ' '));
  Color(s.frameColor, s.backgroundColor);
  for (int r = 19; r <= 22; ++r) PrintAt(r, 1, gridLine2_);
  Color(s.textColor, s.backgroundColor);
  // With nothing to post the grid is still left, and the caller gets true.
  if (somethingToPost) Post();
  return true;
}

}  // namespace qpay
