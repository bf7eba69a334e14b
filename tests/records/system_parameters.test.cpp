// Golden bytes of the SYSPARAM and GLSPACCT records.
#include "records/system_parameters.h"

#include <gtest/gtest.h>

#include "tests/records/hex_bytes.h"

using namespace records;

namespace {

// Compares encoded fixed-width records with exact bytes, so a moved field, a changed width or
// another byte order fails here. Records decoded from a run of one filler letter show that bytes
// outside the named fields come back from Encode unchanged. Records built from nothing show how
// short texts are padded with blanks.
TEST(SystemParameterRecords, CountFiscalYearAndClosingBytes) {
  std::string stored(73, 'k');
  ParameterCountRecord count = ParameterCountRecord::Decode(stored);
  count.divisionCount = 12;
  EXPECT_EQ(count.Encode(), Hex({12, 0}) + std::string(71, 'k'));

  FiscalYearRecord year;
  year.setUpMarker = "@";
  // The date steps by 101 a period: p = 1 gives 910101 at offset 1 + 6 * 1 = 7 and p = 11 gives
  // 911111 at offset 67, so two swapped periods would show.
  for (int p = 0; p < 12; ++p) year.periodEndDates[p] = "9" + std::to_string(10000 + p * 101);
  std::string b = year.Encode();
  EXPECT_EQ(b.substr(0, 7), "@910000");
  EXPECT_EQ(b.substr(7, 6), "910101");
  EXPECT_EQ(b.substr(67, 6), "911111");
  EXPECT_EQ(FiscalYearRecord::Decode(b).YearCode(), "91");
  EXPECT_TRUE(FiscalYearRecord::Decode(b).IsSetUp());
  EXPECT_FALSE(FiscalYearRecord::Decode(std::string(73, ' ')).IsSetUp());

  CurrencyClosingRecord closing = CurrencyClosingRecord::Decode(stored);
  closing.setUpMarker = "@";
  closing.exchangeRate = 1.5f;
  closing.periodsClosedFlag = "Y";
  closing.closedThroughDate = "910331";
  // The parts add up to the record's 73 bytes: 1 + 30 + 4 + 1 + 6 + 31. The rate 1.5f is
  // 0x3FC00000, stored low byte first.
  EXPECT_EQ(closing.Encode(), "@" + std::string(30, 'k') + Hex({0, 0, 0xC0, 0x3F}) + "Y910331" +
                                  std::string(31, 'k'));
}

TEST(SystemParameterRecords, DivisionAndSpecialAccountBytes) {
  DivisionRecord d;
  d.divisionCode = "01";
  d.divisionName = "East";
  d.firstRate = 2.5f;
  d.salesTaxPercent = 0.75f;
  d.profitCenterCode = "02";
  d.profitCenterName = "Sales";
  std::string b = d.Encode();
  EXPECT_EQ(b, "01East" + std::string(25, ' ') + Hex({0, 0, 0x20, 0x40, 0, 0, 0x40, 0x3F}) +
                   "02Sales" + std::string(27, ' '));
  DivisionRecord back = DivisionRecord::Decode(b);
  EXPECT_EQ(back.salesTaxPercent, 0.75f);
  EXPECT_EQ(back.profitCenterName.substr(0, 5), "Sales");

  SpecialAccountRecord s = SpecialAccountRecord::Decode(std::string(17, 'u'));
  EXPECT_EQ(s.Account(), "");  // no "@" marker: a blank account
  s.setUpMarker = "@";
  s.specialAccount = "2100";
  EXPECT_EQ(s.Encode(), "@2100  " + std::string(10, 'u'));
  // Account returns the whole six-byte field, so code that compares it with "2100" has to allow
  // for the two trailing blanks.
  EXPECT_EQ(SpecialAccountRecord::Decode(s.Encode()).Account(), "2100  ");
}

}  // namespace
