// Golden bytes of the vendor ledger entry and the purchase-history record.
#include "records/ledger_records.h"

#include <gtest/gtest.h>

#include "tests/records/hex_bytes.h"

using namespace records;

namespace {

const std::string k100_5 = Hex({0, 0, 0, 0, 0, 0x20, 0x59, 0x40});     // 100.5
const std::string kMinus123_25 = Hex({0, 0, 0, 0, 0, 0xD0, 0x5E, 0xC0});  // -123.25
const std::string k2 = Hex({0, 0, 0, 0, 0, 0, 0, 0x40});               // 2.0
const std::string kHalf = Hex({0, 0, 0, 0, 0, 0, 0xE0, 0x3F});          // 0.5

TEST(LedgerRecords, LedgerEntryBytes) {
  // The 'u' filler shows which bytes belong to no field: in this record the last 13 of 128, which
  // Encode must hand back unchanged.
  LedgerEntry e = LedgerEntry::Decode(std::string(128, 'u'));
  e.vendorCode = "ACME01";
  // The second code differs from the first here, so a mix-up of the two would show.
  e.secondVendorCode = "ACME02";
  e.division = "01";
  e.profitCenter = "02";
  e.currencyCode = "C";
  e.entryDate = "910615";
  e.entryType = 3;
  e.invoiceNumber = "   100";
  e.purchaseOrderNumber = "PO12345";
  e.referenceNumber = "     7";
  e.entryAmount = 100.5;
  e.secondAmount = -123.25;
  e.entryDescription = "comment";
  e.reservedCode = "RSV";
  e.discountTaken = 2.0;
  e.nextEntry = 300;
  e.discountPercent = 2.5f;
  e.discountDays = 10;
  e.netDays = 30;
  e.dueDayOfMonth = 15;
  // The currency code is padded to three characters and the description to thirty. The numbers at
  // the end are the int16 link, the single 2.5 and three more int16 values, together twelve bytes.
  std::string expected = "ACME01ACME020102C  910615" + Hex({3, 0}) + "   100PO12345     7" +
                         k100_5 + kMinus123_25 + "comment" + std::string(23, ' ') + "RSV" + k2 +
                         Hex({0x2C, 0x01, 0, 0, 0x20, 0x40, 10, 0, 30, 0, 15, 0}) +
                         std::string(13, 'u');
  EXPECT_EQ(e.Encode(), expected);
  EXPECT_EQ(LedgerEntry::Decode(expected).Encode(), expected);
}

TEST(LedgerRecords, PurchaseHistoryBytesAndCountRecords) {
  PurchaseHistoryRecord r;
  r.vendorCode = "ACME01";
  r.secondVendorCode = "ACME02";
  r.previousYearTotal = 0.5;
  // All twelve periods are set, and only the first and the last are not zero, so a shift by one
  // period would show at either end.
  for (int p = 0; p < 12; ++p) r.periodPurchases[p] = p == 11 ? 100.5 : 0;
  r.periodPurchases[0] = 2.0;
  std::string b = r.Encode();
  // Two codes of 6, the total of 8 and twelve doubles make 116 bytes. The fields fill the record,
  // so no filler is needed here.
  ASSERT_EQ(b.size(), 116u);
  EXPECT_EQ(b.substr(0, 20), "ACME01ACME02" + kHalf);
  EXPECT_EQ(b.substr(20, 8), k2);
  // Periods 2 to 11 are zero, and a double 0 is eight zero bytes, not blanks.
  EXPECT_EQ(b.substr(28, 80), std::string(80, '\0'));
  EXPECT_EQ(b.substr(108, 8), k100_5);

  // The count record is as long as a history record: two bytes of count and 114 blanks.
  EXPECT_EQ(EncodePurchaseHistoryCount(3), Hex({3, 0}) + std::string(114, ' '));
  std::string old = Hex({1, 0}) + std::string(126, 'q');
  // The ledger's count record is rewritten from its old bytes: the count is replaced, four blanks
  // follow, and the other 122 bytes must stay.
  EXPECT_EQ(EncodeLedgerCount(2, old), Hex({2, 0}) + "    " + std::string(122, 'q'));
}

}  // namespace
