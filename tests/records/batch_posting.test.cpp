// The batch writer: the invoice posting's batch, the period chains and the roll-forward,
// the last-line rounding, dropped lines, and what each journal policy does differently.
#include "records/batch_posting.h"

#include <cmath>

#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "tests/records/company_fixture.h"

using namespace records;

namespace {

// Posts short lists of lines through PostBatch to a company built on disk, then reads back the
// batch entries, the batch header and the budget records. Line and Posting supply ordinary input,
// and each test changes the fields it is about. The posting files must be open before PostBatch
// runs. Record 1 of a period's batch file is the header, so the first entry is record 2 and n
// entries end at record n + 1.
BatchLine Line(const std::string& account, double amount, const std::string& dc,
               const std::string& dv = "01", const std::string& pc = "01",
               const std::string& description = "line") {
  BatchLine l;
  // The braces fill the fields in their declared order, which differs from the parameter order:
  // the description comes second and the amount fifth. Two swapped strings would still compile.
  l.line = {account, description, dv, pc, amount, dc};
  return l;
}

// Accounts 1000 and 2000 are of type B, 4950 and 5000 of type I, which decides how far an amount
// rolls forward. Account 5000 has a blank slot between 0101 and 0302, so a search for a slot has
// an unused one to pass over.
class BatchPostingTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    company.Vendor({.code = "ACME", .name = "Acme", .currency = "C"})
        .Account("1000", "Bank", "B", {{"01", "01"}})
        .Account("2000", "Payables", "B", {{"01", "01"}, {"02", "02"}})
        .Account("4950", "Exchange", "I", {{"01", "01"}})
        .Account("5000", "Supplies", "I", {{"01", "01"}, {"  ", "  "}, {"03", "02"}, {"04", "05"}});
    Build();
  }
  // The period must agree with the one given to OpenPostingFiles: that call picks the batch file,
  // while this value picks the budget period whose amount and chain are updated.
  BatchPosting Posting(int period = 14) {
    BatchPosting p;
    p.period = period;
    p.entryDate = "910215";
    p.vendorCode = "ACME  ";
    p.currencyCode = "C";
    p.invoiceNumber = "   100";
    p.apEntryType = 1;
    p.unconvertedAccounts = {"2000", "4950"};
    return p;
  }
};

TEST_F(BatchPostingTest, AForeignInvoiceConvertsAllButPayablesAndExchange) {
  OpenPostingFiles(14);
  BatchPosting p = Posting();
  p.rate = 1.2345;
  // Only 5000 is converted: 100 x 1.2345 = 123.45. Payables and exchange are listed as unconverted
  // and keep 100 and 23.45, so the three stored amounts add up to zero.
  BatchResult r = PostBatch(PurchaseJournalPolicy(), p,
                            {Line("5000", 100, "D"), Line("2000", 100, "C"), Line("4950", 23.45, "C")});
  ASSERT_EQ(r.records, (std::vector<std::int32_t>{2, 3, 4}));
  EXPECT_DOUBLE_EQ(Written(2).lineAmount, 123.45);
  EXPECT_DOUBLE_EQ(Written(3).lineAmount, -100.00);
  EXPECT_DOUBLE_EQ(Written(4).lineAmount, -23.45);
  EXPECT_NEAR(r.total, 0, 1e-9);
  GlBatchHeaderRecord h = BatchHeader();
  EXPECT_EQ(h.entryCount, 3);
  EXPECT_EQ(h.postingCounter, 1.0f);
  EXPECT_EQ(h.purchaseJournalCounter, 1.0f);
  EXPECT_EQ(h.cashDisbursementCounter, 0.0f);
  GlBatchRecord line = Written(2);
  EXPECT_EQ(line.batchKey, "5000  0101");
  EXPECT_EQ(line.vendorMarks, "ACME  ACME  ");
  EXPECT_EQ(line.journalCode, "PJ");
  EXPECT_EQ(line.journalNumber, 1.0f);
  EXPECT_EQ(line.postingNumber, 1.0f);
  EXPECT_EQ(line.currencyCode, "C ");
  EXPECT_EQ(line.invoiceNumber, "   100");
  // The budget period holds both ends of a chain through the batch file. After one entry the first
  // and last both name record 2.
  GlBudgetRecord b = Budget("5000");
  EXPECT_EQ(b.periods[14].firstBatchEntry, 2);
  EXPECT_EQ(b.periods[14].lastBatchEntry, 2);

  // A second posting to the same account links the first entry to it.
  PostBatch(PurchaseJournalPolicy(), p, {Line("5000", 10, "D"), Line("2000", 12.35, "C")});
  // The new entry lands in record 5, after the three earlier ones. The chain's head stays at 2,
  // its tail moves to 5, and record 2 is rewritten to point at 5.
  b = Budget("5000");
  EXPECT_EQ(b.periods[14].firstBatchEntry, 2);
  EXPECT_EQ(b.periods[14].lastBatchEntry, 5);
  EXPECT_EQ(Written(2).nextBatchEntry, 5);
  EXPECT_EQ(BatchHeader().postingCounter, 2.0f);
}

TEST_F(BatchPostingTest, PeriodAmountsRollForwardToTheYearEndOrToPeriod36) {
  struct Case { int period; const char* account; int last; } cases[] = {
      {5, "5000", 12}, {5, "2000", 36}, {14, "5000", 24}, {36, "5000", 36}, {36, "2000", 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.account) + " in period " + std::to_string(c.period));
    OpenPostingFiles(c.period);
    GlBudgetRecord before = Budget(c.account);
    // A budget figure inside the range that rolls forward shows that only the amounts change, not
    // the budgets beside them.
    before.periods[20].periodBudget = 500;
    platform::PutRecord(kAccountTotalsFile, company.BudgetRecordOf(c.account, "01", "01"),
                        before.Encode());
    PostBatch(PurchaseJournalPolicy(), Posting(c.period), {Line(c.account, 10, "D")});
    GlBudgetRecord after = Budget(c.account);
    for (int q = 1; q <= 36; ++q) {
      // The expected change is measured against the record read just before the posting, because
      // the cases share accounts and their amounts pile up from one case to the next.
      double added = q >= c.period && q <= c.last ? 10 : 0;
      EXPECT_DOUBLE_EQ(after.periods[q].periodAmount, before.periods[q].periodAmount + added) << q;
      EXPECT_EQ(after.periods[q].periodBudget, before.periods[q].periodBudget) << q;
    }
  }
}

TEST_F(BatchPostingTest, ChainsPassThirtyTwoThousandEntries) {
  OpenPostingFiles(14);
  GlBatchHeaderRecord h = GlBatchHeaderRecord::Decode(std::string(160, ' '));
  // 40000 is above 32767, the largest 16-bit signed value. With the header, 40000 entries take
  // records 1 to 40001, so the two postings below must land in 40002 and 40003, and their links
  // must hold those numbers.
  h.entryCount = 40000;
  platform::PutRecord(kPeriodBatchFile, 1, h.Encode());
  testsupport::HoldRecords(kPeriodBatchFile, 40001);
  PostBatch(PurchaseJournalPolicy(), Posting(), {Line("5000", 1, "D")});
  PostBatch(PurchaseJournalPolicy(), Posting(), {Line("5000", 1, "D")});
  GlBudgetRecord b = Budget("5000");
  EXPECT_EQ(b.periods[14].firstBatchEntry, 40002);
  EXPECT_EQ(b.periods[14].lastBatchEntry, 40003);
  EXPECT_EQ(Written(40002).nextBatchEntry, 40003);
  EXPECT_EQ(BatchHeader().entryCount, 40002);
}

TEST_F(BatchPostingTest, TheLastLineTakesUpADifferenceBelowFiftyCents) {
  OpenPostingFiles(14);
  // 33.33 + 33.33 - 66.67 leaves -0.01, so the last line is stored as -66.66 and the batch
  // balances.
  BatchResult fixed = PostBatch(PurchaseJournalPolicy(), Posting(),
                                {Line("5000", 33.33, "D"), Line("5000", 33.33, "D"),
                                 Line("2000", 66.67, "C")});
  EXPECT_DOUBLE_EQ(Written(fixed.records[2]).lineAmount, -66.66);
  // 66.66 - 67.16 is exactly fifty cents off, which is no longer below the limit, so the last line
  // stays as given.
  BatchResult left = PostBatch(PurchaseJournalPolicy(), Posting(),
                               {Line("5000", 66.66, "D"), Line("2000", 67.16, "C")});
  EXPECT_DOUBLE_EQ(Written(left.records[1]).lineAmount, -67.16);
}

TEST_F(BatchPostingTest, AMissingAccountOrSlotDropsOnlyThatLine) {
  OpenPostingFiles(14);
  // A slot of division 02, profit centre 01 without a budget record is no slot.
  std::int16_t accountRecord = company.AccountRecordOf("5000");
  GlAccountRecord account = GlAccountRecord::Decode(Record(kAccountFile, accountRecord));
  // Record number 0 marks a slot that has no budget record. The division and profit centre match
  // the second line below, so only the zero can make that line drop.
  account.budgetSlots[1] = {"02", "01", 0};
  platform::PutRecord(kAccountFile, accountRecord, account.Encode());
  GlBudgetRecord before = Budget("5000");
  BatchResult r = PostBatch(PurchaseJournalPolicy(), Posting(),
                            {Line("9999", 5, "D"), Line("5000", 5, "D", "02", "01"),
                             Line("5000", 5, "D", "05", "05"), Line("2000", 5, "C")});
  EXPECT_EQ(r.linesWritten, 1);
  EXPECT_EQ(BatchHeader().entryCount, 1);
  // Comparing the encoded bytes shows that neither dropped line for 5000 touched an amount or a
  // chain pointer of the 0101 budget record.
  EXPECT_EQ(Budget("5000").Encode(), before.Encode());
  EXPECT_EQ(PostBatch(PurchaseJournalPolicy(), Posting(), {}).linesWritten, 0);
  EXPECT_EQ(BatchHeader().postingCounter, 1.0f);  // an empty list writes no header
}

TEST_F(BatchPostingTest, TheGeneralJournalFallsBackToTheFirstUsedSlotAndAddsAsStored) {
  OpenPostingFiles(14);
  BatchPosting p = Posting();
  p.rate = 2;  // never applied to "GL"
  // 5000 has no slot 0909, so the line goes to 0101. The amount 10.005 is stored unrounded, and
  // 10.005 - 4 gives the 6.005 checked in the budget below. The entry type is stored as 9 although
  // the posting says 1.
  BatchResult r = PostBatch(GeneralJournalPolicy(), p,
                            {Line("5000", 10.005, "D", "09", "09"), Line("5000", 4, "C")});
  ASSERT_EQ(r.linesWritten, 2);
  GlBatchRecord first = Written(2);
  EXPECT_EQ(first.batchKey, "5000  0101");
  EXPECT_DOUBLE_EQ(first.lineAmount, 10.005);
  EXPECT_EQ(first.currencyCode, "  ");
  EXPECT_EQ(first.lineDescription, LeftJustify("ACME   invoice    100.", 30));
  EXPECT_EQ(first.apEntryType, 9);
  EXPECT_EQ(first.journalCode, "GL");
  EXPECT_DOUBLE_EQ(Written(3).lineAmount, -4);
  GlBatchHeaderRecord h = BatchHeader();
  EXPECT_EQ(h.entryCount, 2);
  EXPECT_EQ(h.postingCounter, 1.0f);
  EXPECT_EQ(h.generalJournalCounter, 1.0f);
  EXPECT_DOUBLE_EQ(Budget("5000").periods[14].periodAmount, 6.005);

  OpenPeriodBatch("15");
  PostBatch(GeneralJournalPolicy(), Posting(15), {Line("9999", 1, "D")});
  EXPECT_EQ(platform::FileLength(kPeriodBatchFile), 0);  // nothing written, no header either
}

TEST_F(BatchPostingTest, PaymentEntryLinesTurnConvertSkipZerosAndMarkFallbacks) {
  OpenPostingFiles(14);
  BatchPosting p = Posting();
  p.apEntryType = 2;
  p.checkNumber = "1001";
  p.manualCheck = "N";
  p.transactionRateAccounts = {"1000"};
  p.transactionRate = 1.5;
  p.rate = 2;
  p.unconvertedAccounts = {"2000"};
  BatchLine bank = Line("1000", -98, "D", "01", "01", "ACME   inv    100");
  bank.discount = 2;
  bank.debit = 3;
  bank.originalAmount = 100;
  // The bank account uses the transaction rate: -98 x 1.5 = -147, and the discount 2 and debit 3
  // are converted and turned to -3 and -4.5. The original amount stays 100. The line of 0.001
  // comes to 0.002 at rate 2, which is zero in cents, so it is skipped and three of four lines are
  // written.
  BatchResult r = PostBatch(PaymentDisbursementPolicy(), p,
                            {bank, Line("5000", 0.001, "D"), Line("5000", 10, "D", "09", "02"),
                             Line("2000", 100, "C")});
  ASSERT_EQ(r.linesWritten, 3);
  GlBatchRecord b = Written(2);
  EXPECT_DOUBLE_EQ(b.lineAmount, -147);
  EXPECT_DOUBLE_EQ(b.discountAmount, -3);
  EXPECT_DOUBLE_EQ(b.debitApplied, -4.5);
  EXPECT_DOUBLE_EQ(b.originalAmount, 100);
  EXPECT_EQ(b.vendorMarks, "ACME  N     ");
  EXPECT_EQ(b.invoiceNumber, "   100");
  EXPECT_EQ(b.checkNumber, "  1001");
  EXPECT_EQ(b.journalCode, "CD");
  GlBatchRecord fallback = Written(3);
  // Slot 0902 does not exist. 0302 shares its profit centre and is taken before 0101, and the slot
  // asked for is kept as a mark in the last six characters of the 30-character description.
  EXPECT_EQ(fallback.batchKey, "5000  0302");  // same profit centre first
  EXPECT_DOUBLE_EQ(fallback.lineAmount, 20);
  EXPECT_EQ(fallback.lineDescription, LeftJustify("line", 24) + "*0902*");
  EXPECT_EQ(fallback.invoiceNumber, "      ");
  EXPECT_DOUBLE_EQ(Written(4).lineAmount, -100);
  EXPECT_EQ(BatchHeader().cashDisbursementCounter, 1.0f);
}

// Negating an empty discount or debit gave -0.0, whose bytes are not those of a zero.
TEST_F(BatchPostingTest, EmptyAmountsOfALineAreStoredAsPlainZeros) {
  OpenPostingFiles(14);
  BatchPosting p = Posting();
  p.apEntryType = 2;
  PostBatch(PaymentDisbursementPolicy(), p, {Line("1000", -100, "D"), Line("2000", 100, "C")});
  PostBatch(ManualDisbursementPolicy(), p, {Line("1000", 0, "D"), Line("5000", 0, "C")});
  for (std::int32_t record : {2, 3, 4, 5}) {
    GlBatchRecord b = Written(record);
    for (double amount : {b.lineAmount, b.discountAmount, b.originalAmount, b.debitApplied})
      if (amount == 0) {
        EXPECT_FALSE(std::signbit(amount)) << "record " << record;
      }
  }
}

TEST_F(BatchPostingTest, ManualPurchaseKeepsZeroLinesDiscountSignAndGstDescriptions) {
  OpenPostingFiles(14);
  BatchPosting p = Posting();
  p.unconvertedAccounts = {"2000", "1000"};
  p.unmarkedAccounts = {"5000"};
  p.manualCheck = "Y";
  BatchLine line = Line("5000", 50, "C", "09", "09");
  line.discount = 2;
  // The zero line is written here, which puts the second line in record 3. That line falls back
  // from 0909 to 0101, but its account is listed as unmarked, so the description gets no slot
  // mark.
  BatchResult r = PostBatch(ManualDisbursementPolicy(), p, {Line("1000", 0, "D"), line});
  ASSERT_EQ(r.linesWritten, 2);
  GlBatchRecord gst = Written(3);
  EXPECT_DOUBLE_EQ(gst.lineAmount, -50);
  EXPECT_DOUBLE_EQ(gst.discountAmount, 2);
  EXPECT_DOUBLE_EQ(gst.originalAmount, 50);
  EXPECT_EQ(gst.lineDescription, LeftJustify("line", 30));
  EXPECT_EQ(gst.batchKey, "5000  0101");
  EXPECT_EQ(gst.vendorMarks.substr(0, 7), "ACME  Y");
}

// The counter goes up when the vendor changes within one call: both ACME lines carry posting
// number 1, the BOLT line carries 2, and the header ends at 2. Neither the rate of 3 nor the
// credit sign alters an amount, so 98 with "C" is stored as 98, while the debit of 5 is still
// turned to -5.
TEST_F(BatchPostingTest, PreparationRaisesTheCountersPerVendorAndTakesAmountsAsStored) {
  OpenPostingFiles(14);
  BatchLine a = Line("1000", -98, "D", "01", "01", "ACME   inv    100");
  a.debit = 5;
  BatchLine b = Line("2000", 98, "C", "01", "01", "ACME   batch processing.");
  BatchLine c = Line("1000", -10, "D", "01", "01", "BOLT   inv    200");
  c.vendorCode = "BOLT  ";
  BatchPosting p = Posting();
  p.rate = 3;
  PostBatch(PreparationDisbursementPolicy(), p, {a, b, c});
  EXPECT_DOUBLE_EQ(Written(2).lineAmount, -98);
  EXPECT_DOUBLE_EQ(Written(2).debitApplied, -5);
  EXPECT_DOUBLE_EQ(Written(3).lineAmount, 98);
  EXPECT_EQ(Written(2).postingNumber, 1.0f);
  EXPECT_EQ(Written(4).postingNumber, 2.0f);
  EXPECT_EQ(Written(4).vendorMarks.substr(0, 6), "BOLT  ");
  EXPECT_EQ(BatchHeader().cashDisbursementCounter, 2.0f);
}

}  // namespace
