// The printing of one check: body, detail stub and summary stub in the order of their lines,
// the stub continued on further forms with VOID in their check part, and the form padded.
#include "checks/printing/check_layout.h"

#include "checks/printing/check_date.h"
#include "checks/printing/check_sorts.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/print/report_channel.h"
#include "records/record_bytes.h"

namespace {

// Prints a check by moving only forward over the form. MakeCheckLayout sorts the form's items once
// into printing order and finds out whether the stubs lie above the check body; PrintOneCheck then
// makes a fresh CheckPrinter for each check. Body and stubs share currentLine_, the count of line
// ends on the form, and each detail line goes through MakeRoom, which starts the stub and
// continues it on another form when it is full. Detail lines also add up the totals that the
// summary stub uses. PadForm ends the form so that the next one starts at its top.
constexpr std::string_view kStubAmountPicture = "###,###.##";
constexpr std::string_view kTotalPicture = "#,###,###.##";
constexpr std::string_view kCheckAmountPicture = "$$,###,###.##";
constexpr int kWordsItem = 15;
constexpr int kVoidColumn = 20;
constexpr int kNoLayoutModel = 7;  // prints the words without print modes
constexpr const char* kVoidBlock[6] = {
    "VV       VV    OOOOOOOOO    IIIIIIII    DDDDDDD",
    " VV     VV     OO     OO       II       DD    DD",
    "  VV   VV      OO     OO       II       DD     DD",
    "  VV   VV      OO     OO       II       DD     DD",
    "   VV VV       OO     OO       II       DD    DD",
    "    VVV        OOOOOOOOO    IIIIIIII    DDDDDDD",
};

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
double R(double x) { return RoundAmount(x, 2); }

std::string DateText(const std::string& date) {
  std::string text;
  SPSRPDAT(date, text);
  return text;
}

// Zero becomes an empty text, so At leaves the column blank.
std::string StubAmount(double x) { return x != 0 ? PrintUsing(kStubAmountPicture, {x}) : ""; }

// (column, item) texts of items 1 to count + 1, sorted by column over the first count.
std::vector<ItemPlace> SortedColumns(const std::int16_t* columns, int items) {
  std::vector<std::string> list;
  for (int k = 1; k <= items; ++k) list.push_back(Int16Text({columns[k - 1], k}));
  SPSTHEA2(static_cast<std::int16_t>(items - 1), list);
  std::vector<ItemPlace> places;
  for (const std::string& t : list) places.push_back({0, records::GetInt16(t, 1), records::GetInt16(t, 3)});
  return places;
}

// What one stub line shows; the invoice's values are kept from entry to entry.
struct StubValues {
  std::string shown, purchaseOrder, date, comment;
  double invoice = 0, applied = 0, discount = 0, debit = 0, paid = 0;
};

// One debit, summed over the ledger entries that share its key of reference number and entry date,
// and printed after the other entries.
struct DebitAppliedRow {
  std::string key, description;
  double amount = 0;
};

class CheckPrinter {
 public:
  CheckPrinter(const CheckLayout& layout, const CheckTexts& texts, const CheckToPrint& check)
      : l_(layout), form_(layout.form.form), t_(texts), c_(check) {}

  CheckPrintResult Print() {
    // Spelled before any output, so that an amount without words leaves the form untouched.
    if (!SpellAmount(c_.checkAmount, t_.words, words_[0], words_[1]))
      return CheckPrintResult::kAmountTooLarge;
    if (l_.stubsAbove) {
      Stubs();
      Body();
    } else {
      Body();
      Stubs();
    }
    PadForm();
    return CheckPrintResult::kPrinted;
  }

 private:
  void EndLine() {
    ReportPrintLine();
    ++currentLine_;
  }
  // For lines of the detail stub: stubLine_ must move together with currentLine_, or MakeRoom
  // would misjudge the room left.
  void EndStubLine() {
    EndLine();
    ++stubLine_;
  }
  // Line ends up to the line before line: the output then stands on line.
  void AdvanceTo(int line) {
    while (currentLine_ < line - 1) EndLine();
  }
  void PadForm() {
    while (currentLine_ < form_.summary.physicalLines) EndLine();
  }
  // An item at its column; an item with nothing to print sends nothing.
  bool At(int column, std::string_view text) {
    // The result tells the caller whether the line holds anything and so has to be ended.
    if (text.empty()) return false;
    MoveToColumn(column);
    ReportTab(column);
    ReportPrint(text);
    return true;
  }

  void Stubs() {
    const int first = form_.detail.firstDetailLine;
    // The part that starts higher on the form must print first, since the paper cannot go back.
    if (first < l_.form.descriptionLine || first < form_.summary.summaryDetailLine) {
      DetailStub();
      SummaryStub();
    } else {
      SummaryStub();
      DetailStub();
    }
  }

  // The check body.
  void Body() {
    AdvanceTo(l_.firstHeaderLine);
    for (const ItemPlace& p : l_.header) {
      // Items without a line or column are not placed on this form.
      if (p.line <= 0 || p.column <= 0) continue;
      AdvanceTo(p.line);
      // The words are handled apart because they can take two lines.
      if (p.item != kWordsItem) {
        At(p.column, HeaderText(p.item));
        continue;
      }
      MoveToColumn(p.column);
      ReportTab(p.column);
      PrintWords(words_[0]);
      if (words_[1].empty()) continue;
      EndLine();
      MoveToColumn(p.column);
      ReportTab(p.column);
      PrintWords(words_[1]);
    }
  }

  std::string HeaderText(int item) const {
    const records::VendorRecord& v = c_.vendor;
    // A cash vendor's name comes from the bank line's description, and the address items stay
    // empty.
    const bool cash = c_.IsCashVendor();
    switch (item) {
      case 1: return c_.vendorCode;
      case 2: return records::TrimRight(cash ? c_.bankLine.lineDescription : v.vendorName);
      case 3: return cash ? "" : records::TrimRight(v.addressLine1);
      case 4: return cash ? "" : records::TrimRight(v.addressLine2);
      case 5: return cash ? "" : records::TrimRight(v.addressLine3);
      case 6: return cash ? "" : records::TrimRight(v.postalCode);
      case 7: case 8: case 9: case 10: case 11:  // the company's address is not on file
        return records::TrimRight(Shared().companyName);
      case 12: return records::TrimRight(c_.bankLine.checkNumber);
      case 13: return DateText(c_.checkDate);
      case 14: return PrintUsing(kCheckAmountPicture, {c_.checkAmount});
      // Items 16 to 19 are the four blank stock lines, elements 0 to 3.
      case 16: case 17: case 18: case 19: return form_.blankStock.blankStockLines[item - 16];
      default: return "";
    }
  }

  void PrintWords(const std::string& line) {
    const SharedState& s = Shared();
    // With no condensed expanded mode to switch on, or on this model, the words go out plain.
    if (s.condensedExpandedOn.empty() || s.printerModel == kNoLayoutModel) {
      ReportPrint(line);
      return;
    }
    // The 12 cpi pitch is switched off before the other modes and on again after them, so the rest
    // of the form keeps its pitch.
    if (l_.form.twelveCpi) ReportControl(s.twelveCpiOff);
    ReportControl(s.condensedOn + s.condensedExpandedOn);
    ReportPrint(line);
    ReportControl(s.condensedExpandedOff + s.condensedOff);
    if (l_.form.twelveCpi) ReportControl(s.twelveCpiOn);
  }

  // The detail stub.
  void DetailStub() {
    // A cash vendor has no ledger entries to list: one line is built from the bank line itself.
    if (c_.IsCashVendor()) {
      const records::GlBatchRecord& b = c_.bankLine;
      StubValues v;
      v.shown = b.invoiceNumber;
      v.date = b.entryDate;
      // The purchase order is characters 141 to 147 of the raw record; a shorter record gives
      // none.
      v.purchaseOrder = b.raw.size() >= 147 ? b.raw.substr(140, 7) : "";
      v.invoice = -b.lineAmount;
      PrintStubLine(v, 0);
      Separate();
    }
    for (std::size_t i = 0; !c_.IsCashVendor() && i < c_.stubEntries.size(); ++i) {
      StubEntry(i);
      Separate();
    }
    // Printed after the entries because any of them may still add to a row. A debit of 20 shows 20
    // in the debit column and -20 in the paid column; rows that sum to zero are left out.
    for (const DebitAppliedRow& row : debitsApplied_) {
      if (row.amount == 0) continue;
      const std::string reference = row.key.substr(0, 6);
      const std::string description = Blank(row.description) && !Blank(reference)
                                          ? t_.Mess(52) + reference : row.description;
      MakeRoom();
      if (Columns({{1, reference}, {5, description}, {8, StubAmount(row.amount)},
                   {9, StubAmount(-row.amount)}}))
        EndStubLine();
      MakeRoom();
    }
    // What the printed entries do not account for gets a row of its own: a check of 500 with 480
    // paid shows 20. Cash vendors are left out because their line adds nothing to totalPaid_.
    const double difference = R(c_.checkAmount - totalPaid_);
    if (difference != 0 && !c_.IsCashVendor()) {
      MakeRoom();
      const std::string d = StubAmount(difference);
      Columns({{1, t_.Mess(51)}, {5, t_.Mess(34)}, {4, d}, {6, d}, {9, d}});
      EndStubLine();
      MakeRoom();
    }
    if (!Blank(form_.message.messageText)) {
      MakeRoom();
      EndStubLine();
      // This call ends the line itself, so both counters are advanced by hand.
      ReportPrintLine(records::TrimRight(form_.message.messageText));
      ++currentLine_;
      ++stubLine_;
      MakeRoom();
    }
  }

  // Characters 15 and 16 of a stub entry hold the key of its ledger entry. An unknown key gives a
  // static empty entry, so the returned reference stays valid.
  const records::LedgerEntry& EntryOf(std::size_t i) const {
    static const records::LedgerEntry none;
    auto found = c_.ledgerEntries.find(records::GetInt16(c_.stubEntries[i], 15));
    return found != c_.ledgerEntries.end() ? found->second : none;
  }

  // An "01" entry only stores the invoice's values in kept_; a later payment prints them. An "01"
  // of -100 followed by an "02" of 98 with a discount of 2 gives one line: invoice 100, applied
  // 100, discount 2, paid 98. A "07" brings its own values.
  void StubEntry(std::size_t i) {
    const records::LedgerEntry& e = EntryOf(i);
    const std::string type = c_.stubEntries[i].substr(6, 2);
    StubValues& k = kept_;
    k.shown = type == "01" || type == "02" ? e.invoiceNumber : e.referenceNumber;
    if (type == "01") {
      k.purchaseOrder = records::TrimRight(e.purchaseOrderNumber);
      k.date = e.entryDate;
      k.invoice = R(-e.entryAmount);
      k.comment = records::TrimRight(e.entryDescription);
    } else if (type == "07") {
      k.invoice = R(e.entryAmount);
      k.comment = e.entryDescription;
      k.date = e.entryDate;
    }
    const bool paying = type == "02" || type == "07";
    // These four are set anew for every entry, unlike the invoice values above, so nothing of one
    // payment carries over to the next.
    k.discount = type == "02" ? R(e.discountTaken) : 0;
    k.paid = paying ? R(e.entryAmount) : 0;
    k.applied = paying ? R(k.paid + k.discount) : 0;
    k.debit = type != "01" && !paying ? R(e.entryAmount) : 0;

    if (IsDebitApplied(e)) {
      AddDebitApplied(e);
      return;
    }
    // Of the remaining entries, only those dated like the check are printed, and discount entries
    // are passed over.
    if (type == "01" || e.entryDescription.starts_with("DISCOUNT TAKEN") || e.entryDate != c_.checkDate)
      return;
    // Adds back the debits that get rows of their own further down. With 98 paid and a later debit
    // of 20 the column shows 118, and the debit's -20 brings it down to 98 again. totalPaid_ takes
    // only the 98.
    double paidColumn = k.paid;
    for (std::size_t j = i + 1; j < c_.stubEntries.size(); ++j) {
      const records::LedgerEntry& later = EntryOf(j);
      if (c_.stubEntries[j].substr(6, 2) == "03" && IsDebitApplied(later) &&
          later.invoiceNumber == k.shown)
        paidColumn += R(later.entryAmount);
    }
    PrintStubLine(k, paidColumn);
  }

  // Adds to the row with the same key or opens a new one; the first entry's description stands for
  // the whole row.
  void AddDebitApplied(const records::LedgerEntry& e) {
    const std::string key = e.referenceNumber + e.entryDate;
    for (DebitAppliedRow& row : debitsApplied_)
      if (row.key == key) {
        row.amount += R(e.entryAmount);
        return;
      }
    debitsApplied_.push_back({key, e.entryDescription, R(e.entryAmount)});
  }

  // line is a copy: the kept values change as the line prints.
  void PrintStubLine(StubValues line, double paidColumn) {
    MakeRoom();
    // Rounded at each step so that binary remainders do not build up; the difference row depends
    // on an exact comparison with zero.
    totalInvoiced_ = R(totalInvoiced_ + R(line.invoice));
    totalApplied_ = R(totalApplied_ + R(line.applied));
    totalDiscount_ = R(totalDiscount_ + R(line.discount));
    totalDebit_ = R(totalDebit_ + R(line.debit));
    totalPaid_ = R(totalPaid_ + R(line.paid));
    // An invoice paid in several entries shows and counts its amount only on the first line; the
    // purchase order is cleared below for the same reason.
    kept_.invoice = 0;

    // An empty comment is replaced by a message text and the number shown, the message depending
    // on whether that number starts with "DP".
    std::string comment = line.comment;
    if (Blank(comment) && !Blank(line.shown))
      comment = (line.shown.starts_with("DP") ? t_.Mess(32) : t_.Mess(33)) + line.shown;
    bool printed = false;
    for (const ItemPlace& p : l_.detail) {
      if (p.column <= 0) continue;
      std::string text;
      switch (p.item) {
        case 1: text = line.shown; break;
        case 2: text = line.purchaseOrder; kept_.purchaseOrder.clear(); break;
        case 3: text = Blank(line.date) ? "" : DateText(line.date); break;
        case 4: text = StubAmount(line.invoice); break;
        case 5: text = comment; break;
        case 6: text = StubAmount(line.applied); break;
        case 7: text = StubAmount(line.discount); break;
        case 8: text = StubAmount(line.debit); break;
        case 9: text = StubAmount(paidColumn); break;
      }
      // At stands first in the condition: the other way round, the short circuit would skip every
      // item after the first one printed.
      printed = At(p.column, text) || printed;
    }
    // A line on which nothing was printed is not ended and uses no room.
    if (printed) EndStubLine();
  }

  // Items of a stub line that is not an entry's: the others print nothing.
  bool Columns(std::initializer_list<std::pair<int, std::string>> items) {
    bool printed = false;
    for (const ItemPlace& p : l_.detail) {
      if (p.column <= 0) continue;
      // The layout decides the order, not the caller's list, so the items print from left to
      // right.
      for (const auto& [item, text] : items)
        if (item == p.item) printed = At(p.column, text) || printed;
    }
    return printed;
  }

  // Separation 1 puts a blank line after an entry and 2 a line of stars; other values put none.
  void Separate() {
    const int separation = form_.detail.detailSeparation;
    if (separation == 1 || separation == 2) {
      MakeRoom();
      ReportPrint(separation == 2 ? std::string(132, '*') : "");
      EndStubLine();
    }
    MakeRoom();
  }

  void MakeRoom() {
    const int first = form_.detail.firstDetailLine;
    if (stubLine_ == 0) {
      AdvanceTo(first - l_.headingLines);
      Headings();
      stubLine_ = first;
    }
    if (stubLine_ < first + form_.detail.maxDetailLines) return;
    // With stubs on top, the check part still lies ahead on this form and is voided now, leaving
    // the real body for the last form. With the body on top it is already printed, so it is the
    // next form's check part that gets the void block.
    if (l_.stubsAbove) {
      AdvanceTo(l_.firstHeaderLine);
      VoidBlock();
      PadForm();
      currentLine_ = 0;
    } else {
      PadForm();
      currentLine_ = 0;
      VoidBlock();
    }
    // The headings take the line just above the first detail line, if the form has them.
    AdvanceTo(first - l_.headingLines);
    Headings();
    stubLine_ = first;
  }

  void VoidBlock() {
    EndLine();
    for (const char* line : kVoidBlock) {
      At(kVoidColumn, line);
      EndLine();
    }
  }

  void Headings() {
    // Only blank stubs get headings. The single line end below must match headingLines, which is 1
    // in just this case.
    if (!l_.form.blankStubs) return;
    const auto& columns = form_.detail.detailColumns;
    for (const ItemPlace& p : l_.detail) {
      if (p.column == 0) continue;
      int column = p.column;
      std::string text;
      switch (p.item) {
        case 1: case 2: case 3: case 4: text = t_.Mess(35 + static_cast<std::size_t>(p.item)); break;
        case 5: text = t_.Mess(17); column += 11; break;
        case 6: text = t_.Mess(40); break;
        // When only one of items 7 and 8 has a column it is headed by message 41; with both
        // present each gets its own message.
        case 7: text = t_.Mess(columns[7] == 0 ? 41 : 42); break;
        case 8: text = t_.Mess(columns[6] == 0 ? 41 : 43); break;
        case 9: text = t_.Mess(44); column -= 1; break;
      }
      At(column, text);
    }
    EndLine();
  }

  // The summary stub.
  void SummaryStub() {
    const records::CheckFormSummaryRecord& s = form_.summary;
    // The label line is optional; a form without one prints only the values.
    if (l_.form.descriptionLine > 0) {
      AdvanceTo(l_.form.descriptionLine);
      for (const ItemPlace& p : l_.summary) {
        if (p.column <= 0) continue;
        std::string label = p.item == 7 ? s.totalCheckLabel : form_.labels.summaryLabels[p.item - 1];
        label = records::TrimRight(label);
        // Labels after the first are trimmed and then set to the right of a fixed width.
        At(p.column, p.item == 1 ? label : RightJustify(label, records::kSummaryLabelWidth));
      }
      EndLine();
    }
    AdvanceTo(s.summaryDetailLine);
    // Items 3 to 6 take elements 0 to 3 of this array, so its order must follow the item numbers.
    const double totals[] = {totalInvoiced_, totalApplied_, totalDiscount_, totalDebit_};
    for (const ItemPlace& p : l_.summary) {
      if (p.column <= 0) continue;
      if (p.item == 1) At(p.column, DateText(c_.checkDate));
      else if (p.item == 2) At(p.column, RightJustify(records::Trim(c_.checkNumber), 6));
      else if (p.item <= 6) At(p.column, PrintUsing(kTotalPicture, {totals[p.item - 3]}));
      else At(p.column, PrintUsing(kTotalPicture, {c_.checkAmount}));
    }
    EndLine();
  }

  // The printer holds references only: layout, texts and check must outlive it.
  const CheckLayout& l_;
  const records::CheckForm& form_;
  const CheckTexts& t_;
  const CheckToPrint& c_;
  std::string words_[2];
  // stubLine_ stays 0 until the stub is started, which is how MakeRoom knows the first call.
  int currentLine_ = 0, stubLine_ = 0;
  double totalInvoiced_ = 0, totalApplied_ = 0, totalDiscount_ = 0, totalDebit_ = 0, totalPaid_ = 0;
  StubValues kept_;
  std::vector<DebitAppliedRow> debitsApplied_;
};

}  // namespace

const std::string& CheckTexts::Mess(std::size_t i) const {
  // A message that was not loaded gives an empty text, which At then leaves out.
  static const std::string none;
  return i < mess.size() ? mess[i] : none;
}

CheckTexts LoadCheckTexts(const MessageBlock& block) { return {block.mess, LoadAmountWords(block)}; }

CheckLayout MakeCheckLayout(const records::CheckFormReading& form) {
  CheckLayout l;
  l.form = form;
  std::vector<std::string> header;
  // Line, column and item number are packed in this order, so the sort puts the items in the order
  // the form passes the printer.
  for (int k = 1; k <= static_cast<int>(form.headerItems.size()); ++k)
    header.push_back(Int16Text({form.headerItems[k - 1][0], form.headerItems[k - 1][1], k}));
  SPSTHEAP(static_cast<std::int16_t>(header.size()), header);
  int first = 0;
  for (const std::string& t : header) {
    ItemPlace p{records::GetInt16(t, 1), records::GetInt16(t, 3), records::GetInt16(t, 5)};
    l.header.push_back(p);
    // Finds the topmost placed item; 0 stands for none so far. Lines above 998 do not count.
    if (p.column > 0 && p.line >= 1 && p.line <= 998 && (first == 0 || p.line < first)) first = p.line;
  }
  l.firstHeaderLine = first > 0 ? first : 1;
  l.stubsAbove = form.form.detail.firstDetailLine < l.firstHeaderLine;
  l.detail = SortedColumns(form.form.detail.detailColumns.data(), records::kDetailItems);
  l.summary = SortedColumns(form.form.summary.summaryColumns.data(), records::kSummaryItems);
  l.headingLines = form.blankStubs ? 1 : 0;
  return l;
}

CheckPrintResult PrintOneCheck(const CheckLayout& layout, const CheckTexts& texts,
                               const CheckToPrint& check) {
  // A new printer each time, so that line counters, totals and kept invoice values start from
  // zero.
  return CheckPrinter(layout, texts, check).Print();
}

void MoveToColumn(int column) {
  if (column <= 0) return;
  const int position = ReportPosition();
  // Goes back with backspaces: from position 25 to column 20 it sends 5. A position at or before
  // the column is left to the tab that follows.
  if (position > column) ReportPrint(std::string(static_cast<std::size_t>(position - column), '\b'));
}
