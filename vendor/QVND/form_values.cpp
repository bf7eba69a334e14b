// The vendor form's values and the vendor record.
#include "vendor/QVND/form_values.h"

#include <cmath>
#include <limits>

#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"

namespace qvnd {
namespace {

// Text of blanks alone gives an empty string.
std::string TrimLeft(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : std::string(text.substr(first));
}

// Trailing blanks go first so that the last character typed, not a blank, lands in position 14.
std::string RightJustified14(std::string_view text) {
  return RightJustify(records::TrimRight(text), 14);
}

// Rounds to the nearest whole number and holds it within 16 bits, so "40000" gives 32767. The
// limits are tested on the double because converting one that does not fit is undefined.
std::int16_t WholeNumber(const std::string& text) {
  double x = std::round(Val(text));
  if (x > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (x < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(x);
}

}  // namespace

// Decides whether the stored comment is split in two. FieldWidth, ValuesOfVendor, ApplyCurrency
// and FieldsOfValues must all go by this same test, or the tax number would be read from the wrong
// place.
bool TakesTaxNumber(std::string_view currency) { return currency == "B" || currency == "C"; }

int LastFormRow(std::string_view currency) {
  return TakesTaxNumber(currency) ? kTaxNumberRow : kCommentRow;
}

int FieldWidth(int row, std::string_view currency) {
  switch (row) {
    case kZipRow:
    case kPhoneRow:
    case kFaxRow:
      return 14;
    case kDiscountPercentRow:
      return 4;
    case kDiscountDaysRow:
    case kNetDaysRow:
      return 3;
    case kDueDayRow:
      return 2;
    case kCurrencyRow:
      return 1;
    case kAccountRow:
      return 6;
    case kCommentRow:
      // The comment and the tax number share the record's 30 characters: 20 for the comment, 10
      // for the number.
      return TakesTaxNumber(currency) ? 20 : 30;
    case kTaxNumberRow:
      return 10;
    default:
      return 30;
  }
}

// Only the comment row's width depends on the currency, so the number rows need none passed.
int NumberFieldLength(int row) { return FieldWidth(row, ""); }

// The counterpart of FieldsOfValues: a change in how a field is laid out in one must be matched in
// the other.
FormValues ValuesOfVendor(const records::VendorRecord& v) {
  FormValues values;
  values[kNameRow] = v.vendorName;
  values[kAddress1Row] = v.addressLine1;
  values[kAddress2Row] = v.addressLine2;
  values[kAddress3Row] = v.addressLine3;
  values[kZipRow] = v.postalCode;
  values[kPhoneRow] = RightJustified14(records::Trim(v.phoneNumber));
  values[kFaxRow] = RightJustified14(records::Trim(v.faxNumber));
  values[kContactRow] = v.contactName;
  values[kDiscountPercentRow] = NumberText(v.discountPercent);
  values[kDiscountDaysRow] = NumberText(static_cast<double>(v.discountDays));
  values[kNetDaysRow] = NumberText(static_cast<double>(v.netDays));
  values[kDueDayRow] = NumberText(static_cast<double>(v.dueDayOfMonth));
  values[kCurrencyRow] = v.currencyCode;
  values[kAccountRow] = v.expenseAccount;
  // Padding to 30 keeps the split at 20 valid for a short comment; substr would throw if the text
  // ended before that.
  std::string comment = LeftJustify(v.vendorComment, 30);
  if (TakesTaxNumber(v.currencyCode)) {
    values[kCommentRow] = comment.substr(0, 20);
    values[kTaxNumberRow] = comment.substr(20, 10);
  } else {
    values[kCommentRow] = comment;
  }
  return values;
}

FormValues NewVendorValues(const std::string& countryCode) {
  FormValues values;
  for (int row : {kNameRow, kAddress1Row, kAddress2Row, kAddress3Row, kContactRow})
    values[row] = std::string(30, ' ');
  for (int row : {kZipRow, kPhoneRow, kFaxRow}) values[row] = std::string(14, ' ');
  for (int row : {kDiscountPercentRow, kDiscountDaysRow, kNetDaysRow, kDueDayRow})
    values[row] = NumberText(0.0);
  values[kAccountRow] = std::string(6, ' ');
  values[kCommentRow] = std::string(30, ' ');
  // Comes last because it refits the comment set above and fills in the currency and tax number
  // rows.
  ApplyCurrency(values, countryCode);
  return values;
}

// Refits the comment and tax number when the currency changes. Leaving B or C clears the tax
// number, so changing back gives a blank one, not the number typed before.
void ApplyCurrency(FormValues& values, const std::string& currency) {
  values[kCurrencyRow] = currency;
  if (TakesTaxNumber(currency)) {
    values[kCommentRow] = LeftJustify(values[kCommentRow], 20);
    values[kTaxNumberRow] = LeftJustify(values[kTaxNumberRow], 10);
  } else {
    values[kCommentRow] = LeftJustify(values[kCommentRow], 30);
    values[kTaxNumberRow].clear();
  }
}

// Fills a new record with the form's values alone. Any other field of the record keeps its initial
// value, so the result cannot stand in for an existing vendor's whole record.
records::VendorRecord FieldsOfValues(const std::string& code, const FormValues& values) {
  records::VendorRecord v;
  const std::string& currency = values[kCurrencyRow];
  v.vendorCode = LeftJustify(code, 6);
  v.vendorName = LeftJustify(values[kNameRow], 30);
  v.addressLine1 = LeftJustify(values[kAddress1Row], 30);
  v.addressLine2 = LeftJustify(values[kAddress2Row], 30);
  v.addressLine3 = LeftJustify(values[kAddress3Row], 30);
  v.postalCode = LeftJustify(values[kZipRow], 14);
  v.phoneNumber = RightJustified14(values[kPhoneRow]);
  v.faxNumber = RightJustified14(values[kFaxRow]);
  v.contactName = LeftJustify(values[kContactRow], 30);
  v.discountPercent = static_cast<float>(Val(values[kDiscountPercentRow]));
  v.discountDays = WholeNumber(values[kDiscountDaysRow]);
  v.netDays = WholeNumber(values[kNetDaysRow]);
  // Net days win over a due day, as in TermsText: with 30 net days and due day 15, the due day is
  // stored as 0.
  v.dueDayOfMonth = v.netDays != 0 ? 0 : WholeNumber(values[kDueDayRow]);
  v.currencyCode = LeftJustify(currency, 1);
  // The comment must fill exactly 20 characters when a tax number follows, because ValuesOfVendor
  // looks for the number at offset 20. Leading blanks are removed before fitting so they take up
  // none of that room.
  std::string comment = LeftJustify(TrimLeft(values[kCommentRow]), TakesTaxNumber(currency) ? 20 : 30);
  if (TakesTaxNumber(currency)) comment += LeftJustify(values[kTaxNumberRow], 10);
  v.vendorComment = comment;
  v.expenseAccount = LeftJustify(values[kAccountRow], 6);
  return v;
}

}  // namespace qvnd
