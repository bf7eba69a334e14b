// QVEW's ledger display: the vendor's ledger groups of a date range in the paged grid, the
// total, and the question whether to print the ledger.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "records/ledger_chain.h"
#include "vendor/QVEW/ledger_groups.h"
#include "vendor/QVEW/messages.h"
#include "vendor/QVEW/vendor_inquiry.h"

namespace qvew {
namespace {

constexpr int kDebitColumn = 54;
constexpr int kCreditColumn = 67;

int AmountColumn(double amount) { return amount > 0 ? kDebitColumn : kCreditColumn; }

std::string AmountText(double amount) { return PrintUsing("#,###,###.##", {std::fabs(amount)}); }

// The grid's body row without its frame: blanks of each column's width between the
// column lines, from the column after the grid's left frame.
std::pair<int, std::string> EmptyRow(const std::vector<int>& widths) {
  const std::string& bar = Shared().lineVertical;
  int total = 0;
  std::string row;
  for (std::size_t i = 1; i < widths.size(); ++i) {
    total += widths[i] + 1;
    row += std::string(widths[i], ' ') + (i + 1 < widths.size() ? bar : "");
  }
  // Centres the row as the grid is centred. Widths of 8, 14 and 2 total 27 with their lines, so
  // (78 - 27) / 2 + 1 = 26.5 rounds to the even 26, and one more column passes the frame. The
  // limit of 78 keeps the result at 2 or above.
  return {RoundHalfEven((78 - std::min(total, 78)) / 2.0 + 1) + 1, row};
}

}  // namespace

// Starts from the range already in periodStart_ and periodEnd_ and does not reset it.
// printRequested_ is cleared first, so leaving at a page break counts as not asking for the
// report.
void VendorInquiry::ShowVendorLedger() {
  const SharedState& s = Shared();
  printRequested_ = false;
  StartDisplay(ledgerGrid_);
  Color(s.textColor, s.backgroundColor);
  PrintAt(23, 2, PrintUsing(Message(msg::kLedgerRangeLine),
                            {FormatDisplayDate(periodStart_), FormatDisplayDate(periodEnd_)}));
  LedgerListing listing;
  // Here the fiscal check is on, so a start date in a year that is not set up is refused. An
  // abandoned range leaves the listing empty, with a total of zero.
  if (AskDateRange(39, 52, true)) {
    listing = ListLedgerGroups(records::ChainEntries(records::ReadVendorChain(vendorRecord_)),
                               periodStart_, periodEnd_);
  }
  const auto [emptyCol, emptyRow] = EmptyRow(ledgerGrid_.widths);
  for (const LedgerLine& l : listing.lines) {
    if (!NextLine()) return;
    if (l.groupBalance) {
      Color(s.highlightColor, s.highlightBackColor);
      // The empty row goes first, so that the whole line with its column bars takes the highlight
      // colours; the amount is then printed over it.
      PrintAt(line_, emptyCol, emptyRow);
      PrintAt(line_, AmountColumn(l.amount), AmountText(l.amount));
      continue;
    }
    const records::LedgerEntry& e = l.entry;
    Color(s.textColor, s.backgroundColor);
    PrintAt(line_, 2, FormatDisplayDate(e.entryDate));
    // The type comes from the file and is used as an index, so a value outside the list of names
    // gives a blank instead of reading past it.
    const std::string type = e.entryType >= 1 && e.entryType < static_cast<int>(entryTypeNames_.size())
                                 ? entryTypeNames_[e.entryType]
                                 : "";
    PrintAt(line_, 11, LeftJustify(type, 14));
    PrintAt(line_, 26, LeftJustify(e.division, 2));
    PrintAt(line_, 29, LeftJustify(e.invoiceNumber, 6));
    PrintAt(line_, 39, LeftJustify(e.purchaseOrderNumber, 7));
    PrintAt(line_, 47, LeftJustify(e.referenceNumber, 6));
    PrintAt(line_, AmountColumn(l.amount), AmountText(l.amount));
  }

  Color(s.highlightColor, s.highlightBackColor);
  // Columns 53 and 66 are one to the left of the amount columns, because this picture begins with
  // a blank. The digits still line up with those above.
  PrintAt(22, listing.total > 0 ? 53 : 66, PrintUsing(" #,###,###.## ", {std::fabs(listing.total)}));
  SPSPACE(Message(msg::kEndOfDisplay), 24, s.promptColor);
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(Message(msg::kPrintReport), 24, col, 1, answer, 0);
  printRequested_ = answer == "Y";
}

}  // namespace qvew
