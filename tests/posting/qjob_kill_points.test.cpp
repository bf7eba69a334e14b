// QJOB's posting stopped after each of its writes, or with each write failing: once a program
// starts afresh on the company the distribution is there whole (purchase, phase and budget
// totals, the overhead lines and their totals) or not at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/posting_intent.h"
#include "posting/QJOB/job_posting.h"
#include "records/job_cost_files.h"
#include "tests/posting/job_cost_fixture.h"
#include "tests/support/kill_points.h"

namespace {

// Runs once per write fault. Each kill point gets a data directory rebuilt from nothing, so damage
// left by one point can't reach the next.
class QjobKillPoints : public JobCostTest,
                       public ::testing::WithParamInterface<testsupport::WriteFault> {
 protected:
  void Prepare() {
    platform::CloseAllFiles();
    for (const auto& f : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove_all(f.path());
    Build();
    jobs.Build();
    // Closed before the snapshot, so that it is read from files no longer in use.
    platform::CloseAllFiles();
    before = DataFiles(dir.path());
  }
  void Post() {
    qjob::JobPostingRequest r;
    r.handover = Handover(100);
    // A purchase of 100 with 10 overhead, the source of the 110 and 10 checked below.
    r.lines = {JobLine("J100", "FOUND", "5000", 100, "D", 10, "120")};
    r.wipAccount = "1400";
    r.overheadAccount = "5800";
    r.lastDivision = r.lastProfitCenter = "01";
    qjob::PostJobDistribution(r);
  }
  // Taken anew by each Prepare and compared when a kill point leaves no purchase.
  std::map<std::string, std::string> before;
};

TEST_P(QjobKillPoints, TheDistributionIsPostedWholeOrAbsent) {
  AddJobCostCompany();
  int completed = 0, absent = 0;
  int writes = testsupport::ForEachKillPoint(
      {.prepare = [&] { Prepare(); },
       .work =
           [&] {
             OpenFiles();
             Post();
           },
       .check =
           [&](const testsupport::KillPoint& at) {
             SCOPED_TRACE("after write " + std::to_string(at.writes));
             platform::CloseAllFiles();
             // The recovery a fresh program would do; it must run before the files are opened and
             // checked.
             if (platform::CompletePendingPosting(PostingIntentName()) ==
                 platform::PendingPosting::kCompleted)
               ++completed;
             OpenFiles();
             // No purchase record means the posting must have left nothing, so the other files
             // must match the snapshot and the totals below are skipped.
             if (records::JobPurchaseCount(qjob::kPurchaseFile) == 0) {
               ++absent;
               platform::CloseAllFiles();
               auto now = DataFiles(dir.path());
               // The intent file may differ, so both sides drop it; the next Prepare refills the
               // snapshot.
               now.erase("APINTENT.RND");
               before.erase("APINTENT.RND");
               EXPECT_TRUE(NothingWritten(before, now));
               return;
             }
             // 100 purchase + 10 overhead = 110.
             EXPECT_EQ(Phase("J100", "FOUND").purchasesPosted, 110.0f);
             EXPECT_EQ(Detail("J100", "FOUND", 1).postedAmount, 110.0f);
             auto batch = records::GlBatchHeaderRecord::Decode(
                 RecordOfFile(dir.File("GLBKET18.RND"), records::kGlBatchRecordLength, 1));
             EXPECT_EQ(batch.entryCount, 2);
             auto wip = records::GlBudgetRecord::Decode(
                 RecordOfFile(dir.File("GLBUDGET.RND"), records::kGlBudgetRecordLength,
                              company.BudgetRecordOf("1400", "01", "01")));
             // Only the overhead reaches 1400, in period 18: 10, not 110.
             EXPECT_EQ(wip.periods[18].periodAmount, 10.0);
           },
       .fault = GetParam()});
  // Keeps the test from passing on a run with hardly any writes.
  EXPECT_GT(writes, 8);
  EXPECT_EQ(absent, 1);
  // Exactly one kill point leaves nothing; recovery has to finish the posting at the others.
  EXPECT_EQ(completed, writes - 1);
}

INSTANTIATE_TEST_SUITE_P(StoppedOrFailing, QjobKillPoints,
                         ::testing::Values(testsupport::WriteFault::kStop,
                                           testsupport::WriteFault::kFail));

}  // namespace
