// The values of the vendor form: one text per row 3 to 18 as the form shows them, and their
// conversion from a vendor record and back into the fields that the save writes.
//
//   FormValues v = ValuesOfVendor(record);     // v[kPhoneRow] == "  413-555-0100"
//   ApplyCurrency(v, "C");                     // comment cut to 20, tax number of 10
//   records::VendorRecord fields = FieldsOfValues("ACME  ", v);
//
// Numbers (rows 11-14) are held as the system's number text (" 2", " 30"), a zero as " 0".
// The currency row holds the stored letter ("B" for pounds sterling, typed and shown "P").
// The tax-number row is empty unless the currency is "B" or "C".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/vendor_records.h"

namespace qvnd {

enum FormRow : int {
  kNameRow = 3,
  kAddress1Row = 4,
  kAddress2Row = 5,
  kAddress3Row = 6,
  kZipRow = 7,
  kPhoneRow = 8,
  kFaxRow = 9,
  kContactRow = 10,
  kDiscountPercentRow = 11,
  kDiscountDaysRow = 12,
  kNetDaysRow = 13,
  kDueDayRow = 14,
  kCurrencyRow = 15,
  kAccountRow = 16,
  kCommentRow = 17,
  kTaxNumberRow = 18,
};

inline constexpr int kFirstFormRow = kNameRow;
inline constexpr int kValueColumn = 37;
inline constexpr int kNumberColumn = 36;
inline constexpr int kAccountNameColumn = 45;

using FormValues = std::array<std::string, kTaxNumberRow + 1>;  // [3] .. [18]

// "B" and "C" vendors carry a 20-character comment and a 10-character tax number.
bool TakesTaxNumber(std::string_view currency);
// The last row of the editor: 18 for "B" and "C", else 17.
int LastFormRow(std::string_view currency);
// The width of a row's value (the comment's depends on the currency).
int FieldWidth(int row, std::string_view currency);
// Row 11-13 number fields as the editor types them (4 or 3 characters), row 14 2.
int NumberFieldLength(int row);

FormValues ValuesOfVendor(const records::VendorRecord& vendor);
// A new vendor: blank texts, zero terms, currency countryCode.
FormValues NewVendorValues(const std::string& countryCode);
// Sets the currency row and brings the comment and tax number to the currency's shape: for
// "B" and "C" the comment cut or padded to 20 and the tax number to 10; otherwise the comment
// padded to 30 and no tax number.
void ApplyCurrency(FormValues& values, const std::string& currency);

// The edited fields of the vendor record as the save writes them: phone and fax trimmed
// and right-justified, the comment trimmed on the left and padded to 20 or 30 with the tax
// number behind it, the discount percentage as a single, the day counts as whole numbers,
// and the day of the month 0 whenever the days before the invoice is due are not 0.
records::VendorRecord FieldsOfValues(const std::string& code, const FormValues& values);

}  // namespace qvnd
