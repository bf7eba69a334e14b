// The rebuilds of the payables utilities on companies of the company builder: the vendor
// files without their deleted vendors, the ledger without its paid invoices, the default
// cut-off, and both rebuilds stopped at each of their writes and renames, after which the
// next start leaves the files as they were or as the whole rebuild makes them.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/frame/common_functions.h"
#include "platform/files/file_rebuild.h"
#include "records/company/company_check.h"
#include "records/record_bytes.h"
#include "tests/posting/posting_fixture.h"
#include "tests/support/kill_points.h"
#include "tests/support/program_dir.h"
#include "vendor/QUTL/vendor_file_rebuild.h"

using namespace records;

namespace {

namespace fs = std::filesystem;
using records::entry_type::kCheckReversal;
using records::entry_type::kCreditAdjustment;
using records::entry_type::kDebitAdjustment;

class PayablesRebuilds : public CompanyTest {
 public:
  void SetUp() override {
    CompanyTest::SetUp();
    Shared().runTag = "123";
  }
  void OpenFiles() {
    OpenVendorIndex();
    OpenVendorFile();
    OpenVendorLedger();
  }
  // The company afresh in the directory, its files as built.
  void Prepare(void (PayablesRebuilds::*fill)()) {
    platform::CloseAllFiles();
    for (const auto& f : fs::directory_iterator(dir.path())) fs::remove_all(f.path());
    company = company::CompanyBuilder(dir.path());
    company.FiscalYearsAround("921231").Division("01", "Main", "01", "Main");
    (this->*fill)();
    Build();
    before = DataFiles(dir.path());
  }

  // Five live vendors and two deleted ones among them, check-number slots that are not 0.
  void VendorsWithDeletions() {
    company.Vendor({.code = "E005", .name = "Fifth"})
        .DeletedVendor("B900")
        .Vendor({.code = "A001", .name = "First"})
        .Vendor({.code = "C003", .name = "Third"})
        .DeletedVendor("D900")
        .Vendor({.code = "B002", .name = "Second"})
        .Vendor({.code = "D004", .name = "Fourth"});
  }

  // V001's groups: paid by the cut-off (removed), paid after it (kept), partly paid (kept),
  // reopened by a reversal and paid again (removed), a debit note used up (removed); V002
  // one open invoice.
  void PaidAndOpenInvoices() {
    company.Vendor({.code = "V001", .name = "Paid"}).Vendor({.code = "V002", .name = "Open"});
    company.Invoice("V001", "100", "921101", 100).Payment("V001", "100", "501", "921120", 100);
    company.Invoice("V001", "200", "921101", 200).Payment("V001", "200", "502", "930105", 200);
    company.Invoice("V001", "300", "921101", 300).Payment("V001", "300", "503", "921120", 100);
    company.Invoice("V001", "400", "921101", 400)
        .Payment("V001", "400", "504", "921105", 400)
        .Entry({.vendor = "V001", .type = kCheckReversal, .invoice = "400", .reference = "504",
                .date = "921110", .amount = -400})
        .Payment("V001", "400", "505", "921115", 400);
    company.Entry({.vendor = "V001", .type = kDebitAdjustment, .invoice = " DEBIT",
                   .reference = "7", .date = "921101", .amount = 50})
        .Entry({.vendor = "V001", .type = kCreditAdjustment, .invoice = " DEBIT",
                .reference = "7", .date = "921110", .amount = -50});
    company.Invoice("V002", "900", "921201", 75);
  }

  void CreditsAndDebitNotes() {
    company.Vendor({.code = "V003", .name = "Settled"}).Vendor({.code = "V004", .name = "Open"});
    for (const char* vendor : {"V003", "V004"}) {
      company.Entry({.vendor = vendor, .type = kDebitAdjustment, .invoice = " DEBIT",
                     .reference = "8", .date = "921101", .amount = 30});
      company.Entry({.vendor = vendor, .type = records::entry_type::kOverPayment,
                     .invoice = "CREDIT", .date = "921201", .amount = -20});
    }
    company.Entry({.vendor = "V003", .type = kCreditAdjustment, .invoice = " DEBIT",
                   .reference = "8", .date = "921105", .amount = -30});
  }

  // The cash vendor with an open item, and a vendor with one.
  void CashAndOpenInvoices() {
    company.CashVendor().Vendor({.code = "V001", .name = "Open"});
    company.Invoice("CASH", "100", "921201", 40).Invoice("V001", "900", "921201", 75);
  }

  std::vector<LedgerEntry> Chain(const std::string& code) {
    std::vector<LedgerEntry> entries;
    for (std::int16_t r = Vendor(code).ledgerHead; r > 0 && entries.size() < 100;) {
      entries.push_back(Entry(r));
      r = entries.back().nextEntry;
    }
    return entries;
  }
  void ExpectInvariants() {
    for (const std::string& failure : company::PostingInvariantFailures(dir.path()))
      ADD_FAILURE() << failure;
  }
  // The data files but the run's work files and the new files or journal left beside them
  // by a rebuild stopped before they were in place.
  std::map<std::string, std::string> Files() {
    auto files = DataFiles(dir.path());
    for (auto it = files.begin(); it != files.end();)
      it = it->first.ends_with(".NEW") || it->first.ends_with(".JNL") ? files.erase(it)
                                                                       : std::next(it);
    return files;
  }

  std::map<std::string, std::string> before;
};

TEST_F(PayablesRebuilds, DeletedVendorsLeaveAndTheRestFollowTheirCodes) {
  Prepare(&PayablesRebuilds::VendorsWithDeletions);
  OpenFiles();
  std::string control = Record(kVendorFile, 1);
  PutSingle(control, 5, 1500);
  control[40] = 'x';  // a byte nobody names
  platform::PutRecord(kVendorFile, 1, control);
  std::vector<std::string> live;
  for (const char* code : {"A001", "B002", "C003", "D004", "E005"})
    live.push_back(Record(kVendorFile, company.VendorRecordOf(code)));

  ASSERT_EQ(qutl::RebuildVendorFiles({}), 5);
  std::string rebuilt = Record(kVendorFile, 1);
  EXPECT_EQ(GetInt16(rebuilt, 1), 5);
  EXPECT_EQ(GetInt16(rebuilt, 3), 5);
  EXPECT_EQ(rebuilt.substr(4), control.substr(4));  // the check-number slots and the rest
  EXPECT_EQ(GetInt16(Record(kVendorIndexFile, 1), 1), 5);
  for (int j = 1; j <= 5; ++j) {
    VendorIndexEntry entry = VendorIndexEntry::Decode(Record(kVendorIndexFile, j + 1));
    EXPECT_EQ(entry.recordPointer, j + 1);
    EXPECT_EQ(Record(kVendorFile, j + 1), live[j - 1]) << j;
    EXPECT_EQ(entry.indexKey, live[j - 1].substr(0, 6));
  }
  EXPECT_EQ(platform::RecordCount(kVendorFile), 6);
  for (const char* left : {"APINDEX.NEW", "APVEND.NEW", "APREBILD.RND"})
    EXPECT_FALSE(fs::exists(dir.File(left))) << left;
}

TEST_F(PayablesRebuilds, PaidInvoiceGroupsGoAndEverythingElseStaysInChainOrder) {
  Prepare(&PayablesRebuilds::PaidAndOpenInvoices);
  OpenFiles();
  double paidBalance = Vendor("V001").vendorBalance, openBalance = Vendor("V002").vendorBalance;
  ASSERT_GT(qutl::RemovePaidInvoicesBy("921231", {}), 0);

  std::vector<std::string> left;
  for (const LedgerEntry& e : Chain("V001"))
    left.push_back(TrimRight(e.invoiceNumber.substr(3)) + "/" + std::to_string(e.entryType));
  EXPECT_EQ(left, (std::vector<std::string>{"200/1", "200/2", "300/1", "300/2"}));
  ASSERT_EQ(Chain("V002").size(), 1u);
  EXPECT_EQ(Chain("V002")[0].invoiceNumber, "   900");
  EXPECT_EQ(GetInt16(Record(kVendorLedgerFile, 1), 1), 5);
  EXPECT_DOUBLE_EQ(Vendor("V001").vendorBalance, paidBalance);
  EXPECT_DOUBLE_EQ(Vendor("V002").vendorBalance, openBalance);
  platform::CloseAllFiles();
  ExpectInvariants();
  EXPECT_FALSE(fs::exists(dir.File("APBKET.NEW")));
}

// A vendor's "CREDIT" entries up to the cut-off go when its debit notes up to then sum to 0
// (V003), and stay, with the debit-note group they join, when they do not (V004).
// A new ledger left longer by a crashed run is cut to nothing first, never taken over.
TEST_F(PayablesRebuilds, ANewLedgerLeftByACrashIsNotTakenOver) {
  Prepare(&PayablesRebuilds::PaidAndOpenInvoices);
  std::ofstream(dir.File("APBKET.NEW"), std::ios::binary) << std::string(20 * kLedgerRecordLength, 'x');
  OpenFiles();
  ASSERT_EQ(qutl::RemovePaidInvoicesBy("921231", {}), 5);
  platform::CloseAllFiles();
  EXPECT_EQ(fs::file_size(dir.File("APBKET.RND")), 6u * kLedgerRecordLength);
  ExpectInvariants();
}

TEST_F(PayablesRebuilds, CreditsGoWithDebitNotesThatSumToZero) {
  Prepare(&PayablesRebuilds::CreditsAndDebitNotes);
  OpenFiles();
  qutl::RemovePaidInvoicesBy("921231", {});
  EXPECT_EQ(Vendor("V003").ledgerHead, 0);
  std::vector<std::string> left;
  for (const LedgerEntry& e : Chain("V004")) left.push_back(e.invoiceNumber);
  EXPECT_EQ(left, (std::vector<std::string>{" DEBIT", "CREDIT"}));
}

TEST_F(PayablesRebuilds, TheCashVendorsLedgerIsEmptiedWhateverItHolds) {
  Prepare(&PayablesRebuilds::CashAndOpenInvoices);
  OpenFiles();
  ASSERT_NE(Vendor("CASH").ledgerHead, 0);
  EXPECT_EQ(qutl::RemovePaidInvoicesBy("921231", {}), 1);
  EXPECT_EQ(Vendor("CASH").ledgerHead, 0);
  ASSERT_EQ(Chain("V001").size(), 1u);
  EXPECT_EQ(Chain("V001")[0].invoiceNumber, "   900");
}

TEST_F(PayablesRebuilds, ALaterCutOffRemovesTheGroupPaidAfterTheFirst) {
  Prepare(&PayablesRebuilds::PaidAndOpenInvoices);
  OpenFiles();
  qutl::RemovePaidInvoicesBy("930131", {});
  std::vector<std::string> left;
  for (const LedgerEntry& e : Chain("V001")) left.push_back(TrimRight(e.invoiceNumber.substr(3)));
  EXPECT_EQ(left, (std::vector<std::string>{"300", "300"}));
}

TEST_F(PayablesRebuilds, VendorsNotYetMergedFromTheOverflowRefuseBothRebuilds) {
  Prepare(&PayablesRebuilds::PaidAndOpenInvoices);
  OpenDataFile(3, "APOVER", 8);
  platform::PutRecord(3, 1, EncodeIndexCount(1));
  platform::PutRecord(3, 2, VendorIndexEntry{"V003  ", 4}.Encode());
  platform::CloseFile(3);
  auto files = DataFiles(dir.path());
  OpenFiles();
  EXPECT_EQ(qutl::RebuildVendorFiles({}), -1);
  EXPECT_EQ(qutl::RemovePaidInvoicesBy("921231", {}), -1);
  platform::CloseAllFiles();
  EXPECT_TRUE(NothingWritten(files, DataFiles(dir.path())));
}

// A file system that ends the process at the first rename of a data file: the journal
// stands, the new files stand beside the old ones, nothing is in place yet.
class StopAtTheFirstRename : public platform::FileSystem {
 public:
  int Rename(const std::string& from, const std::string& to) override {
    if (to.ends_with("APREBILD.RND")) return FileSystem::Rename(from, to);
    _exit(0);
  }
};

TEST_F(PayablesRebuilds, TheNextProgramToStartFinishesAnInterruptedRebuild) {
  Prepare(&PayablesRebuilds::VendorsWithDeletions);
  testsupport::ChildProcess child([&] {
    StopAtTheFirstRename stop;
    platform::InstallFileSystem(&stop);
    OpenFiles();
    qutl::RebuildVendorFiles({});
    return 1;
  });
  ASSERT_EQ(child.Wait(), 0);
  auto stopped = Files();
  ASSERT_EQ(stopped.erase("APREBILD.RND"), 1u);
  EXPECT_TRUE(NothingWritten(before, stopped));

  fs::path out = fs::path(dir.path()) / "out";
  ASSERT_EQ(testsupport::RunProgram({(fs::path(QUORVANE_PROGRAM_DIR) / "quorun").string(), "--data",
                                     dir.path(), "--program", "QVND", "--type", "{F10}", "--out",
                                     out.string()}),
            0);
  EXPECT_FALSE(fs::exists(dir.File("APREBILD.RND")));
  EXPECT_EQ(GetInt16(testsupport::ReadText(dir.File("APVEND.RND")), 3), 5);
  EXPECT_FALSE(fs::exists(dir.File("APVEND.NEW")));
}

TEST(PaidInvoiceRemoval, TheDefaultCutOffIsTheEndOfTheMonthBefore) {
  for (auto [accounting, cutOff] : {std::pair{"930115", "921231"}, {"920315", "920229"},
                                    {"930315", "930228"}, {"261227", "261130"}})
    EXPECT_EQ(qutl::DefaultCutOff(accounting), cutOff) << accounting;
}

// Each rebuild stopped after each of its writes and renames: once the next program has
// started on the company, the files are those from before or those of the whole rebuild.
class StoppedRebuild : public PayablesRebuilds,
                       public ::testing::WithParamInterface<bool> {};

TEST_P(StoppedRebuild, LeavesTheOldFilesOrTheNewOnesWhole) {
  const bool vendors = GetParam();
  auto fill = vendors ? &PayablesRebuilds::VendorsWithDeletions
                      : &PayablesRebuilds::PaidAndOpenInvoices;
  auto rebuild = [&] {
    OpenFiles();
    if (vendors) {
      qutl::RebuildVendorFiles({});
    } else {
      qutl::RemovePaidInvoicesBy("921231", {});
    }
    platform::CloseAllFiles();
  };
  Prepare(fill);
  rebuild();
  const auto whole = Files();
  int old = 0, rebuilt = 0;
  int writes = testsupport::ForEachKillPoint(
      {.prepare = [&] { Prepare(fill); },
       .work = rebuild,
       .check =
           [&](const testsupport::KillPoint& at) {
             SCOPED_TRACE("after " + std::to_string(at.writes) + " writes");
             platform::CloseAllFiles();
             platform::FinishPendingRebuild(RebuildJournalName());
             auto now = Files();
             bool asBefore = NothingWritten(before, now);
             bool asRebuilt = now == whole;
             EXPECT_TRUE(asBefore || asRebuilt);
             old += asBefore;
             rebuilt += asRebuilt;
             ExpectInvariants();
           }});
  EXPECT_GT(writes, 10);
  EXPECT_GT(old, 0);
  EXPECT_GT(rebuilt, 1);
}

INSTANTIATE_TEST_SUITE_P(VendorFilesOrLedger, StoppedRebuild, ::testing::Bool());

}  // namespace
