// QMAN's posting of a manual purchase: the ledger entries, the purchase history, the "CD"
// batch of a payment in the home currency and in another, a check reversal, the cash vendor,
// and the invoice number found again under the locks.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/frame/common_functions.h"
#include "posting/QMAN/manual_posting.h"
#include "records/company/company_check.h"
#include "records/ledger_chain.h"
#include "records/purchase_history.h"
#include "records/record_bytes.h"
#include "tests/payments/payment_fixture.h"
#include "tests/posting/posting_fixture.h"
#include "tests/support/test_files.h"

using namespace records;

namespace {

// Each test fills or changes the company first, calls OpenAll, then posts what Purchase returns
// and reads the result back from the files. Anything added to the company after OpenAll would come
// too late, because Open builds the files from it.
class ManualPosting : public PaymentTest {
 protected:
  // Account 4950 has to exist because Purchase names it as the exchange account. The other
  // accounts used here come from AddCompany.
  void SetUp() override {
    AddCompany();
    company.Account("4950", "Exchange", "I", {{"01", "01"}}).CashVendor();
  }
  void OpenAll() {
    Open();
    OpenPaymentWorkFile();
    OpenPaymentGlWorkFile();
  }
  // Returns a complete home-currency purchase, so that a test overrides just the fields it is
  // about, such as the check number, the rate or the year codes. The vendor must already be in the
  // built company, since its record number is looked up here.
  qman::ManualPurchase Purchase(const std::string& vendor, double amount,
                                const std::string& type = "P") {
    qman::ManualPurchase m;
    PaymentHandover& h = m.handover;
    h.vendorCode = LeftJustify(vendor, 6);
    h.vendorName = "Corner store";
    h.vendorRecord = company.VendorRecordOf(vendor);
    // The single bank sits at index 1, and its check counter is the one that Slot(1) and
    // SetSlot(1, ...) reach.
    h.bankCount = 1;
    h.bankAccounts[1] = "1000   Bank";
    h.payablesAccount = "2000";
    h.exchangeAccount = "4950";
    h.transactionType = type;
    h.applyMethod = "M";
    h.checkNumber = "NEXT #";
    h.paymentAmount = amount;
    // Period 18 is June 1991, matching the date 910620. With periods 13 to 24 making up 1991, it
    // is the sixth of its year, which is index 5 in periodPurchases.
    h.periodNumber = 18;
    h.periodSuffix = "18";
    h.purchaseYearField = 18;
    h.transactionDate = "910620";
    h.vendorCurrency = "U";
    m.invoiceNumber = "   123";
    m.comment = LeftJustify("Office chairs", 30);
    m.termsText = LeftJustify("2% 10 days", 12);
    m.apDivision = m.apProfitCenter = m.bankDivision = m.bankProfitCenter = "01";
    m.bankAccount = "1000";
    m.countryCode = "U";
    m.yearCodes = {"90", "91", "92"};
    // A check reversal for an ordinary vendor gets no distribution line, as its other side goes to
    // the payables account. A purchase, or anything for the cash vendor, needs the line to balance
    // the bank.
    if (type == "P" || vendor == "CASH")
      m.gridLines.push_back(GlDistributionLine{.lineAccount = "5000  ",
                                               .lineDescription = LeftJustify("Office chairs", 30),
                                               .lineDivision = "01",
                                               .lineProfitCenter = "01",
                                               .lineAmount = amount,
                                               .debitCredit = type == "P" ? "D" : "C"});
    return m;
  }
  // Gives the vendor's chain in link order as invoice/type/amount/reference, so one comparison
  // checks both contents and linking. NumberText puts a blank before a number that is not
  // negative, hence "123/2/ 100/1234".
  std::vector<std::string> Shape(const std::string& vendor) {
    std::vector<std::string> shape;
    for (const auto& c : ChainEntries(Vendor(vendor).ledgerHead))
      shape.push_back(Trim(c.entry.invoiceNumber) + "/" + std::to_string(c.entry.entryType) +
                      "/" + NumberText(c.entry.entryAmount) + "/" + Trim(c.entry.referenceNumber));
    return shape;
  }
  // The batch's lines after the header: account and amount.
  std::vector<std::string> BatchLines(int after = 0) {
    // The batch stays open afterwards, and the Written and BatchHeader calls that follow
    // BatchLines in the tests depend on that.
    OpenPeriodBatch("18");
    std::vector<std::string> lines;
    // Record 1 is the header, so entry n is record n + 1. With 3 entries to skip, reading starts
    // at record 5.
    for (int r = 2 + after; r <= BatchHeader().entryCount + 1; ++r) {
      char amount[32];
      // Two decimals make the amounts comparable as text, but they also hide fractions of a cent,
      // so a test of the exact sum has to read lineAmount itself.
      std::snprintf(amount, sizeof amount, "%.2f", Written(r).lineAmount);
      lines.push_back(Written(r).batchKey.substr(0, 4) + " " + amount);
    }
    return lines;
  }
  // Reads the year's file from disk by the record number kept in the vendor record. A number of 0
  // there means the vendor has no history for that year, so check it first.
  PurchaseHistoryRecord Purchases(const std::string& year, int record) {
    return PurchaseHistoryRecord::Decode(
        RecordOfFile(dir.File("APPURC" + year + ".RND"), kPurchaseHistoryRecordLength, record));
  }
};

TEST_F(ManualPosting, APaymentInTheHomeCurrency) {
  OpenAll();
  // "NEXT #" takes the number after the slot, so 1233 gives check 1234 and the slot moves on to
  // 1234.
  SetSlot(1, 1233);
  qman::ManualPostingResult r = qman::PostManualPurchase(Purchase("ACME", 100));
  ASSERT_TRUE(r.posted);
  EXPECT_EQ(r.checkNumber, "  1234");
  EXPECT_EQ(Slot(1), 1234);
  // The purchase and its payment, linked in order, both with the check number.
  EXPECT_EQ(Shape("ACME"), (std::vector<std::string>{"123/1/-100/1234", "123/2/ 100/1234"}));
  VendorRecord v = Vendor("ACME");
  EXPECT_EQ(v.vendorBalance, 0);
  EXPECT_EQ(Purchases("91", v.purchaseRecordThisYear).periodPurchases[5], 100.0);
  // The same 100 is also carried into the following year's file as its previous-year total, under
  // a record number of its own.
  EXPECT_EQ(Purchases("92", v.purchaseRecordNextYear).previousYearTotal, 100.0);
  EXPECT_EQ(BatchLines(), (std::vector<std::string>{"1000 -100.00", "5000 100.00"}));
  GlBatchRecord bank = Written(2), expense = Written(3);
  EXPECT_EQ(bank.journalCode, "CD");
  EXPECT_EQ(bank.checkNumber, "  1234");
  EXPECT_EQ(bank.invoiceNumber, "   123");  // from "ACME   inv    123"
  EXPECT_EQ(expense.invoiceNumber, "      ");  // the comment's line
  EXPECT_EQ(bank.apEntryType, 2);
  EXPECT_EQ(bank.originalAmount, 100);
  EXPECT_EQ(bank.vendorMarks.substr(0, 7), "ACME  N");
  // In the work file the payment has the opposite sign to its ledger entry: -100 here against 100
  // in the chain.
  PaymentEntryRow check = PaymentEntryRow::Decode(Record(kFirstWorkFile, 2));
  EXPECT_EQ(check.rowKind, 2);
  EXPECT_EQ(check.amountToApply, -100);
  EXPECT_EQ(check.termsText, "2% 10 days  ");
  for (const std::string& f : company::PostingInvariantFailures(dir.path())) ADD_FAILURE() << f;
}

// The bank line keeps the amount paid, the expense lines are converted at the rate, and the
// exchange line takes the difference: 100 at 1.37 gives 137, leaving -37.
TEST_F(ManualPosting, AForeignPaymentBalancesItsBatchWithTheExchangeLine) {
  OpenAll();
  struct Case {
    const char* vendor;
    float rate;
    std::vector<std::string> lines;
  } cases[] = {
      {"ACME", 1.37f, {"1000 -100.00", "5000 137.00", "4950 -37.00"}},
      // 33.33 at 1.3745 converts to 45.81 three times: the exchange line takes 37.44, not
      // the 37.45 of the rate alone, so that the lines sum to 0.
      {"BOLT", 1.3745f,
       {"1000 -99.99", "5000 45.81", "5000 45.81", "5000 45.81", "4950 -37.44"}},
  };
  // Both cases post invoice 123 into the same batch. They use different vendors because a number
  // already on a vendor's chain would be refused.
  for (const Case& c : cases) {
    OpenPeriodBatch("18");
    // Entries present before the posting are skipped when reading back: none for the first case, 3
    // for the second.
    const int before = std::filesystem::exists(dir.File("GLBKET18.RND")) ? BatchHeader().entryCount : 0;
    qman::ManualPurchase m = Purchase(c.vendor, 100);
    m.countryCode = "C";
    m.handover.exchangeRate = c.rate;
    // More than three expected lines marks the case with a split distribution. Three lines of
    // 33.33 add up to the 99.99 paid, and 3 x 45.81 = 137.43 less 99.99 leaves 37.44.
    if (c.lines.size() > 3) {
      m.handover.paymentAmount = 99.99;
      m.gridLines.assign(3, m.gridLines[0]);
      for (auto& l : m.gridLines) l.lineAmount = 33.33;
    }
    ASSERT_TRUE(qman::PostManualPurchase(m).posted);
    EXPECT_EQ(BatchLines(before), c.lines) << c.rate;
    double sum = 0;
    // Sums the stored values, not the rounded text of BatchLines, so a leftover fraction of a cent
    // would show as well.
    for (int r = 2 + before; r <= BatchHeader().entryCount + 1; ++r) sum += Written(r).lineAmount;
    EXPECT_NEAR(sum, 0, 1e-9) << c.rate;
  }
}

// A reversal puts two entries on the chain, the invoice at 0 and a type 5 entry of -50, so the
// balance is -50. In the batch the bank gets the 50 back and payables take the -50.
TEST_F(ManualPosting, ACheckReversalKeepsTheBalanceTheChainSum) {
  OpenAll();
  qman::ManualPurchase m = Purchase("ACME", 50, "C");
  m.handover.checkNumber = "   555";
  ASSERT_TRUE(qman::PostManualPurchase(m).posted);
  EXPECT_EQ(Shape("ACME"), (std::vector<std::string>{"123/1/ 0/555", "123/5/-50/555"}));
  VendorRecord v = Vendor("ACME");
  EXPECT_EQ(v.vendorBalance, -50);
  EXPECT_EQ(v.purchaseRecordThisYear, 0);  // no purchase history
  EXPECT_EQ(BatchLines(), (std::vector<std::string>{"1000 50.00", "2000 -50.00"}));
  EXPECT_EQ(Written(3).invoiceNumber, "      ");
  EXPECT_EQ(Written(3).apEntryType, 5);
  for (const std::string& f : company::PostingInvariantFailures(dir.path())) ADD_FAILURE() << f;
}

// No ledger entry and no purchase history are kept for the cash vendor, so the batch's bank line
// carries the name from the handover, padded to 30 characters, as its description.
TEST_F(ManualPosting, TheCashVendorGetsOnlyTheBatch) {
  OpenAll();
  qman::ManualPurchase m = Purchase("CASH", 42.5);
  m.handover.checkNumber = "   777";
  ASSERT_TRUE(qman::PostManualPurchase(m).posted);
  EXPECT_EQ(Vendor("CASH").ledgerHead, 0);
  EXPECT_EQ(Vendor("CASH").purchaseRecordThisYear, 0);
  EXPECT_EQ(BatchLines(), (std::vector<std::string>{"1000 -42.50", "5000 42.50"}));
  EXPECT_EQ(Written(2).lineDescription, LeftJustify("Corner store", 30));
  EXPECT_EQ(Written(2).invoiceNumber, "   123");
}

TEST_F(ManualPosting, AnInvoicePostedMeanwhileIsNotPostedAgain) {
  // A payment numbered 123 counts; a removed entry does not.
  company.Entry({.vendor = "ACME", .type = entry_type::kPayment, .invoice = "123",
                 .reference = "9", .date = "910602", .amount = 5})
      .Entry({.vendor = "BOLT", .type = entry_type::kRemoved, .invoice = "123",
              .reference = "9", .date = "910602", .amount = 5});
  OpenAll();
  EXPECT_TRUE(qman::InvoiceIsOnFile(company.VendorRecordOf("ACME"), "   123"));
  EXPECT_FALSE(qman::InvoiceIsOnFile(company.VendorRecordOf("BOLT"), "   123"));
  auto before = Shape("ACME");
  // Purchase uses invoice 123, which the payment entry above already holds for ACME. The refusal
  // must leave the chain as it was, and invoiceOnFile tells the caller the reason.
  qman::ManualPostingResult refused = qman::PostManualPurchase(Purchase("ACME", 100));
  EXPECT_FALSE(refused.posted);
  EXPECT_TRUE(refused.invoiceOnFile);
  EXPECT_EQ(Shape("ACME"), before);
  // The batch file may be absent or hold up to 160 bytes; anything longer fails the check.
  EXPECT_FALSE(std::filesystem::exists(dir.File("GLBKET18.RND")) &&
               std::filesystem::file_size(dir.File("GLBKET18.RND")) > 160);
  // BOLT's entry with the same number is a removed one, so it does not block the posting.
  EXPECT_TRUE(qman::PostManualPurchase(Purchase("BOLT", 100)).posted);
}

// The current year's purchase must still be recorded when the next year has no code. Only the
// carry-over is left out: the vendor's next-year record stays 0 and no purchase file without a
// year in its name appears.
TEST_F(ManualPosting, NoCarryOverIntoANextYearNotSetUp) {
  OpenAll();
  qman::ManualPurchase m = Purchase("ACME", 100);
  m.yearCodes[2] = "";
  ASSERT_TRUE(qman::PostManualPurchase(m).posted);
  VendorRecord v = Vendor("ACME");
  EXPECT_EQ(Purchases("91", v.purchaseRecordThisYear).periodPurchases[5], 100.0);
  EXPECT_EQ(v.purchaseRecordNextYear, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("APPURC.RND")));
}

}  // namespace
