// QPST's posting stopped after each of its writes, or with each write failing: once a program
// starts afresh on the company every posting invariant holds, and the invoice is either
// posted whole or absent, and then postable again.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/frame/common_functions.h"
#include "platform/files/posting_intent.h"
#include "records/company/company_check.h"
#include "records/record_bytes.h"
#include "tests/posting/posting_fixture.h"
#include "tests/support/kill_points.h"

using namespace records;
using qpst::PostingOutcome;
using qpst::PostingRequest;
using qpst::PostTransaction;

namespace {

class QpstKillPoints : public CompanyTest,
                       public ::testing::WithParamInterface<testsupport::WriteFault> {
 protected:
  void OpenFiles() {
    OpenVendorFile();
    OpenVendorLedger();
    OpenAccountIndex();
    OpenAccountFile();
    OpenAccountTotals();
  }

  // Two grid lines, one of them on the GST account.
  PostingRequest Invoice(const std::string& number, double amount) {
    PostingRequest r = InvoiceRequest(company.VendorRecordOf("V001"), "V001", number, amount);
    r.gridLines = {Line("5000", amount - 10, "D", "Purchases"), Line("2200", 10, "D", "GST")};
    r.gstAccount = "2200";
    return r;
  }

  // A company with invoice 100 posted, so that the posting under test links into chains.
  void Prepare() {
    platform::CloseAllFiles();
    for (const auto& f : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove_all(f.path());
    company = company::CompanyBuilder(dir.path());
    AddPostingCompany(company);
    Build();
    OpenFiles();
    ASSERT_EQ(PostTransaction(Invoice("100", 100)).outcome, PostingOutcome::kPosted);
    platform::CloseAllFiles();
    before = DataFiles(dir.path());
  }

  void ExpectInvariants() {
    for (const std::string& failure : company::PostingInvariantFailures(dir.path()))
      ADD_FAILURE() << failure;
  }

  std::map<std::string, std::string> before;
};

TEST_P(QpstKillPoints, TheInvoiceIsPostedWholeOrAbsentAndThenPostableAgain) {
  int completed = 0, absent = 0;
  int writes = testsupport::ForEachKillPoint(
      {.prepare = [&] { Prepare(); },
       .work =
           [&] {
             OpenFiles();
             PostTransaction(Invoice("200", 250));
           },
       .check =
           [&](const testsupport::KillPoint& at) {
             SCOPED_TRACE("after write " + std::to_string(at.writes));
             // The next program to start on the company.
             platform::CloseAllFiles();
             if (platform::CompletePendingPosting(PostingIntentName()) ==
                 platform::PendingPosting::kCompleted)
               ++completed;
             ExpectInvariants();
             OpenFiles();
             bool posted = GetInt16(Record(kVendorLedgerFile, 1), 1) == 2;
             if (posted) {
               EXPECT_DOUBLE_EQ(Vendor("V001").vendorBalance, -350);
               return;
             }
             ++absent;
             auto now = DataFiles(dir.path());
             now.erase("APINTENT.RND");
             before.erase("APINTENT.RND");
             EXPECT_TRUE(NothingWritten(before, now));
             EXPECT_EQ(PostTransaction(Invoice("200", 250)).outcome, PostingOutcome::kPosted);
             platform::CloseAllFiles();
             ExpectInvariants();
           },
       .fault = GetParam()});
  // The intent record first, then the posting's writes: the ledger's four, the purchase
  // history's, the batch's and the totals'.
  EXPECT_GT(writes, 15);
  // Stopped before the record was written the invoice is absent; after it, completed.
  EXPECT_EQ(absent, 1);
  EXPECT_EQ(completed, writes - 1);
}

INSTANTIATE_TEST_SUITE_P(StoppedOrFailing, QpstKillPoints,
                         ::testing::Values(testsupport::WriteFault::kStop,
                                           testsupport::WriteFault::kFail));

}  // namespace
