// The vendor form's values and the fields that the save writes: the comment and tax number
// by currency, the right-justified phone and fax, and the day of the month that gives way to
// net days whichever row was edited last.
#include "vendor/QVND/form_values.h"

#include <gtest/gtest.h>

using namespace qvnd;

namespace {

// Phone and fax fill 14 characters but are not right-justified, so a test can tell whether the
// form moved them.
records::VendorRecord Stored(const std::string& currency, const std::string& comment) {
  records::VendorRecord v;
  v.vendorCode = "ACME  ";
  v.phoneNumber = "555-0100      ";
  v.faxNumber = "  555-0101    ";
  v.currencyCode = currency;
  v.vendorComment = comment;
  v.discountPercent = 2.5f;
  v.netDays = 30;
  return v;
}

TEST(VendorFormValues, CommentAndTaxNumberFollowTheCurrency) {
  // 30 characters: the comment padded to 20, then a tax number of 10. C and B split it there and
  // gain row 18; U and F show it as one comment and end at row 17.
  const std::string comment = "Office supplies     R123456789";
  struct Case { const char* currency; const char* comment; const char* tax; int lastRow; } cases[] = {
      {"C", "Office supplies     ", "R123456789", 18},
      {"B", "Office supplies     ", "R123456789", 18},
      {"U", "Office supplies     R123456789", "", 17},
      {"F", "Office supplies     R123456789", "", 17},
  };
  for (const Case& c : cases) {
    FormValues v = ValuesOfVendor(Stored(c.currency, comment));
    EXPECT_EQ(v[kCommentRow], c.comment) << c.currency;
    EXPECT_EQ(v[kTaxNumberRow], c.tax) << c.currency;
    EXPECT_EQ(LastFormRow(v[kCurrencyRow]), c.lastRow) << c.currency;
    // Saving joins the two parts again, so each currency gives back the stored 30 characters.
    EXPECT_EQ(FieldsOfValues("ACME", v).vendorComment, comment) << c.currency;
  }
}

TEST(VendorFormValues, SwitchingCurrencyCutsOrWidensTheComment) {
  FormValues v = ValuesOfVendor(Stored("U", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"));
  // Cuts the comment from 30 characters to 20. The ten cut off, U to 3, do not turn into a tax
  // number, which starts blank.
  ApplyCurrency(v, "C");
  EXPECT_EQ(v[kCommentRow], "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(v[kTaxNumberRow], std::string(10, ' '));
  v[kTaxNumberRow] = "TX1";
  // Back in U the comment is widened with ten blanks, and the typed TX1 does not end up in it.
  ApplyCurrency(v, "U");
  EXPECT_EQ(v[kCommentRow], "ABCDEFGHIJKLMNOPQRST" + std::string(10, ' '));
  EXPECT_EQ(FieldsOfValues("ACME", v).vendorComment, v[kCommentRow]);
}

TEST(VendorFormValues, SaveJustifiesPhoneAndFaxAndTrimsTheCommentOnTheLeft) {
  FormValues v = ValuesOfVendor(Stored("U", "   note"));
  // The phone is already right-justified when the form is filled: six blanks before eight
  // characters.
  EXPECT_EQ(v[kPhoneRow], "      555-0100");
  // Typed in left-justified, so the shift seen below has to come from the save.
  v[kFaxRow] = "555-0101      ";
  records::VendorRecord f = FieldsOfValues("ACME", v);
  EXPECT_EQ(f.phoneNumber, "      555-0100");
  EXPECT_EQ(f.faxNumber, "      555-0101");
  // The three leading blanks go and the four letters are padded back to 30.
  EXPECT_EQ(f.vendorComment, "note" + std::string(26, ' '));
  EXPECT_EQ(f.vendorCode, "ACME  ");
  EXPECT_EQ(f.discountPercent, 2.5f);
}

TEST(VendorFormValues, DayOfTheMonthIsKeptOnlyWithoutNetDays) {
  // Net days other than 0 clear the due day: 30 with 15 saves 30 and 0, while 0 with 15 saves 0
  // and 15. Net days are rounded to a whole number, so 2.6 is saved as 3 and also clears the 4.
  struct Case { const char* netDays; const char* dueDay; std::int16_t net, due; } cases[] = {
      {" 30", " 15", 30, 0}, {" 0", " 15", 0, 15}, {" 0", " 31", 0, 31}, {" 2.6", " 4", 3, 0},
  };
  for (const Case& c : cases) {
    FormValues v = NewVendorValues("U");
    v[kNetDaysRow] = c.netDays;
    v[kDueDayRow] = c.dueDay;
    records::VendorRecord f = FieldsOfValues("NEW", v);
    EXPECT_EQ(f.netDays, c.net) << c.netDays;
    EXPECT_EQ(f.dueDayOfMonth, c.due) << c.netDays;
  }
}

}  // namespace
