// A report that starts while another user is in the middle of a posting: its walk waits
// for the posting's locks without a word on the screen and then reads the finished posting.
#include <gtest/gtest.h>
#include <unistd.h>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/ledger_chain.h"
#include "records/record_reads.h"
#include "tests/reports/report_companies.h"
#include "tests/reports/report_scenario.h"
#include "tests/support/test_files.h"

namespace {

std::int16_t VendorRecordOf(const std::string& code) {
  for (std::int16_t r = 2; r <= platform::RecordCount(kVendorFile); ++r)
    if (records::ReadVendorRecord(r).vendorCode == code) return r;
  return 0;
}

// One invoice of ACME posted as QPST links it: the entry, its link, the vendor's balance.
void PostInvoice(const std::string& invoice, double amount) {
  std::int16_t vendorRecord = VendorRecordOf("ACME  ");
  records::VendorRecord v = records::ReadVendorRecord(vendorRecord);
  records::LedgerEntry e;
  e.vendorCode = e.secondVendorCode = "ACME  ";
  e.division = e.profitCenter = "01";
  e.currencyCode = "U";
  e.entryDate = "910320";
  e.entryType = records::entry_type::kInvoice;
  e.invoiceNumber = RightJustify(invoice, 6);
  e.entryAmount = -amount;
  e.netDays = 30;
  records::ChainQuery query;
  query.invoiceNumber = e.invoiceNumber;
  records::ChainPosition at = records::WalkLedgerChain(v.ledgerHead, query);
  v.vendorBalance = RoundAmount(v.vendorBalance, 2) - amount;
  records::InsertLedgerEntry(vendorRecord, v, e, at.insertAfter);
}

const std::string kAllDefaults =
    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

TEST(WalkDuringPosting, QageWaitsSilentlyForAPostingOfTwoInvoicesAndReportsBoth) {
  ReportScenario run("walk-during-posting");
  testcompanies::BuildAgingCompany(run.DataDir());
  const std::string vendors = run.DataDir() + "/APVEND.RND";
  const std::string ledger = run.DataDir() + "/APBKET.RND";
  {
    testsupport::ChildProcess posting([&] {
      testsupport::RecordingHandler handler;
      platform::CloseAllFiles();
      if (!platform::OpenRecordFile(kVendorFile, vendors, kVendorLength) ||
          !platform::OpenRecordFile(kVendorLedgerFile, ledger, kVendorLedgerLength) ||
          !platform::LockFile(kVendorFile) || !platform::LockFile(kVendorLedgerFile))
        return 1;
      PostInvoice("700", 70);
      testsupport::ChildProcess::SignalParent();  // half of the posting is on the disk
      usleep(400'000);
      PostInvoice("701", 1);
      platform::UnlockFile(kVendorLedgerFile);
      platform::UnlockFile(kVendorFile);
      return handler.codes.empty() ? 0 : 2;
    });
    posting.WaitForSignal();
    ASSERT_EQ(run.Run("QAGE", kAllDefaults + "{snap confirm}Y{snap printed}"), 0);
    EXPECT_EQ(posting.Wait(), 0);
  }
  std::string during = run.ScreenReport();
  EXPECT_EQ(run.Snap("printed").find("File is in use"), std::string::npos) << run.Snap("printed");
  // The same report once the posting is over: both invoices, in ACME's total.
  ASSERT_EQ(run.Run("QAGE", kAllDefaults + "Y"), 0);
  EXPECT_EQ(during, run.ScreenReport());
  EXPECT_NE(during.find("1,605.56"), std::string::npos) << during;
}

}  // namespace
