// Golden bytes of the general-ledger records and the distribution line.
#include "records/gl_records.h"

#include <gtest/gtest.h>

#include "tests/records/hex_bytes.h"

using namespace records;

namespace {

// Doubles are written low byte first, so 100.5, which is 0x4059200000000000, ends in 0x20, 0x59,
// 0x40.
const std::string k100_5 = Hex({0, 0, 0, 0, 0, 0x20, 0x59, 0x40});
const std::string kMinus123_25 = Hex({0, 0, 0, 0, 0, 0xD0, 0x5E, 0xC0});
const std::string k2 = Hex({0, 0, 0, 0, 0, 0, 0, 0x40});
const std::string kHalf = Hex({0, 0, 0, 0, 0, 0, 0xE0, 0x3F});
// 70000 is 0x00011170 and does not fit in sixteen bits, so each field that holds it below is shown
// to be four bytes wide.
const std::string k70000 = Hex({0x70, 0x11, 0x01, 0x00});

TEST(GlRecords, AccountRecordBytes) {
  // Decoding a record full of 'u' marks the bytes no field owns: where 'u' comes back from Encode,
  // the record has carried an unnamed byte through unchanged.
  GlAccountRecord a = GlAccountRecord::Decode(std::string(253, 'u'));
  a.accountCode = "5000";
  a.accountName = "Supplies";
  a.accountKind = "P";
  a.accountFlags = "abc";
  a.accountType = "I";
  for (int s = 0; s < kBudgetSlots; ++s) a.budgetSlots[s] = {"", "", 0};
  a.budgetSlots[0] = {"01", "02", 3};
  a.budgetSlots[33] = {"34", "35", -1};
  std::string b = a.Encode();
  // The texts are padded to fixed widths: code 6, name 30, kind 1, flags 3 and type 1 make 41
  // bytes, and eight kept bytes bring the slots to offset 49.
  EXPECT_EQ(b.substr(0, 49), "5000  Supplies" + std::string(22, ' ') + "PabcI" + std::string(8, 'u'));
  EXPECT_EQ(b.substr(49, 6), "0102" + Hex({3, 0}));
  EXPECT_EQ(b.substr(55, 6), "    " + Hex({0, 0}));
  // Slot s starts at 49 + 6 * s, so slot 33 starts at 247 and its six bytes end the 253-byte
  // record. The -1 also shows that the budget record number is signed.
  EXPECT_EQ(b.substr(247, 6), "3435" + Hex({0xFF, 0xFF}));
  EXPECT_EQ(GlAccountRecord::Decode(b).budgetSlots[33].budgetRecord, -1);
}

TEST(GlRecords, BudgetRecordBytesPeriodsOneToThirtySix) {
  GlBudgetRecord r = GlBudgetRecord::Decode(std::string(800, 'u'));
  r.budgetKey = "5000  0102";
  r.openingBalance = 0.5;
  for (int p = 1; p <= 36; ++p) r.periods[p] = {0, 0, 0, 0};
  // Periods 1 to 12 have no budget amount on file, so the leading 0 here has no bytes of its own.
  // They take 16 bytes each from offset 18, and period 12 starts at 18 + 16 * 11 = 194.
  r.periods[1] = {0, 2.0, 70000, 3};
  r.periods[12] = {0, 100.5, 4, 5};
  // From period 13 the budget amount comes first and an entry takes 24 bytes. The first block ends
  // at 18 + 16 * 12 = 210, and period 36 starts at 210 + 24 * 23 = 762 and ends at 786, which
  // leaves 14 kept bytes of the 800.
  r.periods[13] = {-123.25, 2.0, 70000, 6};
  r.periods[36] = {0.5, 100.5, 7, 70000};
  std::string b = r.Encode();
  EXPECT_EQ(b.substr(0, 18), "5000  0102" + kHalf);
  EXPECT_EQ(b.substr(18, 16), k2 + k70000 + Hex({3, 0, 0, 0}));
  EXPECT_EQ(b.substr(18 + 16 * 11, 16), k100_5 + Hex({4, 0, 0, 0, 5, 0, 0, 0}));
  EXPECT_EQ(b.substr(210, 24), kMinus123_25 + k2 + k70000 + Hex({6, 0, 0, 0}));
  EXPECT_EQ(b.substr(210 + 24 * 23, 24), kHalf + k100_5 + Hex({7, 0, 0, 0}) + k70000);
  EXPECT_EQ(b.substr(786), std::string(14, 'u'));
  GlBudgetRecord back = GlBudgetRecord::Decode(b);
  EXPECT_EQ(back.periods[13].periodBudget, -123.25);
  EXPECT_EQ(back.periods[36].lastBatchEntry, 70000);
}

TEST(GlRecords, BatchHeaderBytes) {
  GlBatchHeaderRecord h = GlBatchHeaderRecord::Decode(std::string(160, 'u'));
  h.entryCount = 70000;
  h.postingCounter = 2.5f;
  h.generalJournalCounter = 1000.0f;
  h.otherJournalCounters1 = {1.5f, 0.75f};
  h.purchaseJournalCounter = 2.0f;
  h.cashDisbursementCounter = 3.0f;
  h.otherJournalCounter2 = 4.0f;
  // The count takes four bytes and the seven single-precision counters 28, so the fields end at
  // offset 32 and the other 128 bytes must be kept. The counters all differ, so two that changed
  // places would show.
  EXPECT_EQ(h.Encode(), k70000 + Hex({0, 0, 0x20, 0x40, 0, 0, 0x7A, 0x44, 0, 0, 0xC0, 0x3F, 0, 0,
                                      0x40, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40, 0, 0, 0x80,
                                      0x40}) +
                            std::string(128, 'u'));
}

TEST(GlRecords, BatchRecordBytes) {
  GlBatchRecord r = GlBatchRecord::Decode(std::string(160, 'u'));
  r.batchKey = "5000  0102";
  r.currencyCode = "C";
  r.sourceModule = "AP";
  r.entryDate = "910615";
  r.postingNumber = 2.5f;
  r.lineAmount = 100.5;
  r.lineDescription = "ACME01 inv    100";
  r.vendorMarks = "ACME01N";
  r.journalCode = "CD";
  r.journalNumber = 1000.0f;
  r.invoiceNumber = "   100";
  r.checkNumber = "  1001";
  r.apEntryType = 2;
  r.discountAmount = -123.25;
  r.lineReference = "910615";
  r.originalAmount = 2.0;
  r.debitApplied = 0.5;
  r.spareAmount1 = 100.5;
  r.spareAmount2 = 2.0;
  r.nextBatchEntry = 70000;
  // The expected text adds up to 160 bytes. Ten bytes before the next-entry pointer come out blank
  // although the record was decoded from 'u'; just the last six are kept as they were.
  std::string expected = "5000  0102C AP910615" + Hex({0, 0, 0x20, 0x40}) + k100_5 +
                         "ACME01 inv    100" + std::string(13, ' ') + "ACME01N     CD" +
                         Hex({0, 0, 0x7A, 0x44}) + "   100  1001" + Hex({2, 0}) + kMinus123_25 +
                         "910615" + k2 + kHalf + k100_5 + k2 + std::string(10, ' ') + k70000 +
                         std::string(6, 'u');
  EXPECT_EQ(r.Encode(), expected);
  // Decoding the expected bytes and encoding them again catches a field that is read from one
  // position and written to another.
  EXPECT_EQ(GlBatchRecord::Decode(expected).Encode(), expected);
}

TEST(GlRecords, DistributionLineAndSplit) {
  GlDistributionLine l{"5000", "Supplies", "01", "02", 100.5, "D"};
  std::string text = l.Encode();
  EXPECT_EQ(text, "5000  Supplies" + std::string(22, ' ') + "0102" + k100_5 + "D");
  std::vector<std::string> lines = {text, ""};
  std::string account, description, division, profitCenter, amount, dc;
  // Lines are numbered from 1 here: number 1 picks lines[0] and number 2 the empty lines[1].
  SplitDistributionLine(lines, 1, account, description, division, profitCenter, amount, dc);
  EXPECT_EQ(account, "5000  ");
  EXPECT_EQ(description, "Supplies" + std::string(22, ' '));
  EXPECT_EQ(division + profitCenter, "0102");
  // The amount comes back as its eight raw bytes and not as a number, so the caller still has to
  // decode it.
  EXPECT_EQ(amount, k100_5);
  EXPECT_EQ(dc, "D");
  // The same strings are passed again, so the empty result also shows that an empty line clears
  // what the previous split left in them.
  SplitDistributionLine(lines, 2, account, description, division, profitCenter, amount, dc);
  EXPECT_EQ(account + description + division + profitCenter + amount + dc, "");
}

}  // namespace
