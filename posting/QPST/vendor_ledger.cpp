// The vendor's balances on row 7 and the paged display of the vendor's ledger (page-down in
// any field of the entry line).
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "records/ledger_chain.h"
#include "records/ledger_records.h"

namespace qpst {
namespace {

// Works out the vendor's balance from the chain in memory and pages through its entries with a
// subtotal for each group. The display saves the whole screen first and puts it back at the end,
// so it can be called from the middle of a field. Its local functions share the current row:
// nextRow makes room, the caller prints and then moves the row on. A refusal from nextRow travels
// up as quit and ends the display without the closing message.
constexpr int kFirstRow = 11;
constexpr int kLastRow = 20;
constexpr int kDebitColumn = 54;
constexpr int kCreditColumn = 67;

std::vector<records::LedgerEntry> LiveChain(const records::VendorChain& chain) {
  std::vector<records::LedgerEntry> entries;
  // The entries are moved, not copied, so the list ChainEntries returns must not be one that is
  // needed afterwards.
  for (records::ChainedEntry& c : records::ChainEntries(chain)) entries.push_back(std::move(c.entry));
  return entries;
}

// An amount with " Dr" when positive, " Cr" when negative.
std::string WithSide(const std::string& picture, double amount, const std::string& dr,
                     const std::string& cr) {
  return PrintUsing(picture, {std::fabs(amount)}) + (amount > 0 ? dr : amount < 0 ? cr : "   ");
}

// Entries under "CREDIT" are told apart by their reference number, others by invoice number. The
// leading letter keeps the two kinds separate: reference "   100" gives "R   100", invoice "
// 100" gives "I   100".
std::string GroupOf(const records::LedgerEntry& e) {
  return e.invoiceNumber == "CREDIT" ? "R" + e.referenceNumber : "I" + e.invoiceNumber;
}

}  // namespace

void InvoicePostingProgram::ShowVendorBalance() {
  double balance = 0;
  // Each entry and each running total is rounded to cents, so binary fractions cannot build up
  // over a long chain. Entries of -100.00 and 40.00 leave -60.00, shown as 60.00 with the credit
  // suffix.
  for (const auto& e : LiveChain(chain_))
    balance = RoundAmount(balance + RoundAmount(e.entryAmount, 2), 2);
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(7, 2, WithSide(M(msg::kVendorBalance), balance, M(msg::kDebitSuffix),
                         M(msg::kCreditSuffix)));
}

void InvoicePostingProgram::ShowInvoiceBalance() {
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(7, 30, WithSide(M(msg::kInvoiceBalance), t_.invoiceBalance, M(msg::kDebitSuffix),
                          M(msg::kCreditSuffix)));
}

void InvoicePostingProgram::ClearInvoiceBalance() {
  Color(Shared().textColor, Shared().backgroundColor);
  // The picture's own length plus the three places of the side suffix that WithSide appends.
  PrintAt(7, 30, std::string(M(msg::kInvoiceBalance).size() + 3, ' '));
}

void InvoicePostingProgram::ShowLedgerDisplay() {
  const SharedState& s = Shared();
  std::string screen;
  SPGETBKG(1, 1, 25, 80, screen);
  std::vector<int> legendColumns;
  int page = 1;
  auto drawPage = [&] {
    Locate(7, 1);
    SPGDBODY(8, 10, static_cast<int>(ledgerLegend_.size()) - 1, ledgerLegend_,
             static_cast<int>(ledgerHeadings_.size()) - 1, ledgerHeadings_, ledgerWidths_,
             legendColumns);
    Color(s.highlightColor, s.highlightBackColor);
    if (legendColumns.size() > 1) PrintAt(7, legendColumns[1], PrintUsing("###", {page}));
    Color(s.textColor, s.backgroundColor);
  };
  drawPage();

  int row = kFirstRow;
  bool quit = false;
  // The next row to print on; a full page asks for the next one first.
  auto nextRow = [&]() -> bool {
    // Rows 11 to 20 hold ten lines. The question comes only when an eleventh is about to be
    // printed, so nine entries of one group and their subtotal fill a page without it.
    if (row <= kLastRow) return true;
    for (;;) {
      Color(s.textColor, s.backgroundColor);
      PrintAt(24, 1, std::string(79, ' '));
      PrintAt(24, 15, M(msg::kNextPageOrExit));
      Locate(24, 65, true);
      std::string key = platform::WaitKey();
      ShowCursor(false);
      if (key == " ") {
        PrintAt(24, 1, std::string(79, ' '));
        ++page;
        drawPage();
        row = kFirstRow;
        return true;
      }
      if (key == s.keyF10 || key == "\x1b") {
        PrintAt(24, 1, std::string(79, ' '));
        return false;
      }
      platform::Beep();
    }
  };
  auto printAmount = [&](double amount) {
    // The column alone shows the side, as the amount is printed without its sign; zero goes to the
    // debit column.
    PrintAt(row, amount >= 0 ? kDebitColumn : kCreditColumn,
            PrintUsing("#,###,###.##", {std::fabs(amount)}));
  };
  auto printSubtotal = [&](double sum) {
    if (!nextRow()) return false;
    Color(s.textColor, s.backgroundColor);
    // The line runs from column 2 up to the amount: 52 characters before a debit in column 54, 65
    // before a credit in column 67.
    PrintAt(row, 2, Repeat(s.lineHorizontal, (sum >= 0 ? kDebitColumn : kCreditColumn) - 2));
    printAmount(sum);
    ++row;
    return true;
  };

  std::vector<records::LedgerEntry> chain = LiveChain(chain_);
  std::string group, previousInvoice;
  double sum = 0;
  for (std::size_t i = 0; i < chain.size() && !quit; ++i) {
    const records::LedgerEntry& e = chain[i];
    // A subtotal is due when the group changes, which relies on the entries of a group standing
    // together in the chain. An invoice of -500.00 followed by its adjustment of 200.00 closes
    // with 300.00 in the credit column.
    if (i > 0 && GroupOf(e) != group) {
      if (!printSubtotal(sum)) {
        quit = true;
        break;
      }
      sum = 0;
    }
    group = GroupOf(e);
    if (!nextRow()) {
      quit = true;
      break;
    }
    Color(s.textColor, s.backgroundColor);
    PrintAt(row, 2, FormatDisplayDate(e.entryDate));
    // An entry type outside the loaded names prints as blanks; the lower bound also keeps out the
    // unused element 0.
    std::string name = e.entryType >= 1 && e.entryType < static_cast<int>(ledgerTypeNames_.size())
                           ? ledgerTypeNames_[e.entryType]
                           : "";
    PrintAt(row, 11, LeftJustify(name, 14));
    PrintAt(row, 26, LeftJustify(e.division, 2));
    PrintAt(row, 29, LeftJustify(e.profitCenter, 2));
    // Printed only where the invoice number changes. A page turn within an invoice does not repeat
    // them.
    if (i == 0 || e.invoiceNumber != previousInvoice) {
      PrintAt(row, 32, LeftJustify(e.invoiceNumber, 6));
      PrintAt(row, 39, LeftJustify(e.purchaseOrderNumber, 7));
    }
    previousInvoice = e.invoiceNumber;
    PrintAt(row, 47, LeftJustify(e.referenceNumber, 6));
    printAmount(e.entryAmount);
    sum += RoundAmount(e.entryAmount, 2);
    ++row;
  }
  if (!quit) {
    // The loop prints a subtotal only on a change of group, so the last group is closed here; an
    // empty chain has none.
    if (!chain.empty()) quit = !printSubtotal(sum);
    if (!quit) SPSPACE(M(msg::kEndOfDisplay), 24, 0);
  }
  SPPUTBKG(1, 1, screen);
  // Row 23 ends up with the page-down hint whatever it held before, and the normal colours are set
  // for the caller's next output.
  Locate(23, 1);
  Print(CenterText(M(msg::kPressPageDown)));
  Color(s.textColor, s.backgroundColor);
}

}  // namespace qpst
