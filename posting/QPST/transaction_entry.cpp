// The entry line of one QPST transaction: its order of fields, the type window, the
// purchase-order number, the comment and the amount. The invoice and debit-note numbers are
// in invoice_number.cpp, the date in entry_date.cpp.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "records/record_reads.h"
#include "records/vendor_records.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "records/record_bytes.h"

namespace qpst {
namespace {

// Leads the user along the entry line and passes the finished transaction to the distribution or,
// for a ledger-only entry, to PostLedgerOnly. Each field routine fills its part of t_ and reports
// whether it was accepted; the first abandoned field skips those after it, but the screen is still
// tidied. The order matters: the type decides which fields are asked, and the invoice number
// decides whether a credit adjustment needs a debit-note number.
constexpr int kEntryRow = 5;

void ClearRow(int row) {
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(row, 1, std::string(79, ' '));
}

}  // namespace

// Returns either an empty key, meaning the field was completed, or F10. Other keys start the
// editor again on the same value, so callers need to test for F10 alone.
std::string InvoicePostingProgram::EditEntryField(int field, int upperCase, int numeric,
                                                  std::string& value) {
  const SharedState& s = Shared();
  const int column = EntryColumn(field), width = EntryWidth(field);
  for (;;) {
    std::string key;
    SPINPUT(kEntryRow, column, width, upperCase, numeric, 0, 0, -1, width, key, value);
    if (key == s.keyPageDown) {
      ShowLedgerDisplay();
      continue;
    }
    if (key.empty() || key == s.keyF10) return key;
  }
}

void InvoicePostingProgram::ClearEntryLine() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  // The grid's columns lie side by side from column 2, one divider between them.
  int col = 2;
  // Widths of 4 and 6 blank columns 2-5 and then 7-12; column 6, the divider, is left standing.
  for (int i = 1; i < static_cast<int>(entryWidths_.size()); ++i) {
    PrintAt(kEntryRow, col, std::string(entryWidths_[i], ' '));
    col += entryWidths_[i] + 1;
  }
}

void InvoicePostingProgram::RunTransaction() {
  const SharedState& s = Shared();
  t_ = Transaction{};
  // TermsWindow overwrites these members with what the user enters for one invoice. Without this
  // fresh read, those terms would be proposed again for the vendor's next invoice.
  records::VendorRecord vendor = records::ReadVendorRecord(vendorRecord_);
  discountPercent_ = vendor.discountPercent;
  discountDays_ = vendor.discountDays;
  netDays_ = vendor.netDays;
  dueDayOfMonth_ = vendor.dueDayOfMonth;
  ClearEntryLine();
  Locate(23, 1);
  Print(CenterText(M(msg::kPressPageDown)));
  Color(s.textColor, s.backgroundColor);

  bool entered = ChooseType() == FieldEnd::kAccepted &&
                 EnterInvoiceNumber() == FieldEnd::kAccepted;
  if (entered) {
    // A debit adjustment always needs a debit-note number, a credit adjustment only when its
    // invoice number is " DEBIT". The test therefore has to follow EnterInvoiceNumber.
    bool askDebitNote = t_.kind == 'D' || (t_.kind == 'C' && t_.AgainstDebitNote());
    if (askDebitNote) {
      entered = EnterDebitNoteNumber() == FieldEnd::kAccepted;
    } else {
      t_.debitNoteNumber = std::string(6, ' ');
    }
  }
  if (entered && t_.kind == 'I') entered = EnterPurchaseOrderNumber() == FieldEnd::kAccepted;
  if (entered) entered = EnterDate() == FieldEnd::kAccepted;
  // A ledger-only entry skips both fields: its comment is 30 blanks, and PostLedgerOnly asks for
  // the amount itself.
  if (entered && !t_.ledgerOnly) {
    entered = EnterComment() == FieldEnd::kAccepted && EnterAmount() == FieldEnd::kAccepted;
  } else if (entered) {
    t_.comment = std::string(30, ' ');
  }
  if (entered) {
    ClearRow(23);
    if (t_.ledgerOnly) {
      PostLedgerOnly();
    } else {
      RunDistribution();
    }
  }
  // Reached after an abandoned entry too, so that neither the hint on row 23 nor the ledger-only
  // marker on row 7 remains for the next transaction.
  ClearRow(23);
  Color(s.textColor, s.backgroundColor);
  PrintAt(7, 55, std::string(8, ' '));
}

FieldEnd InvoicePostingProgram::ChooseType() {
  const SharedState& s = Shared();
  std::vector<std::string> options{"", M(msg::kInvoice), M(msg::kDebitAndReduce),
                                   M(msg::kCreditAndIncrease), M(msg::kLedgerOnly)};
  bool fourOptions = aboveEight_;
  for (;;) {
    // Set anew in every round, as is the copy of the options, so the window starts the same way
    // whatever the last call did to them.
    int row = 14, col = 25, count = fourOptions ? 4 : 3, choice = 1;
    std::string style;
    std::vector<std::string> shown = options;
    SPOPTWIN(row, col, M(msg::kTransactionType), count, shown, style, choice);
    if (choice < 1) {
      // Only the leave key abandons; Page Down shows the ledger, as in every field.
      if (style == s.keyF10) return FieldEnd::kAbandoned;
      if (style == s.keyPageDown) ShowLedgerDisplay();
      continue;
    }
    // The fourth option is not a type but a mode: it sets the flag and shows the window again with
    // three options, so that the type itself is still chosen.
    if (choice == 4) {
      t_.ledgerOnly = true;
      Color(s.highlightColor, s.highlightBackColor);
      PrintAt(7, 55, M(msg::kLedgerMarker));
      Color(s.textColor, s.backgroundColor);
      fourOptions = false;
      continue;
    }
    // Four options on view mean the ledger-only mode was not chosen. After it was chosen, this is
    // skipped and the flag survives.
    if (fourOptions) {
      t_.ledgerOnly = false;
      PrintAt(7, 55, std::string(8, ' '));
    }
    // Invoices are open to every level; adjustments need one above "5".
    if (choice > 1 && !aboveFive_) {
      platform::Beep();
      SPSPACE(M(msg::kLevelNotHighEnough), 25, 0);
      continue;
    }
    t_.kind = choice == 1 ? 'I' : choice == 2 ? 'D' : 'C';
    ShowTypeName();
    return FieldEnd::kAccepted;
  }
}

void InvoicePostingProgram::ShowTypeName() {
  int i = t_.kind == 'I' ? 1 : t_.kind == 'D' ? 2 : 3;
  // A type without a text in the section shows as blanks instead of reading past the list.
  std::string name = i < static_cast<int>(typeNames_.size()) ? typeNames_[i] : "";
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(kEntryRow, EntryColumn(1), LeftJustify(name, 4));
}

FieldEnd InvoicePostingProgram::EnterPurchaseOrderNumber() {
  std::string value = records::TrimRight(t_.purchaseOrderNumber);
  std::string key = EditEntryField(4, 1, 0, value);
  if (key == Shared().keyF10 || records::TrimRight(value) == "END") return FieldEnd::kAbandoned;
  t_.purchaseOrderNumber = LeftJustify(records::TrimRight(value), 7);
  return FieldEnd::kAccepted;
}

FieldEnd InvoicePostingProgram::EnterComment() {
  std::string value = records::TrimRight(t_.comment);
  std::string key = EditEntryField(6, 0, 0, value);
  t_.comment = LeftJustify(value, 30);
  // The padded texts are compared, so "END" alone leaves the field while a comment such as "END OF
  // LEASE" is kept. The upper-case option is off here, unlike for the purchase order.
  if (key == Shared().keyF10 || t_.comment == LeftJustify("END", 30)) return FieldEnd::kAbandoned;
  return FieldEnd::kAccepted;
}

bool InvoicePostingProgram::AmountAllowed(double amount) {
  if (amount <= 0 || amount >= 9999999) {
    platform::Beep();
    return false;
  }
  // An invoice stands in the ledger as a negative amount, so its sign is turned for the limit: a
  // balance of -250.00 allows 250.00 and refuses 250.01. A debit note's balance is positive and is
  // used as it stands below.
  if (t_.kind == 'D' && !t_.AgainstDebitNote() &&
      amount > RoundAmount(-t_.invoiceBalance, 2)) {
    platform::Beep();
    SPSPACE(M(msg::kMoreThanInvoiceBalance), 24, 0);
    return false;
  }
  if (t_.kind == 'C' && t_.AgainstDebitNote() && amount > RoundAmount(t_.invoiceBalance, 2)) {
    platform::Beep();
    SPSPACE(M(msg::kMoreThanDebitNoteBalance), 24, 0);
    return false;
  }
  return true;
}

FieldEnd InvoicePostingProgram::EnterAmount() {
  std::string value;
  for (;;) {
    std::string key = EditEntryField(7, 0, 1, value);
    if (key == Shared().keyF10) return FieldEnd::kAbandoned;
    // Rounded before the check, so an entry of 0.004 counts as 0 and is refused.
    double amount = RoundAmount(Val(value), 2);
    if (!AmountAllowed(amount)) continue;
    t_.amount = amount;
    ShowAmount();
    return FieldEnd::kAccepted;
  }
}

void InvoicePostingProgram::ShowAmount() {
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(kEntryRow, EntryColumn(7), PrintUsing("#######.##", {t_.amount}));
}

}  // namespace qpst
