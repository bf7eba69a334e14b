// The job distribution posting on a small job-cost company, checked in the files: the
// purchase records and their two chains, the phase and budget totals, the general-ledger
// lines for overhead and final accounts, and the adjust mode's take-back and re-check.
#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "posting/QJOB/job_posting.h"
#include "records/gl_records.h"
#include "records/job_cost_files.h"
#include "records/record_bytes.h"
#include "tests/posting/job_cost_fixture.h"

using namespace records;
using qjob::JobPostingOutcome;
using qjob::JobPostingRequest;
using qjob::PostJobDistribution;

namespace {

class JobPosting : public JobCostTest {
 protected:
  void SetUp() override {
    JobCostTest::SetUp();
    AddJobCostCompany();
  }

  JobPostingRequest Request(double jobAmount, std::vector<qjob::JobDistributionLine> lines) {
    JobPostingRequest r;
    r.handover = Handover(jobAmount);
    r.lines = std::move(lines);
    r.wipAccount = "1400";
    r.overheadAccount = "5800";
    r.lastDivision = "01";
    r.lastProfitCenter = "01";
    return r;
  }
  // The adjust mode's request on the invoice as it stands now.
  JobPostingRequest Adjust(std::vector<qjob::JobDistributionLine> lines) {
    JobPostingRequest r = Request(0, std::move(lines));
    r.adjustMode = true;
    r.loaded = qjob::LoadInvoicePurchases("V001  ", "   100");
    return r;
  }

  GlBatchRecord BatchLine(int record) {
    return GlBatchRecord::Decode(
        RecordOfFile(dir.File("GLBKET18.RND"), kGlBatchRecordLength, record));
  }
  GlBudgetRecord Totals(const std::string& account) {
    return GlBudgetRecord::Decode(RecordOfFile(dir.File("GLBUDGET.RND"), kGlBudgetRecordLength,
                                               company.BudgetRecordOf(account, "01", "01")));
  }
  std::int32_t PurchaseCount() { return JobPurchaseCount(qjob::kPurchaseFile); }
};

TEST_F(JobPosting, PurchaseOf100WithOverheadWritesThePurchasePhaseBudgetAndBatch) {
  Open();
  auto result = PostJobDistribution(
      Request(100, {JobLine("J100", "FOUND", "5000", 100, "D", 10, "120", "Concrete")}));
  ASSERT_EQ(result.outcome, JobPostingOutcome::kPosted);
  ASSERT_EQ(result.newRecords, std::vector<std::int16_t>{1});

  JobPurchaseRecord p = Purchase(1);
  EXPECT_EQ(p.jobCode + p.phaseCode + p.vendorCode, "J100  FOUND V001  ");
  EXPECT_EQ(p.division + p.profitCenter + p.entryDate + p.chargeKind, "0101910615P");
  EXPECT_EQ(p.accountText, "5000  0101");
  EXPECT_EQ(p.purchaseAmount, 100.0f);
  EXPECT_EQ(p.jobCharge, 120.0f);
  EXPECT_EQ(p.overheadAmount, 10.0f);
  EXPECT_EQ(p.markupAmount, 10.0f);
  EXPECT_EQ(p.debitCredit + p.billedFlag + p.finalPostingInvoice, "DN      ");
  EXPECT_EQ(p.nextPurchase, 0);
  EXPECT_EQ(p.nextPhasePurchase, 0);
  EXPECT_EQ(p.purchaseComment, LeftJustify("Concrete", 30));
  EXPECT_EQ(p.invoiceNumber + p.purchaseOrderNumber + p.salesTaxCode, "   100PO1234 ");
  EXPECT_EQ(p.raw.substr(124), std::string(26, ' '));

  JobPhaseRecord found = Phase("J100", "FOUND");
  EXPECT_EQ(found.firstPurchaseRecord, 1);
  EXPECT_EQ(found.purchasesPosted, 110.0f);
  EXPECT_EQ(found.loweredTotal, -110.0f);
  EXPECT_EQ(found.raisedTotal, 110.0f);
  // The detail referring to the vendor takes the cost, the job's own detail does not.
  EXPECT_EQ(Detail("J100", "FOUND", 1).postedAmount, 110.0f);
  EXPECT_EQ(Detail("J100", "FOUND", 1).postedMark, 1.0f);
  EXPECT_EQ(Detail("J100", "FOUND", 0).postedAmount, 0.0f);

  // A new batch file: count 2, the posting and general-journal counters at 1.
  GlBatchHeaderRecord h = GlBatchHeaderRecord::Decode(
      RecordOfFile(dir.File("GLBKET18.RND"), kGlBatchRecordLength, 1));
  EXPECT_EQ(h.entryCount, 2);
  EXPECT_EQ(h.postingCounter, 1.0f);
  EXPECT_EQ(h.generalJournalCounter, 1.0f);
  GlBatchRecord wip = BatchLine(2), applied = BatchLine(3);
  EXPECT_EQ(wip.batchKey, "1400  0101");
  EXPECT_EQ(wip.lineAmount, 10.0);
  EXPECT_EQ(applied.batchKey, "5800  0101");
  EXPECT_EQ(applied.lineAmount, -10.0);
  EXPECT_EQ(wip.journalCode + wip.sourceModule, "GLAP");
  EXPECT_EQ(wip.lineDescription, LeftJustify("V001   invoice    100.", 30));
  EXPECT_EQ(wip.vendorMarks, "V001  V001  ");
  EXPECT_EQ(wip.apEntryType, 9);
  // Linked into the period chains and rolled forward: to period 36 for a balance-sheet
  // account, to the end of the year for an income-statement one.
  GlBudgetRecord wipTotals = Totals("1400"), appliedTotals = Totals("5800");
  EXPECT_EQ(wipTotals.periods[18].firstBatchEntry, 2);
  EXPECT_EQ(wipTotals.periods[18].periodAmount, 10.0);
  EXPECT_EQ(wipTotals.periods[36].periodAmount, 10.0);
  EXPECT_EQ(appliedTotals.periods[18].lastBatchEntry, 3);
  EXPECT_EQ(appliedTotals.periods[24].periodAmount, -10.0);
  EXPECT_EQ(appliedTotals.periods[25].periodAmount, 0.0);
}

TEST_F(JobPosting, AmountsMustAddUpToTheWorkInProcessAmount) {
  Open();
  struct Case {
    std::vector<qjob::JobDistributionLine> lines;
    bool posts;
  } cases[] = {
      {{JobLine("J100", "FOUND", "5000", 60, "D"), JobLine("J100", "FRAME", "5000", 40, "D")},
       true},
      {{JobLine("J100", "FOUND", "5000", 60, "D"), JobLine("J100", "FRAME", "5000", 50, "D")},
       false},
      {{JobLine("J100", "FOUND", "5000", 120, "D"), JobLine("J100", "FRAME", "5000", 20, "C")},
       true},
  };
  for (const Case& c : cases) {
    auto before = DataFiles(dir.path());
    auto result = PostJobDistribution(Request(100, c.lines));
    EXPECT_EQ(result.outcome == JobPostingOutcome::kPosted, c.posts);
    if (!c.posts) {
      EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path())));
    }
  }
  // The credit line is stored negative and lowers its phase.
  EXPECT_EQ(Purchase(4).purchaseAmount, -20.0f);
  EXPECT_EQ(Phase("J100", "FRAME").purchasesPosted, 20.0f);
}

TEST_F(JobPosting, LineOnAFinishedJobsFinalAccountIsOffsetOnWorkInProcess) {
  Open();
  qjob::JobDistributionLine line = JobLine("J200", "LIGHT", "6000", 100, "D", 0, "130");
  line.finalAccount = "Y";
  auto result = PostJobDistribution(Request(100, {line}));
  ASSERT_EQ(result.outcome, JobPostingOutcome::kPosted);
  EXPECT_EQ(Purchase(1).finalPostingInvoice, "   100");
  EXPECT_EQ(Purchase(1).finalPostingCharge, 130.0f);
  EXPECT_EQ(BatchLine(2).batchKey, "6000  0101");
  EXPECT_EQ(BatchLine(2).lineAmount, 100.0);
  EXPECT_EQ(BatchLine(3).batchKey, "1400  0101");
  EXPECT_EQ(BatchLine(3).lineAmount, -100.0);
  // No overhead: no overhead-applied line.
  EXPECT_EQ(GlBatchHeaderRecord::Decode(
                RecordOfFile(dir.File("GLBKET18.RND"), kGlBatchRecordLength, 1)).entryCount,
            2);
}

TEST_F(JobPosting, GeneralLedgerLinesNeedAPeriodWithItsSuffix) {
  Open();
  for (auto [period, suffix] : {std::pair<std::int16_t, std::string>{0, "00"}, {37, "37"},
                                {18, "19"}}) {
    JobPostingRequest r = Request(100, {JobLine("J100", "FOUND", "5000", 100, "D", 10)});
    r.handover.periodNumber = period;
    r.handover.periodSuffix = suffix;
    auto before = DataFiles(dir.path());
    EXPECT_EQ(PostJobDistribution(r).outcome, JobPostingOutcome::kPeriodInvalid) << period;
    EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path()))) << period;
  }
  // Without general-ledger lines the period does not matter.
  JobPostingRequest r = Request(0, {JobLine("J100", "FOUND", "5000", 100, "D")});
  r.handover.periodNumber = 0;
  EXPECT_EQ(PostJobDistribution(r).outcome, JobPostingOutcome::kPosted);
}

class AdjustMode : public JobPosting {
 protected:
  // Three purchases of invoice 100 on FOUND and FRAME: records 1, 2, 3 in that order.
  void PostThree() {
    Open();
    ASSERT_EQ(PostJobDistribution(Request(0, three)).outcome, JobPostingOutcome::kPosted);
  }
  std::vector<qjob::JobDistributionLine> three = {
      JobLine("J100", "FOUND", "5000", 10, "D", 0, "", "First"),
      JobLine("J100", "FRAME", "5000", 20, "D", 0, "", "Second"),
      JobLine("J100", "FOUND", "5000", 30, "D", 0, "", "Third")};
};

TEST_F(AdjustMode, NothingChangedTakesNothingBackAndWritesNothingNew) {
  PostThree();
  JobPostingRequest r = Adjust(qjob::LoadInvoicePurchases("V001  ", "   100").lines);
  ASSERT_EQ(r.loaded.lines.size(), 3u);
  EXPECT_EQ(r.loaded.runningTotal, 60.0);
  auto result = PostJobDistribution(r);
  ASSERT_EQ(result.outcome, JobPostingOutcome::kPosted);
  EXPECT_TRUE(result.newRecords.empty());
  EXPECT_EQ(PurchaseCount(), 3);
  EXPECT_EQ(Purchase(2).nextPurchase, 3);
  EXPECT_EQ(Purchase(3).nextPurchase, 0);
  EXPECT_EQ(Phase("J100", "FOUND").purchasesPosted, 40.0f);
  EXPECT_FALSE(std::filesystem::exists(dir.File("GLBKET18.RND")) &&
               std::filesystem::file_size(dir.File("GLBKET18.RND")) > 0);
}

TEST_F(AdjustMode, ChangedChargeTakesTheOldPurchaseBackAndAddsANewOne) {
  // The old record at the head of the invoice's chain, and in its middle.
  for (int changed : {0, 1}) {
    SCOPED_TRACE(changed);
    PostThree();
    std::vector<qjob::JobDistributionLine> lines =
        qjob::LoadInvoicePurchases("V001  ", "   100").lines;
    lines[changed].chargeText = LeftJustify("99", 10);
    auto result = PostJobDistribution(Adjust(lines));
    ASSERT_EQ(result.outcome, JobPostingOutcome::kPosted);
    ASSERT_EQ(result.newRecords, std::vector<std::int16_t>{4});

    JobPurchaseRecord old = Purchase(changed + 1);
    EXPECT_EQ(old.vendorCode + old.invoiceNumber, std::string(12, ' '));
    JobPurchaseRecord added = Purchase(4);
    EXPECT_EQ(added.jobCharge, 99.0f);
    EXPECT_EQ(added.purchaseComment, lines[changed].comment);
    EXPECT_EQ(added.nextPurchase, 0);
    // The new record hangs behind the last remaining one; the chain still starts at 1.
    EXPECT_EQ(Purchase(3).nextPurchase, 4);
    qjob::InvoicePurchases now = qjob::LoadInvoicePurchases("V001  ", "   100");
    EXPECT_EQ(now.firstRecord, changed == 0 ? 2 : 1);
    EXPECT_EQ(now.lines.size(), 3u);
    EXPECT_EQ(now.runningTotal, 60.0);
    // The phase keeps its totals (the cost was taken out and put in again) and its chain
    // holds the new record instead of the old one.
    const char* phase = changed == 0 ? "FOUND" : "FRAME";
    JobPhaseRecord p = Phase("J100", phase);
    EXPECT_EQ(p.purchasesPosted, changed == 0 ? 40.0f : 20.0f);
    EXPECT_EQ(p.firstPurchaseRecord, 4);
    std::vector<std::int16_t> chain =
        ChainOf(qjob::kPurchaseFile, p.firstPurchaseRecord, kNextPhasePurchase);
    EXPECT_EQ(std::count(chain.begin(), chain.end(), changed + 1), 0);
  }
}

TEST_F(AdjustMode, IdenticalLinesAreMatchedOneToOne) {
  Open();
  qjob::JobDistributionLine twice = JobLine("J100", "FOUND", "5000", 25, "D");
  ASSERT_EQ(PostJobDistribution(Request(0, {twice, twice})).outcome, JobPostingOutcome::kPosted);

  // Deleting one of the two takes exactly one back.
  ASSERT_EQ(PostJobDistribution(Adjust({twice})).outcome, JobPostingOutcome::kPosted);
  EXPECT_EQ(qjob::LoadInvoicePurchases("V001  ", "   100").lines.size(), 1u);
  EXPECT_EQ(PurchaseCount(), 2);
  EXPECT_EQ(Phase("J100", "FOUND").purchasesPosted, 25.0f);

  // Adding a copy of the remaining one writes one.
  auto result = PostJobDistribution(Adjust({twice, twice}));
  ASSERT_EQ(result.outcome, JobPostingOutcome::kPosted);
  EXPECT_EQ(result.newRecords.size(), 1u);
  EXPECT_EQ(qjob::LoadInvoicePurchases("V001  ", "   100").lines.size(), 2u);
  EXPECT_EQ(Phase("J100", "FOUND").purchasesPosted, 50.0f);
}

TEST_F(AdjustMode, AnInvoiceChangedByAnotherUserSinceItWasLoadedIsRefused) {
  PostThree();
  JobPostingRequest mine = Adjust({three[0], three[1]});
  // Another user takes the third purchase back meanwhile.
  ASSERT_EQ(PostJobDistribution(Adjust({three[0], three[1]})).outcome, JobPostingOutcome::kPosted);
  auto before = DataFiles(dir.path());
  EXPECT_EQ(PostJobDistribution(mine).outcome, JobPostingOutcome::kChainChanged);
  EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path())));
  EXPECT_EQ(Phase("J100", "FOUND").purchasesPosted, 10.0f);
}

TEST_F(AdjustMode, AnotherInvoiceTakenBackOnTheSamePhaseDoesNotRefuseThisOne) {
  Open();
  // Invoice 200 first, then invoice 100 on the same phase: the phase's chain runs from
  // 100's purchase (record 2) to 200's (record 1).
  JobPostingRequest other = Request(0, {JobLine("J100", "FOUND", "5000", 15, "D")});
  other.handover.invoiceNumber = "   200";
  ASSERT_EQ(PostJobDistribution(other).outcome, JobPostingOutcome::kPosted);
  qjob::JobDistributionLine mine = JobLine("J100", "FOUND", "5000", 10, "D");
  ASSERT_EQ(PostJobDistribution(Request(0, {mine})).outcome, JobPostingOutcome::kPosted);
  JobPostingRequest adjust = Adjust({mine, JobLine("J100", "FRAME", "5000", 5, "D")});

  // Another user takes 200's purchase back: record 2 leaves the phase's chain behind it.
  JobPostingRequest takeBack = other;
  takeBack.adjustMode = true;
  takeBack.lines = {};
  takeBack.loaded = qjob::LoadInvoicePurchases("V001  ", "   200");
  ASSERT_EQ(PostJobDistribution(takeBack).outcome, JobPostingOutcome::kPosted);
  ASSERT_EQ(Purchase(2).nextPhasePurchase, 0);

  auto result = PostJobDistribution(adjust);
  ASSERT_EQ(result.outcome, JobPostingOutcome::kPosted);
  EXPECT_EQ(result.newRecords, std::vector<std::int16_t>{3});
  EXPECT_EQ(Purchase(2).nextPurchase, 3);
}

}  // namespace
