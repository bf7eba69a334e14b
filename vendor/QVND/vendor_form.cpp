// The vendor form: row 1's titles, the double box with its divider over rows 2 to 19, the
// labels at column 3 and the values at column 37 (the terms at 36, with their leading blank;
// the account's name at 45).
#include <string>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/frames.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "records/account_lookup.h"
#include "records/gl_records.h"
#include "records/record_bytes.h"
#include "vendor/QVND/messages.h"
#include "vendor/QVND/vendor_maintenance.h"

namespace qvnd {

void VendorMaintenance::PaintForm() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(1, 2, Message(mess::kVendorCodeTitle));
  PrintAt(1, 64, Message(mess::kUpdateVendorTitle));
  // The box sets only foregrounds: its body takes the background set here, not the titles'.
  Color(s.textColor, s.backgroundColor);
  SPAPBOX(2, 1, 34, 78, 17);
  Color(s.textColor, s.backgroundColor);
  for (int row = kFirstFormRow; row <= kTaxNumberRow; ++row)
    PrintAt(row, 3, Message(mess::kFirstLabel + row - kFirstFormRow));
}

void VendorMaintenance::ShowCodeInHand() {
  const SharedState& s = Shared();
  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(1, 17, code_);
  Color(s.textColor, s.backgroundColor);
}

void VendorMaintenance::ShowVendor() {
  Color(Shared().textColor, Shared().backgroundColor);
  const std::string& currency = values_[kCurrencyRow];
  for (int row = kNameRow; row <= kContactRow; ++row)
    ShowTextValue(row, values_[row], FieldWidth(row, currency));
  for (int row = kDiscountPercentRow; row <= kDueDayRow; ++row) ShowNumberValue(row, values_[row]);
  ShowCurrencyName(currency);
  ShowTextValue(kAccountRow, values_[kAccountRow], 6);
  ShowAccountName(kAccountRow, kAccountNameColumn, values_[kAccountRow]);
  ShowCommentAndTaxNumber(values_);
}

void VendorMaintenance::ClearVendorValues() {
  Color(Shared().textColor, Shared().backgroundColor);
  for (int row = kFirstFormRow; row <= kCommentRow; ++row) PrintAt(row, kValueColumn, std::string(30, ' '));
  PrintAt(kAccountRow, kAccountNameColumn, std::string(30, ' '));
  PrintAt(kTaxNumberRow, kValueColumn, std::string(30, ' '));
}

void VendorMaintenance::ShowTextValue(int row, const std::string& text, int width) {
  PrintAt(row, kValueColumn, LeftJustify(text, static_cast<std::int16_t>(width)));
}

// A term is shown only when it is not 0.
void VendorMaintenance::ShowNumberValue(int row, const std::string& numberText) {
  int width = NumberFieldLength(row) + 1;
  std::string shown = Val(numberText) == 0 ? "" : numberText;
  PrintAt(row, kNumberColumn, LeftJustify(shown, static_cast<std::int16_t>(width)));
}

void VendorMaintenance::ShowCurrencyName(const std::string& currency) {
  PrintAt(kCurrencyRow, kValueColumn, LeftJustify(CurrencyName(currency), 15));
}

// Row 17 and, for "B" and "C", row 18; what another shape left behind is blanked.
void VendorMaintenance::ShowCommentAndTaxNumber(const FormValues& values) {
  const std::string& currency = values[kCurrencyRow];
  ShowTextValue(kCommentRow, values[kCommentRow], 30);
  ShowTextValue(kTaxNumberRow, TakesTaxNumber(currency) ? values[kTaxNumberRow] : "", 30);
}

void VendorMaintenance::ShowAccountName(int row, int col, const std::string& account) {
  PrintAt(row, col, LeftJustify(AccountName(account), 30));
}

// The currency letters are the bracketed letters of the currency prompt, in order, and the
// names follow in the same order; a stored "B" is the "P" of pounds sterling.
std::string VendorMaintenance::CurrencyName(const std::string& currency) const {
  const std::string& choice = Message(mess::kCurrencyChoice);
  std::string letter = currency == "B" ? "P" : currency;
  for (int k = 1; k <= 3; ++k) {
    int at = FindBracketOption(choice, "@", static_cast<std::int16_t>(k));
    if (at > 0 && choice.substr(at - 1, 1) == letter) return Message(mess::kFirstCurrencyName + k - 1);
  }
  return "";
}

std::string VendorMaintenance::AccountName(const std::string& account) const {
  if (records::TrimRight(account).empty()) return "";
  std::int16_t record = records::FindAccountRecord(LeftJustify(account, 6));
  if (record <= 0) return "";
  std::string bytes;
  if (!platform::GetRecord(kAccountFile, record, bytes)) return "";
  return records::GlAccountRecord::Decode(bytes).accountName;
}

void VendorMaintenance::BlankRow24(int col, int count) {
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(24, col, std::string(count, ' '));
}

}  // namespace qvnd
