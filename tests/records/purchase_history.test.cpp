// The purchase-history update with its carry-over, and the reading of the parameters.
#include "records/purchase_history.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/parameter_reading.h"
#include "tests/records/company_fixture.h"

using namespace records;

namespace {

class PurchaseHistory : public CompanyTest {
 protected:
  // Reads one record of a year's file, named by its two-digit year code. File 20 is closed again
  // so that the next call can open another year under the same number. Record 1 holds the count,
  // so a vendor's first record in a new file is 2.
  PurchaseHistoryRecord Year(const std::string& code, std::int16_t record) {
    platform::OpenRecordFile(20, dir.File("APPURC" + code + ".RND"), 116);
    PurchaseHistoryRecord r = PurchaseHistoryRecord::Decode(Record(20, record));
    platform::CloseFile(20);
    return r;
  }
};

TEST_F(PurchaseHistory, PeriodsFourteenAndTwentySixWithTheCarryOver) {
  company.FiscalYearsAround("910615").Vendor({.code = "ACME", .name = "A"});
  Build();
  OpenVendorFile();
  VendorRecord v = Vendor("ACME");
  std::int16_t record = company.VendorRecordOf("ACME");
  // Periods are numbered across the years: 13 to 24 are this year and 25 to 36 the next. So 14
  // falls on index 1 of this year and 26 on index 1 of the next.
  AddToPurchaseHistory(record, v, 14, 100.0, company.YearCodes());
  AddToPurchaseHistory(record, v, 26, 40.0, company.YearCodes());
  // This purchase comes after next year's record was made. It must be added to period 14 and also
  // to the carried-over total there, which goes from 100 to 100.5.
  AddToPurchaseHistory(record, v, 14, 0.5, company.YearCodes());
  EXPECT_EQ(Vendor("ACME").purchaseRecordThisYear, 2);
  EXPECT_EQ(Vendor("ACME").purchaseRecordNextYear, 2);
  // Nothing was posted to last year, so no record is made there and the pointer stays 0.
  EXPECT_EQ(Vendor("ACME").purchaseRecordLastYear, 0);
  PurchaseHistoryRecord thisYear = Year("91", 2), nextYear = Year("92", 2);
  EXPECT_EQ(thisYear.vendorCode, "ACME  ");
  EXPECT_DOUBLE_EQ(thisYear.periodPurchases[1], 100.5);
  EXPECT_DOUBLE_EQ(nextYear.previousYearTotal, 100.5);
  EXPECT_DOUBLE_EQ(nextYear.periodPurchases[1], 40.0);
}

TEST_F(PurchaseHistory, ACarryOverIntoAYearWithoutYearCodeIsSkipped) {
  company.WithoutFiscalYear(3).Vendor({.code = "ACME", .name = "A"});
  Build();
  OpenVendorFile();
  VendorRecord v = Vendor("ACME");
  // With the third fiscal year left out there is no code for next year's file. The purchase itself
  // must still be stored in this year's.
  AddToPurchaseHistory(company.VendorRecordOf("ACME"), v, 14, 10.0, SharedYearCodes());
  // This is the name that would come out if the file name were built with an empty year code.
  EXPECT_FALSE(std::filesystem::exists(dir.File("APPURC.RND")));
  EXPECT_EQ(Vendor("ACME").purchaseRecordNextYear, 0);
  EXPECT_DOUBLE_EQ(Year("91", 2).periodPurchases[1], 10.0);
}

// A full year's file dropped the purchase without a word, and at 32766 records the vendor's
// new pointer wrapped to -32768.
TEST_F(PurchaseHistory, AFullYearFileRaisesTheOverflowErrorInsteadOfDroppingThePurchase) {
  company.FiscalYearsAround("910615").Vendor({.code = "ACME", .name = "A"});
  Build();
  OpenVendorFile();
  platform::OpenRecordFile(20, dir.File("APPURC91.RND"), 116);
  // A count of 32765 besides the count record makes the next record 32767, the last number the
  // vendor's int16 pointer can hold.
  platform::PutRecord(20, 1, EncodePurchaseHistoryCount(32765));
  testsupport::HoldRecords(20, 32766);
  // The file is closed before the update, which works on the same year file.
  platform::CloseFile(20);
  VendorRecord v = Vendor("ACME");
  std::int16_t record = company.VendorRecordOf("ACME");
  AddToPurchaseHistory(record, v, 14, 10.0, company.YearCodes());
  EXPECT_EQ(Vendor("ACME").purchaseRecordThisYear, 32767);
  EXPECT_EQ(handler.Count(platform::error_code::kOverflow), 0);

  VendorRecord other = Vendor("ACME");
  // With the pointer at 0 the update takes the vendor as having no record for this year and has to
  // append one. With 32767 left in, it could add to the existing record and would not meet the
  // limit.
  other.purchaseRecordThisYear = 0;
  AddToPurchaseHistory(record, other, 14, 10.0, company.YearCodes());
  EXPECT_EQ(handler.Count(platform::error_code::kOverflow), 1);
  EXPECT_NE(platform::RunTimeErrorDetail().find("APPURC91"), std::string::npos);
  // After the refusal neither the copy in memory nor the vendor on file may have a new pointer.
  EXPECT_EQ(other.purchaseRecordThisYear, 0);
  EXPECT_EQ(Vendor("ACME").purchaseRecordThisYear, 32767);
}

TEST_F(PurchaseHistory, SpqpstReadsYearsClosingAndSortedDivisionCodes) {
  company.ClosedThrough("910331")
      .Division("20", "B", "01", "x").Division("10", "A", "01", "x")
      .Division("20", "B", "02", "y").Division("05", "C", "01", "x");
  Build();
  platform::OpenRecordFile(kSystemParameterFileNumber, dir.File("SYSPARAM.RND"), 73);
  std::int16_t count = 0, lastSet = 0, thisSet = 0, nextSet = 0, codeCount = 0;
  std::string last, thisYear, next, closed(6, ' ');
  std::array<std::string, 35> records, codes;
  SPQPST01(count, lastSet, last, thisSet, thisYear, nextSet, next, closed, records, codeCount, codes);
  // The count is of division entries, not of different codes: 20 appears twice, so there are four
  // entries but three codes.
  EXPECT_EQ(count, 4);
  // A year that was found sets its flag to -1, so three years add up to -3.
  EXPECT_EQ(lastSet + thisSet + nextSet, -3);
  EXPECT_EQ(thisYear.substr(0, 7), "@910131");
  EXPECT_EQ(closed, "910331");
  EXPECT_EQ(codeCount, 3);
  // The codes come back sorted and without duplicates, from index 1 on. The records keep the order
  // of the file, so the third is still the first entry of division 20.
  EXPECT_EQ(codes[1] + codes[2] + codes[3], "051020");
  EXPECT_EQ(records[3].substr(0, 3), "20B");
}

TEST_F(PurchaseHistory, SpqpstClampsTheDivisionCountAndKeepsAnOpenClosing) {
  company.DivisionCount(90).Division("01", "A", "01", "x").WithoutFiscalYear(1);
  Build();
  platform::OpenRecordFile(kSystemParameterFileNumber, dir.File("SYSPARAM.RND"), 73);
  std::int16_t count = 0, lastSet = 0, thisSet = 0, nextSet = 0, codeCount = 0;
  std::string last = "kept", thisYear, next, closed(6, ' ');
  std::array<std::string, 35> records, codes;
  SPQPST01(count, lastSet, last, thisSet, thisYear, nextSet, next, closed, records, codeCount, codes);
  // The arrays have 35 places and are used from index 1, so 34 is the highest count that fits. A
  // stored count of 90 must be cut to that before the entries are read.
  EXPECT_EQ(count, 34);
  EXPECT_EQ(lastSet, 0);
  // For a year that is missing the flag is 0 and the caller's text is left alone, so the flag has
  // to be checked before the text is used.
  EXPECT_EQ(last, "kept");
  EXPECT_EQ(closed, "      ");

  company.SpecialAccount(5, "2000");
  Build();
  platform::OpenRecordFile(21, dir.File("GLSPACCT.RND"), 17);
  EXPECT_EQ(ReadSpecialAccount(21, 5), "2000  ");
  // A number with no account set, and one as high as 80, both give an empty text.
  EXPECT_EQ(ReadSpecialAccount(21, 6), "");
  EXPECT_EQ(ReadSpecialAccount(21, 80), "");
}

}  // namespace
