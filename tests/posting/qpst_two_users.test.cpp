// Two users on one data directory: QPST headless in its own process, the test playing the
// other user with the locks it holds and the entry it writes meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/ledger_chain.h"
#include "records/ledger_records.h"
#include "records/vendor_records.h"
#include "tests/posting/posting_fixture.h"
#include "tests/posting/qpst_scenario.h"

namespace {

// The first test has kHeldTotals and kProbe open together with kVendorFile and kVendorLedgerFile,
// so these numbers must stay distinct from each other and from those two.
constexpr int kHeldTotals = 40, kProbe = 41, kHeldVendors = 42;

// The other user does not wait: a lock it cannot take is simply not taken.
class NoWait : public platform::ErrorHandler {
 public:
  platform::ErrorAction Handle(int, int) override { return platform::ErrorAction::ResumeNext; }
};

// One invoice, number 100 of V001, with 100 on its single grid line, confirmed by YY; the keys in
// after are therefore read only once the posting has been tried.
std::string Keys(const std::string& after) {
  return "V001{Enter}{Enter}100{Enter}{Enter}{Enter}{Enter}100{Enter}{Enter}100{Enter}{F10}"
         "{Enter}{Enter}{Enter}YY" + after;
}

class TwoUsers : public ::testing::Test {
 protected:
  void SetUp() override { installed_ = std::make_unique<platform::ScopedErrorHandler>(&noWait_); }
  // Files are closed while noWait_ is still installed, and the handler goes only afterwards.
  void TearDown() override {
    platform::CloseAllFiles();
    installed_.reset();
  }

  // Waits until QPST holds GLACCTS, which it locks right before GLBUDGET when it posts.
  bool WaitUntilPosting(QpstScenario& run) {
    platform::OpenRecordFile(kProbe, run.DataFile("GLACCTS.RND"), 253);
    for (int i = 0; i < 2000; ++i) {
      // Failing to get the lock is the signal here: NoWait resumes, LockFile returns false, and
      // QPST must be the holder.
      if (!platform::LockFile(kProbe)) return true;
      // A lock the probe did get is given back at once, or QPST could never take it. 2000 tries
      // with 5 ms between them give QPST at least 10 seconds to reach its posting.
      platform::UnlockFile(kProbe);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  NoWait noWait_;
  std::unique_ptr<platform::ScopedErrorHandler> installed_;
};

TEST_F(TwoUsers, SecondPostingOfTheSameInvoiceIsRefusedUnderTheLocksAndWritesNothing) {
  QpstScenario run("qpst-same-invoice");
  AddPostingCompany(run.company);
  // Long enough for QPST to keep waiting on GLBUDGET while the other user's entry is written
  // below.
  run.Build("9", [](SharedState& s) { s.fileWaitSeconds = 60; });
  platform::OpenRecordFile(kHeldTotals, run.DataFile("GLBUDGET.RND"), 800);
  ASSERT_TRUE(platform::LockFile(kHeldTotals));

  int status = -1;
  std::thread qpst([&] { status = run.Run(Keys("{snap refused} {F10}")); });
  ASSERT_TRUE(WaitUntilPosting(run));

  // Meanwhile the other user posts invoice 100 of V001.
  std::int16_t v001 = run.company.VendorRecordOf("V001");
  // InsertLedgerEntry is given no file numbers, so both files are opened under the shared
  // constants.
  platform::OpenRecordFile(kVendorFile, run.DataFile("APVEND.RND"), 280);
  platform::OpenRecordFile(kVendorLedgerFile, run.DataFile("APBKET.RND"), 128);
  std::string bytes;
  platform::GetRecord(kVendorFile, v001, bytes);
  records::VendorRecord vendor = records::VendorRecord::Decode(bytes);
  records::LedgerEntry entry;
  entry.raw = std::string(128, ' ');
  entry.vendorCode = entry.secondVendorCode = "V001  ";
  entry.entryType = records::entry_type::kInvoice;
  // Padded to six places, the form in which QPST stores a typed 100; otherwise the two numbers
  // would not match.
  entry.invoiceNumber = "   100";
  entry.entryDate = "910614";
  entry.entryAmount = -60;
  vendor.vendorBalance = -60;
  records::InsertLedgerEntry(v001, vendor, entry, 0);
  platform::CloseFile(kVendorFile);
  platform::CloseFile(kVendorLedgerFile);
  // Taken with the other user's entry already in the files and QPST still held at GLBUDGET, so a
  // later difference can only come from QPST.
  auto before = DataFiles(run.DataDir().string());

  platform::UnlockFile(kHeldTotals);
  // The thread writes status, so it may be read only after the join.
  qpst.join();
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(Shows(run.Row("refused", 24), "Invoice '   100' exist for 'V001  '."))
      << run.Snap("refused");
  EXPECT_TRUE(NothingWritten(before, DataFiles(run.DataDir().string())));
  EXPECT_EQ(run.Transfers(), "QPST MENU QPST\n");
}

TEST_F(TwoUsers, HeldVendorFileMakesThePostingWaitAndNoStartsTheRootProgramWithNothingWritten) {
  QpstScenario run("qpst-held-vendors");
  AddPostingCompany(run.company);
  // A short wait, so that the question about the file in use soon appears.
  run.Build("9", [](SharedState& s) { s.fileWaitSeconds = 2; });
  auto before = DataFiles(run.DataDir().string());
  platform::OpenRecordFile(kHeldTotals, run.DataFile("GLBUDGET.RND"), 800);
  ASSERT_TRUE(platform::LockFile(kHeldTotals));

  int status = -1;
  std::thread qpst([&] { status = run.Run(Keys("{snap wait}N{snap root}")); });
  ASSERT_TRUE(WaitUntilPosting(run));
  platform::OpenRecordFile(kHeldVendors, run.DataFile("APVEND.RND"), 280);
  // Taken only once QPST is posting, so the vendor look-up on its screens runs undisturbed, and
  // before GLBUDGET is released, so QPST cannot slip past to the vendor file.
  ASSERT_TRUE(platform::LockFile(kHeldVendors));
  platform::UnlockFile(kHeldTotals);
  qpst.join();
  // Held until QPST has ended, so the N is answered while the file is still in use.
  platform::UnlockFile(kHeldVendors);

  ASSERT_EQ(status, 0);
  std::string wait = run.Row("wait", 25);
  EXPECT_TRUE(Shows(wait, "File is in use")) << run.Snap("wait");
  EXPECT_TRUE(Shows(wait, "Do you wish to wait?")) << run.Snap("wait");
  EXPECT_TRUE(Shows(run.Transfers(), "QPST QUORVANE")) << run.Transfers();
  EXPECT_TRUE(NothingWritten(before, DataFiles(run.DataDir().string())));
}

}  // namespace
