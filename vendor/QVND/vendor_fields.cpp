// The fields of the vendor editor: texts, the terms, the day of the month, the currency
// and the general-ledger account. Each edits one value of the working copy, shows it, and
// gives back the key that ended it ("" for Enter).
#include <string>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "records/account_lookup.h"
#include "records/gl_records.h"
#include "records/record_bytes.h"
#include "vendor/QVND/messages.h"
#include "vendor/QVND/vendor_maintenance.h"
#include "records/record_reads.h"

namespace qvnd {
namespace {

// The number as the editor types it: without the leading blank of the number text.
std::string TypedNumber(const std::string& numberText) {
  // " 30" becomes "30"; a text without the leading blank, or an empty one, passes unchanged.
  return !numberText.empty() && numberText[0] == ' ' ? numberText.substr(1) : numberText;
}

// An empty text counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Heading and total accounts carry no postings.
bool IsPostingAccount(const std::string& accountKind) {
  return accountKind != "H" && accountKind != "T";
}

}  // namespace

// Sends the row to the editor of its kind; the default takes the plain texts, rows 3 to 10, 17 and
// 18.
std::string VendorMaintenance::EditField(int row, FormValues& working) {
  Color(Shared().textColor, Shared().backgroundColor);
  switch (row) {
    case kDiscountPercentRow:
    case kDiscountDaysRow:
    case kNetDaysRow:
      return EditNumberField(row, working);
    case kDueDayRow:
      return EditDueDay(working);
    case kCurrencyRow:
      return EditCurrency(working);
    case kAccountRow:
      return EditAccount(working);
    default:
      return EditTextField(row, working);
  }
}

// The width follows the working currency, so the comment takes 20 characters for "B" and "C" and
// 30 otherwise. The value goes back padded to that width.
std::string VendorMaintenance::EditTextField(int row, FormValues& working) {
  const int width = FieldWidth(row, working[kCurrencyRow]);
  std::string key, value = working[row];
  SPINPUT(row, kValueColumn, width, row == kZipRow ? 1 : 0, 0, 0, 0, -1, width, key, value);
  working[row] = LeftJustify(value, static_cast<std::int16_t>(width));
  Color(Shared().textColor, Shared().backgroundColor);
  ShowTextValue(row, working[row], width);
  return key;
}

std::string VendorMaintenance::EditNumberField(int row, FormValues& working) {
  const int length = NumberFieldLength(row);
  std::string key, value = TypedNumber(working[row]);
  SPINPUT(row, kValueColumn, length, 0, 1, 0, 0, -1, length, key, value);
  // The percentage passes through a float because the record holds it as a single; the form then
  // shows the number at the precision that is saved.
  working[row] = row == kDiscountPercentRow ? NumberText(static_cast<float>(Val(value)))
                                            : NumberText(Val(value));
  Color(Shared().textColor, Shared().backgroundColor);
  ShowNumberValue(row, working[row]);
  return key;
}

// At most 31; none when the invoice falls due a number of days after its date.
std::string VendorMaintenance::EditDueDay(FormValues& working) {
  std::string key;
  for (;;) {
    std::string value = TypedNumber(working[kDueDayRow]);
    SPINPUT(kDueDayRow, kValueColumn, 2, 0, 1, 0, 0, -1, 2, key, value);
    double day = Val(value);
    // A day such as 32 is set back to 0 and the field opens again, whatever key ended it. This
    // check comes before the net days are looked at, so a day out of range is refused even where
    // it would be dropped anyway.
    if (day > 31 || day < 0) {
      platform::Beep();
      working[kDueDayRow] = NumberText(0.0);
      continue;
    }
    // With net days of 30, a typed 15 is stored as " 0": the two ways of setting the due date
    // exclude each other.
    if (Val(working[kNetDaysRow]) != 0) day = 0;
    working[kDueDayRow] = NumberText(day);
    break;
  }
  Color(Shared().textColor, Shared().backgroundColor);
  std::string shown = Val(working[kDueDayRow]) == 0 ? "" : TypedNumber(working[kDueDayRow]);
  PrintAt(kDueDayRow, kValueColumn, LeftJustify(shown, 2));
  return key;
}

// Typed and shown "P" for pounds sterling, stored "B".
std::string VendorMaintenance::EditCurrency(FormValues& working) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(kCurrencyRow, kValueColumn, std::string(30, ' '));
  Locate(24, 1);
  Print(CenterText(Message(mess::kCurrencyChoice)));
  // The stored "B" is offered as "P", the letter that the prompt and the check below know.
  std::string key, value = working[kCurrencyRow] == "B" ? "P" : working[kCurrencyRow];
  // No key leaves the field until the letter is one of the three, so a new vendor's foreign
  // country code cannot be kept by moving on with an arrow key.
  do {
    Color(s.textColor, s.backgroundColor);
    SPINPUT(kCurrencyRow, kValueColumn, 1, 1, 0, 0, 0, -1, 1, key, value);
  } while (value != "P" && value != "U" && value != "C");
  BlankRow24(1, 79);
  std::string currency = value == "P" ? "B" : value;
  // Must come before the painting below, which shows the reshaped values. Going from "U" to "C"
  // cuts a 30-character comment to 20 and opens row 18; going back drops the tax number.
  ApplyCurrency(working, currency);
  Color(s.textColor, s.backgroundColor);
  ShowCurrencyName(currency);
  ShowCommentAndTaxNumber(working);
  return key;
}

// A posting account or none; the account's name is shown beside it.
std::string VendorMaintenance::EditAccount(FormValues& working) {
  const SharedState& s = Shared();
  std::string key;
  for (;;) {
    Color(s.textColor, s.backgroundColor);
    PrintAt(24, 20, "[" + std::string(30, ' ') + "]");
    // Each pass starts again from the stored account, so a refused code is forgotten and the
    // earlier one is offered.
    std::string account = working[kAccountRow];
    if (!IsBlank(account)) PrintAt(24, 21, LeftJustify(AccountName(account), 30));
    std::int16_t record = 0;
    bool found = false;
    EnterAccountCode(account, key, found, record);
    // Padded to the six characters of an account code before it is tested for blank and stored.
    account = LeftJustify(account, 6);
    // The record is read only after the lookup has given a usable number; the account's kind,
    // which decides whether it may be used, stands in that record.
    if (found && record > 0) {
      records::GlAccountRecord glAccount = records::ReadAccountRecord(record);
      if (!IsPostingAccount(glAccount.accountKind)) {
        platform::Beep();
        SPSPACE(Message(mess::kNotPostingAccount), 24, s.promptColor);
        BlankRow24(1, 79);
        continue;
      }
      Color(s.textColor, s.backgroundColor);
      PrintAt(24, 21, LeftJustify(glAccount.accountName, 30));
      PrintAt(kAccountRow, kAccountNameColumn, LeftJustify(glAccount.accountName, 30));
    } else if (IsBlank(account)) {
      Color(s.textColor, s.backgroundColor);
      PrintAt(kAccountRow, kAccountNameColumn, std::string(30, ' '));
    } else {
      // A code that is not on file is asked for again without a message; the working copy keeps
      // its old account.
      BlankRow24(1, 79);
      continue;
    }
    BlankRow24(1, 79);
    // Reached only with a posting account or a blank code, so refused input never gets into the
    // working copy.
    working[kAccountRow] = account;
    ShowTextValue(kAccountRow, account, 6);
    return key;
  }
}

}  // namespace qvnd
