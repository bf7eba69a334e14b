// Golden bytes of the vendor master's records: every field of the control record, the vendor
// record and the index entries at its offset, and unlisted bytes kept through a round trip.
#include "records/vendor_records.h"

#include <gtest/gtest.h>

#include "records/record_bytes.h"
#include "tests/records/hex_bytes.h"

using namespace records;

namespace {

// Fixes the byte layout of the vendor master's records, with numbers stored low byte first and
// texts padded with blanks. Fields are set and encoded, then compared at their offsets, and
// decoding those bytes must give the same values again. GetInt16 and the field table count
// positions from 1, while substr counts from 0.
TEST(VendorRecords, ControlRecordBytes) {
  VendorControlRecord c;
  c.recordsUsed = 300;
  c.activeVendors = -3;
  c.lastCheckNumbers = {2.5f, 1000.0f, 1.5f, 0.75f};
  std::string b = c.Encode();
  ASSERT_EQ(b.size(), 280u);
  // 300 is 0x012C, stored as 2C 01, and -3 is 0xFFFD, stored as FD FF.
  EXPECT_EQ(b.substr(0, 4), Hex({0x2C, 0x01, 0xFD, 0xFF}));
  EXPECT_EQ(b.substr(4, 16), Hex({0, 0, 0x20, 0x40, 0, 0, 0x7A, 0x44, 0, 0, 0xC0, 0x3F, 0, 0,
                                  0x40, 0x3F}));
  EXPECT_EQ(b.substr(20), std::string(260, ' '));
}

TEST(VendorRecords, ControlRecordKeepsUnlistedBytesAndSeesBlankSlots) {
  std::string stored(280, 'x');
  stored.replace(4, 4, "    ");
  VendorControlRecord c = VendorControlRecord::Decode(stored);
  EXPECT_TRUE(c.CheckSlotBlank(1));
  EXPECT_FALSE(c.CheckSlotBlank(2));
  c.activeVendors = 7;
  std::string b = c.Encode();
  // Only bytes 2 and 3 may change. The four blanks of slot 1 must come back as blanks, not as a
  // number that was read from them and written again.
  EXPECT_EQ(b.substr(4), stored.substr(4));
  EXPECT_EQ(GetInt16(b, 3), 7);
}

TEST(VendorRecords, VendorRecordBytes) {
  VendorRecord v;
  v.vendorCode = "ACME01";
  v.vendorName = "Acme Supplies";
  v.addressLine1 = "1 Main";
  v.addressLine2 = "Suite 2";
  v.addressLine3 = "Springfield";
  v.postalCode = "K1A 0B1";
  v.phoneNumber = "  555-1234";
  v.contactName = "Pat";
  v.discountPercent = 2.5f;
  v.discountDays = 10;
  v.netDays = 30;
  v.dueDayOfMonth = 15;
  v.currencyCode = "C";
  v.vendorComment = "comment";
  v.vendorBalance = -123.25;
  v.ledgerHead = 2;
  v.purchaseRecordLastYear = 3;
  v.purchaseRecordThisYear = 4;
  v.purchaseRecordNextYear = 5;
  v.expenseAccount = "5000";
  v.faxNumber = "555-9";
  v.purchaseOrderHead = 6;
  v.reservedWord = 7;
  v.inventoryPurchaseHead = 70000;
  v.reservedLong = 8;
  std::string b = v.Encode();
  ASSERT_EQ(b.size(), 280u);
  // The fields follow one another without a gap: each position is the one before plus its length,
  // and the last seven blanks end at byte 280. A new field can only come out of those blanks.
  struct Field { int pos; std::string bytes; } fields[] = {
      {1, "ACME01"},
      {7, "Acme Supplies" + std::string(17, ' ')},
      {37, "1 Main" + std::string(24, ' ')},
      {67, "Suite 2" + std::string(23, ' ')},
      {97, "Springfield" + std::string(19, ' ')},
      {127, "K1A 0B1       "},
      {141, "  555-1234    "},
      {155, "Pat" + std::string(27, ' ')},
      {185, Hex({0, 0, 0x20, 0x40})},
      {189, Hex({10, 0, 30, 0, 15, 0})},
      {195, "C"},
      {196, "comment" + std::string(23, ' ')},
      {226, Hex({0, 0, 0, 0, 0, 0xD0, 0x5E, 0xC0})},
      {234, Hex({2, 0, 3, 0, 4, 0, 5, 0})},
      {242, "5000  "},
      {248, "555-9         "},
      {262, Hex({6, 0, 7, 0, 0x70, 0x11, 0x01, 0x00, 8, 0, 0, 0})},
      {274, "       "},
  };
  for (const Field& f : fields)
    EXPECT_EQ(b.substr(f.pos - 1, f.bytes.size()), f.bytes) << "offset " << f.pos;
  VendorRecord back = VendorRecord::Decode(b);
  EXPECT_EQ(back.Encode(), b);
  EXPECT_EQ(back.vendorBalance, -123.25);
  // 70000 is 0x00011170, too large for 16 bits, so this pointer shows that all four of its bytes
  // are used.
  EXPECT_EQ(back.inventoryPurchaseHead, 70000);
}

TEST(VendorRecords, CashVendorHasZeroNumbersNotBlanks) {
  std::string b = CashVendor("U").Encode();
  EXPECT_EQ(b.substr(0, 28), "CASH  This is a cash vendor.");
  // Blanks in these places would decode as large meaningless numbers, so a new record needs real
  // zeros in its number fields and blanks only in its texts.
  EXPECT_EQ(b.substr(184, 10), std::string(10, '\0'));  // terms
  EXPECT_EQ(b.substr(194, 1), "U");
  EXPECT_EQ(b.substr(225, 16), std::string(16, '\0'));  // balance and pointers
  EXPECT_EQ(b.substr(241, 20), std::string(20, ' '));   // account and fax
  EXPECT_EQ(b.substr(261, 12), std::string(12, '\0'));
}

TEST(VendorRecords, IndexEntryAndCountBytes) {
  EXPECT_EQ((VendorIndexEntry{"CASH  ", 2}.Encode()), "CASH  " + Hex({2, 0}));
  // A short key is padded to six bytes, and -5 is 0xFFFB, which shows that the pointer is signed.
  EXPECT_EQ((VendorIndexEntry{"B", -5}.Encode()), "B     " + Hex({0xFB, 0xFF}));
  // The count record is as long as an entry, eight bytes, because both live in the same file of
  // fixed-length records.
  EXPECT_EQ(EncodeIndexCount(5), Hex({5, 0}) + "      ");
  VendorIndexEntry e = VendorIndexEntry::Decode("Z     " + Hex({0x2C, 0x01}));
  // Decoding leaves the padding on the key, so it has to be trimmed before it is compared with a
  // bare code.
  EXPECT_EQ(e.indexKey, "Z     ");
  EXPECT_EQ(e.recordPointer, 300);
}

}  // namespace
