// QPST's locked posting on a small company, checked in the bytes of the files: the ledger
// entry and the vendor, the purchase history of both years, the period batch and its totals,
// the re-check under the locks and the ledger-only posting.
#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "tests/posting/posting_fixture.h"

using namespace records;
using qpst::PostingOutcome;
using qpst::PostingRequest;
using qpst::PostTransaction;

namespace {

// Tests describe the company first and call Open after that, because Open builds the files from
// the description before it opens them. Results are read in two ways: through the open files
// (Record, Entry, Vendor) or straight from disk by path (FileRecord and the two helpers on top of
// it).
class InvoicePosting : public CompanyTest {
 protected:
  void Open() {
    Build();
    OpenVendorFile();
    OpenVendorLedger();
    OpenAccountIndex();
    OpenAccountFile();
    OpenAccountTotals();
  }

  // The request carries both the vendor's record number and its code; the posting compares them
  // again under the locks, so the two must belong together.
  PostingRequest Invoice(const std::string& vendor, const std::string& number, double amount) {
    return InvoiceRequest(company.VendorRecordOf(vendor), vendor, number, amount);
  }

  // Record numbers count from 1: with length 116, record 2 starts at byte 116. A missing file or a
  // record past the end gives an empty string, and a last record that is cut short comes back
  // short.
  static std::string FileRecord(const std::string& path, int length, int record) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = static_cast<std::size_t>(length) * (record - 1);
    return at < bytes.size() ? bytes.substr(at, length) : std::string();
  }
  PurchaseHistoryRecord Purchases(const std::string& year, int record) {
    return PurchaseHistoryRecord::Decode(
        FileRecord(dir.File("APPURC" + year + ".RND"), kPurchaseHistoryRecordLength, record));
  }
  // Record 1 of the batch file is its header, so the first line of a new batch is BatchLine(2).
  GlBatchRecord BatchLine(int record) {
    return GlBatchRecord::Decode(FileRecord(dir.File("GLBKET18.RND"), kGlBatchRecordLength, record));
  }
};

TEST_F(InvoicePosting, HomeCurrencyInvoiceOf100EndToEnd) {
  AddPostingCompany(company);
  Open();
  qpst::PostingResult result = PostTransaction(Invoice("V001", "100", 100));
  ASSERT_EQ(result.outcome, PostingOutcome::kPosted);
  EXPECT_EQ(result.ledgerRecord, 2);

  // The ledger: count 1 and four blanks, the entry at record 2 at the head of the chain.
  std::string header = Record(kVendorLedgerFile, 1);
  // The count leaves out the header record, which is why one entry gives 1 although that entry is
  // record 2.
  EXPECT_EQ(GetInt16(header, 1), 1);
  EXPECT_EQ(header.substr(2, 4), "    ");
  LedgerEntry e = Entry(2);
  EXPECT_EQ(e.vendorCode, "V001  ");
  EXPECT_EQ(e.secondVendorCode, "V001  ");
  EXPECT_EQ(e.division + e.profitCenter, "0101");
  EXPECT_EQ(e.currencyCode.substr(0, 1), "U");
  EXPECT_EQ(e.entryDate, "910615");
  EXPECT_EQ(e.entryType, 1);
  // Invoice numbers are right-justified in six places, while vendor codes are padded on the right.
  EXPECT_EQ(e.invoiceNumber, "   100");
  EXPECT_EQ(e.referenceNumber, "      ");
  // What is owed to the vendor is negative in the ledger: an invoice of 100 gives an entry of -100
  // and lowers the balance by 100.
  EXPECT_EQ(e.entryAmount, -100.0);
  // Zero ends the chain; record numbers in use start at 2, after the header.
  EXPECT_EQ(e.nextEntry, 0);
  EXPECT_EQ(e.netDays, 30);
  VendorRecord v = Vendor("V001");
  EXPECT_EQ(v.ledgerHead, 2);
  EXPECT_EQ(v.vendorBalance, -100.0);

  // Purchase history of this year (period 6 of 1991) and the carry-over into 1992.
  EXPECT_EQ(v.purchaseRecordThisYear, 2);
  EXPECT_EQ(v.purchaseRecordNextYear, 2);
  // Nothing is made for the year before, so its pointer stays 0 and the count of APPURC90 stays 0
  // too.
  EXPECT_EQ(v.purchaseRecordLastYear, 0);
  EXPECT_EQ(GetInt16(FileRecord(dir.File("APPURC91.RND"), 116, 1), 1), 1);
  PurchaseHistoryRecord thisYear = Purchases("91", 2);
  EXPECT_EQ(thisYear.vendorCode, "V001  ");
  // periodPurchases counts from 0, so index 5 is period 6.
  EXPECT_EQ(thisYear.periodPurchases[5], 100.0);
  EXPECT_EQ(thisYear.previousYearTotal, 0.0);
  EXPECT_EQ(Purchases("92", 2).previousYearTotal, 100.0);
  EXPECT_EQ(GetInt16(FileRecord(dir.File("APPURC90.RND"), 116, 1), 1), 0);

  // The period batch: header, then +100 and -100 with the blank comment's description.
  GlBatchHeaderRecord h = GlBatchHeaderRecord::Decode(
      FileRecord(dir.File("GLBKET18.RND"), kGlBatchRecordLength, 1));
  // As in the ledger, the header is not counted: two lines, at records 2 and 3.
  EXPECT_EQ(h.entryCount, 2);
  EXPECT_EQ(h.postingCounter, 1.0f);
  EXPECT_EQ(h.purchaseJournalCounter, 1.0f);
  // The lines belong to the purchase journal (PJ), so its counter moves and the general journal's
  // does not.
  EXPECT_EQ(h.generalJournalCounter, 0.0f);
  GlBatchRecord expense = BatchLine(2), payable = BatchLine(3);
  // The key is the account padded to six places, then division and profit centre.
  EXPECT_EQ(expense.batchKey, "5000  0101");
  EXPECT_EQ(expense.lineAmount, 100.0);
  EXPECT_EQ(payable.batchKey, "2000  0101");
  EXPECT_EQ(payable.lineAmount, -100.0);
  for (const GlBatchRecord& l : {expense, payable}) {
    EXPECT_EQ(l.lineDescription, LeftJustify("V001   inv    100", 30));
    EXPECT_EQ(l.vendorMarks, "V001  V001  ");
    EXPECT_EQ(l.journalCode, "PJ");
    EXPECT_EQ(l.sourceModule, "AP");
    EXPECT_EQ(l.invoiceNumber, "   100");
    EXPECT_EQ(l.checkNumber, "      ");
    EXPECT_EQ(l.apEntryType, 1);
    EXPECT_EQ(l.postingNumber, 1.0f);
    EXPECT_EQ(l.journalNumber, 1.0f);
    // Each line is the only one of its account in the period, so neither has a successor.
    EXPECT_EQ(l.nextBatchEntry, 0);
  }

  // The totals: chains of period 18, rolled forward to the year end (I) or to period 36 (B).
  GlBudgetRecord purchases = Budget("5000"), control = Budget("2000");
  // Unlike periodPurchases, periods is indexed by the period number itself, so [18] is period 18.
  // With a single line in the chain, first and last are the same record.
  EXPECT_EQ(purchases.periods[18].firstBatchEntry, 2);
  EXPECT_EQ(purchases.periods[18].lastBatchEntry, 2);
  EXPECT_EQ(control.periods[18].firstBatchEntry, 3);
  // Starting at 17 shows that the period before the posting is left alone. Account 5000 holds 100
  // from 18 to 24 and 0 from 25 on; account 2000 keeps -100 through 36.
  for (int p = 17; p <= 36; ++p) {
    EXPECT_EQ(purchases.periods[p].periodAmount, p >= 18 && p <= 24 ? 100.0 : 0.0) << p;
    EXPECT_EQ(control.periods[p].periodAmount, p >= 18 ? -100.0 : 0.0) << p;
  }
}

TEST_F(InvoicePosting, ForeignInvoiceAtRateOneQuarterConvertsAllButTheAccountsOfPayables) {
  AddPostingCompany(company);
  company.Vendor({.code = "F001", .name = "Foreign", .currency = "C", .expenseAccount = "5000"});
  Open();
  PostingRequest r = Invoice("F001", "7", 80);
  r.currencyCode = "C";
  r.rate = 1.25;
  r.hasExchangeLine = true;
  // A rate of 1.25 adds 0.25 * 80 = 20 to the expense. This credit of 20 balances the batch: 100 -
  // 80 - 20 = 0.
  r.exchangeLine = Line("4950", RoundAmount(0.25 * 80, 2), "C", "Exchange");
  ASSERT_EQ(PostTransaction(r).outcome, PostingOutcome::kPosted);
  EXPECT_EQ(BatchLine(2).lineAmount, 100.0);
  EXPECT_EQ(BatchLine(3).lineAmount, -80.0);
  EXPECT_EQ(BatchLine(4).batchKey, "4950  0101");
  EXPECT_EQ(BatchLine(4).lineAmount, -20.0);
  EXPECT_EQ(BatchLine(2).currencyCode, "C ");
  // The purchase history takes the converted 100, while the vendor's ledger entry stays at 80 in
  // the foreign currency.
  EXPECT_EQ(Purchases("91", 2).periodPurchases[5], 100.0);
  EXPECT_EQ(Entry(2).entryAmount, -80.0);
}

TEST_F(InvoicePosting, GstLineKeepsItsOwnDescription) {
  AddPostingCompany(company);
  Open();
  PostingRequest r = Invoice("V001", "100", 107);
  // The line on this account keeps its own text; the others take the invoice's comment.
  r.gstAccount = "2200";
  r.gridLines = {Line("2200", 7, "D", "GST credit #R123"), Line("5000", 100, "D", "Purchases")};
  r.comment = LeftJustify("June supplies", 30);
  ASSERT_EQ(PostTransaction(r).outcome, PostingOutcome::kPosted);
  EXPECT_EQ(BatchLine(2).lineDescription, LeftJustify("GST credit #R123", 30));
  EXPECT_EQ(BatchLine(3).lineDescription, LeftJustify("June supplies", 30));
  // Record 4 is the payables line, which follows the two grid lines.
  EXPECT_EQ(BatchLine(4).lineDescription, LeftJustify("June supplies", 30));
  EXPECT_EQ(Entry(2).entryDescription, LeftJustify("June supplies", 30));
  // The history takes the whole invoice, 7 of GST and 100 of purchases.
  EXPECT_EQ(Purchases("91", 2).periodPurchases[5], 107.0);
}

TEST_F(InvoicePosting, DebitAdjustmentWithoutPurchaseHistoryStillMakesTheYearsRecord) {
  AddPostingCompany(company);
  // This invoice takes ledger record 2, so the adjustment lands at record 3 and is chained behind
  // it.
  company.Entry({.vendor = "V001", .invoice = "100", .date = "910601", .amount = -100});
  Open();
  PostingRequest r = Invoice("V001", "100", 30);
  r.entryType = entry_type::kDebitAdjustment;
  r.debitNoteNumber = "     7";
  r.purchaseHistoryAffected = false;
  // An adjustment in the vendor's debit turns the sides of an invoice round: the expense is
  // credited, payables are debited and the total is negative.
  r.gridLines = {Line("5000", 30, "C", "Purchases")};
  r.total = -30;
  r.apLine = Line("2000", 30, "D", "Accounts payable");
  ASSERT_EQ(PostTransaction(r).outcome, PostingOutcome::kPosted);
  LedgerEntry e = Entry(3);
  EXPECT_EQ(e.entryType, 3);
  EXPECT_EQ(e.entryAmount, 30.0);
  // The debit note's number goes into the entry's reference number and into the check number of
  // the batch line.
  EXPECT_EQ(e.referenceNumber, "     7");
  EXPECT_EQ(Entry(2).nextEntry, 3);
  // -100 for the invoice plus 30 for the adjustment.
  EXPECT_EQ(Vendor("V001").vendorBalance, -70.0);
  PurchaseHistoryRecord made = Purchases("91", 2);
  EXPECT_EQ(made.vendorCode, "V001  ");
  // The year's record is made for the vendor, but all its periods stay at zero because the request
  // leaves the purchase history unaffected.
  for (double amount : made.periodPurchases) EXPECT_EQ(amount, 0.0);
  EXPECT_EQ(BatchLine(2).lineAmount, -30.0);
  EXPECT_EQ(BatchLine(2).lineDescription, LeftJustify("V001   dr adj      7", 30));
  EXPECT_EQ(BatchLine(2).checkNumber, "     7");
  EXPECT_EQ(BatchLine(3).lineAmount, 30.0);
}

TEST_F(InvoicePosting, RecheckUnderTheLocksRefusesAndWritesNothing) {
  AddPostingCompany(company);
  // Invoice 200 has an entry, but of type kRemoved. It must count as missing when an adjustment
  // refers to it.
  company.Entry({.vendor = "V001", .invoice = "100", .date = "910601", .amount = -100})
      .Entry({.vendor = "V001", .type = entry_type::kRemoved, .invoice = "200", .date = "910601",
              .amount = -5});
  Open();
  struct Case {
    const char* what;
    std::int16_t type;
    const char* invoice;
    bool postToDebit;
    PostingOutcome outcome;
  } cases[] = {
      {"an invoice that exists", entry_type::kInvoice, "100", false, PostingOutcome::kInvoiceExists},
      {"a credit to a removed invoice", entry_type::kCreditAdjustment, "200", false,
       PostingOutcome::kInvoiceMissing},
      {"a debit to a missing invoice", entry_type::kDebitAdjustment, "300", false,
       PostingOutcome::kInvoiceMissing},
  };
  for (const Case& c : cases) {
    // The snapshot is taken anew for each case, so a failure points to the case that wrote.
    auto before = DataFiles(dir.path());
    PostingRequest r = Invoice("V001", c.invoice, 10);
    r.entryType = c.type;
    r.postToDebit = c.postToDebit;
    EXPECT_EQ(PostTransaction(r).outcome, c.outcome) << c.what;
    EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path()))) << c.what;
  }
}

TEST_F(InvoicePosting, LineWithoutSlotRefusesThePostingInsteadOfUnbalancingTheBatch) {
  AddPostingCompany(company);
  Open();
  auto before = DataFiles(dir.path());
  PostingRequest r = Invoice("V001", "100", 100);
  // Only the first grid line moves to division 02. One line that cannot be placed refuses the
  // whole posting, including the ledger entry and the vendor.
  r.gridLines[0].lineDivision = "02";
  EXPECT_EQ(PostTransaction(r).outcome, PostingOutcome::kCannotPost);
  EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path())));
}

// A file that cannot take the posting's records is found full under the locks, before the
// first write; a full batch file went unnoticed and its count ran past the int32 record
// numbers after the ledger and the purchase history had been written.
TEST_F(InvoicePosting, FullBatchLedgerOrPurchaseHistoryRefusesThePostingBeforeItsFirstWrite) {
  AddPostingCompany(company);
  // Only the files are built here; each case replaces one of them before anything is opened.
  Build();
  struct Case {
    const char* what;
    const char* file;
    int length;
    // Bytes of record 1, with the count. For the ledger and the purchase history a count of 32766
    // puts the last entry at record 32767, the largest int16, so no number is left for another.
    std::string header;
  } cases[] = {
      {"a batch file whose records would pass the int32 record numbers", "GLBKET18.RND",
       kGlBatchRecordLength, [] {
         GlBatchHeaderRecord h;
         h.raw = std::string(kGlBatchRecordLength, ' ');
         // Counting the header, the last entry is record 2147483646. The first new line would
         // still fit and only the second would not, so the check has to cover all lines of the
         // posting.
         h.entryCount = 2147483647 - 2;  // the two lines would end at record 2147483648
         return h.Encode();
       }()},
      {"a batch file with a damaged count", "GLBKET18.RND", kGlBatchRecordLength, [] {
         GlBatchHeaderRecord h;
         h.raw = std::string(kGlBatchRecordLength, ' ');
         h.entryCount = -1;
         return h.Encode();
       }()},
      {"a full ledger", "APBKET.RND", kLedgerRecordLength,
       EncodeLedgerCount(32766, std::string(kLedgerRecordLength, ' '))},
      {"a full purchase-history file", "APPURC92.RND", kPurchaseHistoryRecordLength,
       EncodePurchaseHistoryCount(32766)},
  };
  for (const Case& c : cases) {
    {
      // The temporary stream is closed at the end of the statement, so the header is on disk
      // before the files are opened.
      std::ofstream(dir.File(c.file), std::ios::binary | std::ios::trunc)
          << SizedRecord(c.header, c.length);
    }
    OpenVendorFile();
    OpenVendorLedger();
    OpenAccountIndex();
    OpenAccountFile();
    OpenAccountTotals();
    // Taken after the opening, so that whatever opening does to the files is not blamed on the
    // posting.
    auto before = DataFiles(dir.path());
    // (A posting into a full batch file would leave a file too large to compare.)
    ASSERT_EQ(PostTransaction(Invoice("V001", "100", 100)).outcome, PostingOutcome::kCannotPost)
        << c.what;
    EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path()))) << c.what;
    platform::CloseAllFiles();
    // Emptied once the files are closed, so the next case meets only its own header.
    std::filesystem::resize_file(dir.File(c.file), 0);
  }
}

// The vendor record is read again under the locks: when another user deleted the vendor
// meanwhile, or a new vendor took its record, the posting went into that record.
TEST_F(InvoicePosting, VendorDeletedOrReplacedMeanwhileRefusesThePostingAndWritesNothing) {
  AddPostingCompany(company);
  Open();
  std::int16_t record = company.VendorRecordOf("V001");
  for (const char* code : {"*@*@*@", "V002  "}) {
    // The ledger-only posting must make the same check of the vendor as the full one.
    for (bool ledgerOnly : {false, true}) {
      VendorRecord v = Vendor("V001");
      // Only the code changes; balance and chain pointers stay, so the refusal can rest on nothing
      // but the code.
      v.vendorCode = code;
      platform::PutRecord(kVendorFile, record, v.Encode());
      auto before = DataFiles(dir.path());
      // The request still names V001 and its old record number, like one made before the other
      // user's change.
      PostingRequest r = Invoice("V001", "100", 100);
      r.ledgerOnly = ledgerOnly;
      r.ledgerAmount = -100;
      EXPECT_EQ(PostTransaction(r).outcome, PostingOutcome::kCannotPost) << code << ledgerOnly;
      EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path()))) << code << ledgerOnly;
    }
  }
}

TEST_F(InvoicePosting, LedgerOnlyWritesTheEntryAndTheVendorAlone) {
  AddPostingCompany(company);
  Open();
  PostingRequest r = Invoice("V001", "100", 0);
  r.ledgerOnly = true;
  // The ledger amount is stored with the sign given here, so -50 is an amount owed.
  r.ledgerAmount = -50;
  r.division = "01";
  r.profitCenter = "02";
  r.gridLines.clear();
  auto before = DataFiles(dir.path());
  ASSERT_EQ(PostTransaction(r).outcome, PostingOutcome::kPosted);
  auto after = DataFiles(dir.path());
  LedgerEntry e = Entry(2);
  EXPECT_EQ(e.entryAmount, -50.0);
  EXPECT_EQ(e.division + e.profitCenter, "0102");
  EXPECT_EQ(e.entryDescription, std::string(30, ' '));
  EXPECT_EQ(Vendor("V001").vendorBalance, -50.0);
  // For a file that was not there before, before[name] gives an empty value, so a new file with
  // any bytes in it fails.
  for (const auto& [name, bytes] : after)
    if (name != "APBKET.RND" && name != "APVEND.RND" && name != "APINTENT.RND") {
      EXPECT_EQ(bytes, before[name]) << name;
    }
  // Stricter than the loop, which would let a new but empty batch file pass.
  EXPECT_FALSE(after.count("GLBKET18.RND"));
}

}  // namespace
