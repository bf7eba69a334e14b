// QPAY's vendor loop: the vendor code (and the cash vendor's name), the header, the work file
// of the vendor's items, the balance and the lower box of items.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/lookup/code_field.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "payments/QPAY/messages.h"
#include "payments/QPAY/payment_entry_program.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/vendor_code_field.h"
#include "records/vendor_records.h"

namespace qpay {

// Chooses the vendor for the next transaction and loads and shows what is owed to it. AskVendor
// resets the shared state, reads the code and fills h_ from the vendor record; BuildWorkFile then
// turns the ledger chain into rows. ShowBalance and ShowLowerBox draw from the ledgerTotal_,
// workRows_ and boxPage_ which that build sets, so they must follow it. AskDate later repeats the
// build and the box for the chosen date. The cash vendor gets a typed name and a header, without a
// build.
void PaymentEntryProgram::ResetForVendor() {
  const SharedState& s = Shared();
  h_.exchangeRate = secondRate_ = 1.0f;
  vendorCurrency_ = s.countryCode;
  convertedAmount_ = overdueInterest_ = discountTotal_ = h_.paymentAmount = 0;
  grid_.clear();
  h_.transactionDate = s.accountingDate;
}

// Returns false only for F10 at the vendor code, which ends the program through Run. F10 at the
// cash vendor's name goes back to the code instead.
bool PaymentEntryProgram::AskVendor() {
  const SharedState& s = Shared();
  for (;;) {
    // Done on each pass, so a code that was refused or left leaves no rate or currency behind for
    // the next one.
    ResetForVendor();
    Color(s.textColor, s.backgroundColor);
    PrintAt(24, 1, std::string(79, ' '));
    PrintAt(24, 9, M(msg::kEnterVendorCode) + ": ");
    CodeFieldArgs f = records::VendorCodeField(vendorCount_, 24, 31, 40);
    SPSCROLL(f);
    if (f.exitKey == s.keyF10) return false;
    std::string code = LeftJustify(f.code, 6);
    if (!f.exitKey.empty() || records::TrimRight(code).empty()) continue;
    // Handled before the found test below. This vendor's name is typed for the occasion, and its
    // currency is the home one, so no exchange rate is needed.
    if (code == records::kCashVendorCode) {
      PrintAt(24, 1, std::string(79, ' '));
      PrintAt(24, 18, M(msg::kVendorName));
      std::string key, name;
      SPINPUT(24, 33, 30, 0, 0, 0, 0, 0, 30, key, name);
      if (key == s.keyF10) continue;
      h_.vendorCode = code;
      h_.vendorName = LeftJustify(name, 30);
      h_.vendorRecord = f.recordNumber;
      h_.vendorCurrency = s.countryCode;
      ShowHeader();
      return true;
    }
    if (f.found1 != -1 || f.recordNumber < 1) {
      platform::Beep();
      continue;
    }
    records::VendorRecord v = records::ReadVendorRecord(f.recordNumber);
    h_.vendorCode = code;
    h_.vendorName = LeftJustify(v.vendorName, 30);
    h_.vendorRecord = f.recordNumber;
    vendorCurrency_ = h_.vendorCurrency = v.currencyCode;
    // Both sides are trimmed so that padding alone does not make a vendor foreign. A foreign
    // vendor needs the exchange account, which start-up does not insist on. A rate of 0, meaning
    // none was set, counts as 1 so that amounts are not wiped out.
    if (records::TrimRight(v.currencyCode) != records::TrimRight(s.countryCode)) {
      if (records::TrimRight(h_.exchangeAccount).empty()) ToSpecialAccountSetUp(true);
      h_.exchangeRate = secondRate_ = s.exchangeRate == 0 ? 1.0f : s.exchangeRate;
    }
    ShowHeader();
    // No type has been asked yet, and one left from the last transaction would otherwise decide
    // how the rows are built.
    h_.transactionType = "P";
    BuildWorkFile();
    ShowBalance();
    ShowLowerBox();
    return true;
  }
}

void PaymentEntryProgram::ShowHeader() {
  const SharedState& s = Shared();
  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(1, 3, LeftJustify(records::TrimRight(h_.vendorCode) + " - " + h_.vendorName, 38));
  Color(s.frameColor, s.backgroundColor);
  PrintAt(4, 1, gridLine_);
  Color(s.textColor, s.backgroundColor);
  // Blanks the figures of the previous vendor; ShowBalance fills the first of the three fields
  // again.
  PrintAt(6, 10, std::string(14, ' '));
  PrintAt(6, 43, std::string(10, ' '));
  PrintAt(6, 69, std::string(10, ' '));
}

// Reads the vendor record again for its ledger head rather than keeping it from AskVendor. Row r
// of workRows_ goes to record r + 1 of the first work file, as records count from 1.
void PaymentEntryProgram::BuildWorkFile() {
  records::VendorRecord v = records::ReadVendorRecord(h_.vendorRecord);
  VendorItems items = BuildEntryRows(records::ChainEntries(v.ledgerHead),
                                     h_.transactionType.empty() ? 'P' : h_.transactionType[0],
                                     h_.transactionDate);
  ledgerTotal_ = items.ledgerTotal;
  openInvoices_ = items.openInvoices;
  workRows_ = items.rows;
  for (std::size_t r = 0; r < workRows_.size(); ++r)
    platform::PutRecord(kFirstWorkFile, static_cast<std::int32_t>(r + 1), workRows_[r].Encode());
  boxPage_ = 1;
}

// The sign is shown as a suffix: a total of -125.5 prints as 125.50 dr, a positive one with cr,
// and zero with neither. The picture's 11 places and the suffix's 3 make up the 14 of the field,
// so the text covers any earlier one.
void PaymentEntryProgram::ShowBalance() {
  const SharedState& s = Shared();
  Color(15, s.backgroundColor);
  std::string text = PrintUsing("########.##", {std::fabs(ledgerTotal_)});
  if (ledgerTotal_ > 0) text += " cr";
  if (ledgerTotal_ < 0) text += " dr";
  PrintAt(6, 10, LeftJustify(text, 14));
  Color(s.textColor, s.backgroundColor);
}

void PaymentEntryProgram::ShowLowerBox() {
  const SharedState& s = Shared();
  Color(s.frameColor, s.backgroundColor);
  // Redraws the four empty rows first, so that a shorter page leaves no items of the last one
  // standing.
  for (int row = 19; row <= 22; ++row) PrintAt(row, 1, gridLine2_);
  const int groups[] = {2, 28, 54};
  for (int k = 0; k < 12; ++k) {
    // Twelve items make a page, filled downwards in three groups of four. On page 2, k = 5 is item
    // 17, shown in row 20 at column 28.
    std::size_t at = static_cast<std::size_t>((boxPage_ - 1) * 12 + k);
    if (at >= workRows_.size()) break;
    const EntryRow& r = workRows_[at];
    int row = 19 + k % 4, col = groups[k / 4];
    Color(r.IsDebitNote() ? 15 : s.textColor, s.backgroundColor);
    PrintAt(row, col, r.IsDebitNote() ? r.NoteNumber() : r.invoiceNumber);
    Color(s.textColor, s.backgroundColor);
    PrintAt(row, col + 7, r.itemDate);
    PrintAt(row, col + 16, PrintUsing("######.##", {r.openBalance}));
  }
  Color(s.textColor, s.backgroundColor);
}

}  // namespace qpay
