// QUTL through its screens, headless: the check number reset (the slot + 1 shown, the entered
// number - 1 stored, every other byte kept; the bank window, a number below 1 refused, no bank
// at all), the paid-invoice removal that the payables menu asks for alone, left without a
// change or carried out, the resets (a year not set up, a vendor changed by another user
// meanwhile), a SYSPARAM with more divisions than the table holds, and the work files of the
// run gone at its end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "tests/posting/posting_fixture.h"
#include "tests/posting/qpst_scenario.h"

using namespace records;

namespace {

namespace fs = std::filesystem;

class Utilities : public QpstScenario {
 public:
  explicit Utilities(const std::string& name)
      : QpstScenario(name, {{"QUTL.EXE", fs::path(QUORVANE_PROGRAM_DIR) / "QUTL.EXE"},
                            {"QFRM.EXE", fs::path(QUORVANE_PROGRAM_DIR) / "QFRM.EXE"}}) {
    AddPostingCompany(company);
    company.Account("1000", "Cash in bank", "B", {{"01", "01"}})
        .Account("1010", "Second bank", "B", {{"01", "01"}});
  }
  int Run(const std::string& keys) { return QpstScenario::Run(keys, "QUTL"); }
  std::string Control() const { return RecordOfFile(DataFile("APVEND.RND"), kVendorRecordLength, 1); }
  void SetSlot(int slot, float value) {
    std::string control = Control();
    PutSingle(control, 4 * slot + 1, value);
    control[100] = 'k';  // a byte of the record that no field names
    std::fstream f(DataFile("APVEND.RND"), std::ios::in | std::ios::out | std::ios::binary);
    f.write(control.data(), static_cast<std::streamsize>(control.size()));
  }
  VendorRecord VendorOf(const std::string& code) const {
    return VendorRecord::Decode(RecordOfFile(DataFile("APVEND.RND"), kVendorRecordLength,
                                             company.VendorRecordOf(code)));
  }
  bool NoWorkFilesLeft() const {
    for (const auto& f : fs::directory_iterator(DataDir()))
      if (f.path().filename().string().rfind("QUTL", 0) == 0) return false;
    return true;
  }
};

TEST(PayablesUtilities, TheNextCheckNumberIsTheSlotPlusOneAndIsStoredLessOne) {
  Utilities run("qutl-check");
  run.company.SpecialAccount(2, "1000");
  run.Build();
  run.SetSlot(1, 1500);
  std::string before = run.Control();
  ASSERT_EQ(run.Run("2{snap shown}y{Tab}0{Enter}{snap low} {Tab}2000{Enter}{snap menu}{F10}"), 0);
  EXPECT_TRUE(Shows(run.Row("shown", 8), "The next check number is   1501")) << run.Snap("shown");
  EXPECT_TRUE(Shows(run.Snap("low"), "The next check number must be 1 or more.")) << run.Snap("low");
  std::string after = run.Control();
  EXPECT_EQ(GetSingle(after, 5), 1999.0f);
  after.replace(4, 4, before.substr(4, 4));
  EXPECT_EQ(after, before);  // every other byte as it was
  EXPECT_TRUE(Shows(run.Snap("menu"), "Would you like to")) << run.Snap("menu");
  EXPECT_EQ(run.Transfers(), "QUTL MENU QUTL\n");
  EXPECT_TRUE(run.NoWorkFilesLeft());
}

// A payroll bank that is also a bank: offered once, with that bank's slot. The number field
// ends on a navigation key as on Enter.
TEST(PayablesUtilities, APayrollBankThatIsAlsoABankIsOfferedOnceAndUsesItsSlot) {
  Utilities run("qutl-banks");
  run.company.SpecialAccount(2, "1000").SpecialAccount(3, "1010").SpecialAccount(28, "1010");
  run.Build();
  run.SetSlot(2, 41);
  ASSERT_EQ(run.Run("2{snap window}{Down}{Enter}{snap shown}y{Tab}77{Down}{F10}"), 0);
  EXPECT_TRUE(Shows(run.Snap("window"), "2. 1010 Second bank")) << run.Snap("window");
  EXPECT_FALSE(Shows(run.Snap("window"), "3.")) << run.Snap("window");
  EXPECT_TRUE(Shows(run.Row("shown", 8), "The next check number is     42")) << run.Snap("shown");
  EXPECT_EQ(GetSingle(run.Control(), 9), 76.0f);
}

TEST(PayablesUtilities, WithoutABankAccountTheResetSaysSo) {
  Utilities run("qutl-no-bank");
  run.Build();
  ASSERT_EQ(run.Run("2{snap none} {F10}"), 0);
  EXPECT_TRUE(Shows(run.Row("none", 24), "No bank account is set up in the special accounts."))
      << run.Snap("none");
}

// The payables menu's request "1": the removal alone, never the menu, and back to MENU.
TEST(PayablesUtilities, ThePaidInvoiceRemovalLeftWithF10OrNChangesNothing) {
  for (const char* keys : {"{snap help}{F10}", "{Enter}N"}) {
    SCOPED_TRACE(keys);
    Utilities run(std::string("qutl-paid-left-") + (keys[1] == 's' ? "f10" : "n"));
    run.company.Invoice("V001", "100", "910510", 100).Payment("V001", "100", "1", "910520", 100);
    run.Build("9", [](SharedState& s) { s.menuRequest = "1"; });
    auto before = DataFiles(run.DataDir().string());
    ASSERT_EQ(run.Run(keys), 0);
    if (keys[1] == 's') {
      EXPECT_TRUE(Shows(run.Snap("help"), "Remove Paid Invoices")) << run.Snap("help");
      EXPECT_TRUE(Shows(run.Row("help", 17), "Only invoices paid after 05.31.91")) << run.Snap("help");
      EXPECT_FALSE(Shows(run.Snap("help"), "Would you like to"));
    }
    EXPECT_EQ(run.Transfers(), "QUTL MENU QUTL\n");
    EXPECT_TRUE(NothingWritten(before, DataFiles(run.DataDir().string())));
  }
}

TEST(PayablesUtilities, ThePaidInvoiceRemovalCarriedOutLeavesTheOpenInvoicesOnly) {
  Utilities run("qutl-paid");
  run.company.Invoice("V001", "100", "910510", 100)
      .Payment("V001", "100", "1", "910520", 100)
      .Invoice("V001", "200", "910512", 40);
  run.Build("9", [](SharedState& s) { s.menuRequest = "1"; });
  ASSERT_EQ(run.Run("{Enter}Y"), 0);
  std::string header = RecordOfFile(run.DataFile("APBKET.RND"), kLedgerRecordLength, 1);
  EXPECT_EQ(GetInt16(header, 1), 1);
  LedgerEntry left = LedgerEntry::Decode(RecordOfFile(run.DataFile("APBKET.RND"), kLedgerRecordLength, 2));
  EXPECT_EQ(left.invoiceNumber, "   200");
  VendorRecord v = VendorRecord::Decode(RecordOfFile(run.DataFile("APVEND.RND"), kVendorRecordLength,
                                                     run.company.VendorRecordOf("V001")));
  EXPECT_EQ(v.ledgerHead, 2);
  EXPECT_EQ(run.Transfers(), "QUTL MENU QUTL\n");
  EXPECT_TRUE(run.NoWorkFilesLeft());
}

TEST(PayablesUtilities, ResettingTheLedgerAloneKeepsThePurchaseAndOrderLinks) {
  Utilities run("qutl-reset-all");
  run.company.Vendor({.code = "V002", .name = "Orders"})
      .Invoice("V001", "100", "910510", 100)
      .PurchaseOrder("V002", {.number = "P1", .date = "910501"});
  run.Build();
  VendorRecord v1 = run.VendorOf("V001"), v2 = run.VendorOf("V002");
  ASSERT_NE(v1.purchaseRecordThisYear, 0);
  ASSERT_NE(v2.purchaseOrderHead, 0);
  ASSERT_EQ(run.Run("3NNNYNY{F10}"), 0);
  VendorRecord after1 = run.VendorOf("V001"), after2 = run.VendorOf("V002");
  EXPECT_EQ(after1.vendorBalance, 0.0);
  EXPECT_EQ(after1.ledgerHead, 0);
  EXPECT_EQ(after1.purchaseRecordThisYear, v1.purchaseRecordThisYear);
  EXPECT_EQ(after2.purchaseOrderHead, v2.purchaseOrderHead);
  EXPECT_EQ(fs::file_size(run.DataFile("APBKET.RND")), 0u);
  EXPECT_TRUE(fs::exists(run.DataFile("APPURC91.RND")));
}

TEST(PayablesUtilities, ResettingOneVendorMarksOnlyItsOwnEntriesAndEndLeavesAlone) {
  Utilities run("qutl-reset-one");
  run.company.Vendor({.code = "V002", .name = "Other"})
      .Invoice("V001", "100", "910510", 100)
      .Invoice("V002", "100", "910511", 60)
      .Invoice("V001", "200", "910512", 30);
  run.Build();
  auto before = DataFiles(run.DataDir().string());
  ASSERT_EQ(run.Run("5END{Enter}{snap menu}{F10}"), 0);
  EXPECT_TRUE(Shows(run.Snap("menu"), "Would you like to")) << run.Snap("menu");
  EXPECT_TRUE(NothingWritten(before, DataFiles(run.DataDir().string())));

  ASSERT_EQ(run.Run("5V001{Enter}Y{F10}"), 0);
  for (int r = 2; r <= 4; ++r) {
    LedgerEntry e = LedgerEntry::Decode(RecordOfFile(run.DataFile("APBKET.RND"), kLedgerRecordLength, r));
    EXPECT_EQ(e.entryType, e.vendorCode == "V001  " ? entry_type::kRemoved : entry_type::kInvoice) << r;
  }
  EXPECT_EQ(run.VendorOf("V001").ledgerHead, 0);
  EXPECT_EQ(run.VendorOf("V001").vendorBalance, 0.0);
  EXPECT_NE(run.VendorOf("V002").ledgerHead, 0);
}

// The reset of next year's purchase figures while next year is not set up: there is no file
// to delete, and the other years' files stay.
TEST(PayablesUtilities, ResettingTheFiguresOfAYearNotSetUpPassesItOver) {
  Utilities run("qutl-reset-no-year");
  run.company.WithoutFiscalYear(3).Invoice("V001", "100", "910510", 100);
  run.Build();
  VendorRecord before = run.VendorOf("V001");
  ASSERT_EQ(run.Run("3NNYNNY{F10}"), 0);
  EXPECT_TRUE(fs::exists(run.DataFile("APPURC91.RND")));
  EXPECT_EQ(run.VendorOf("V001").purchaseRecordNextYear, 0);
  EXPECT_EQ(run.VendorOf("V001").purchaseRecordThisYear, before.purchaseRecordThisYear);
  EXPECT_EQ(run.Transfers(), "QUTL MENU QUTL\n");
}

// A fiscal year whose period ends are no dates names no purchase-history file: the
// utilities stop at start with the damaged file named, and nothing is deleted.
TEST(PayablesUtilities, ADamagedFiscalYearStopsTheUtilitiesBeforeAnyReset) {
  Utilities run("qutl-damaged-year");
  run.company.Invoice("V001", "100", "910510", 100);
  run.Build();
  {
    std::fstream f(run.DataFile("SYSPARAM.RND"), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4 * 73 + 1);  // record 5, next year: its first period end
    f.write("9A/.1X", 6);
  }
  auto before = DataFiles(run.DataDir().string());
  EXPECT_EQ(run.Run("3YYYNNY{F10}"), 1);
  EXPECT_TRUE(Shows(run.Snap("screen"), "SYSPARAM")) << run.Snap("screen");
  EXPECT_TRUE(NothingWritten(before, DataFiles(run.DataDir().string())));
}

// While vendors added in vendor maintenance wait in APOVER the reset of every vendor is
// refused: it walks the sorted index alone and would leave theirs pointing into the files
// it deletes.
TEST(PayablesUtilities, ResettingEveryVendorIsRefusedWhileVendorsAreNotMerged) {
  Utilities run("qutl-reset-overflow");
  run.company.Invoice("V001", "100", "910510", 100);
  run.Build();
  {
    std::string overflow = EncodeIndexCount(1);
    overflow += VendorIndexEntry{"V009  ", 3}.Encode();
    std::ofstream(run.DataFile("APOVER.RND"), std::ios::binary) << overflow;
  }
  auto before = DataFiles(run.DataDir().string());
  ASSERT_EQ(run.Run("3NNNYNY{snap refused} {F10}"), 0);
  EXPECT_TRUE(Shows(run.Row("refused", 24), "not merged yet")) << run.Snap("refused");
  EXPECT_TRUE(NothingWritten(before, DataFiles(run.DataDir().string())));
}

// More division records counted in SYSPARAM than the shared table holds: as many are read
// as it holds, and the utilities start and leave as usual.
TEST(PayablesUtilities, ADivisionCountPastTheTableIsReadAsTheTableHolds) {
  Utilities run("qutl-divisions");
  run.company.DivisionCount(40);
  run.Build();
  ASSERT_EQ(run.Run("{snap menu}{F10}"), 0);
  EXPECT_TRUE(Shows(run.Snap("menu"), "Accounts Payable Utilities Menu")) << run.Snap("menu");
  EXPECT_EQ(run.Transfers(), "QUTL MENU QUTL\n");
}

// The other user does not wait: a lock it cannot take is simply not taken.
class NoWait : public platform::ErrorHandler {
 public:
  platform::ErrorAction Handle(int, int) override { return platform::ErrorAction::ResumeNext; }
};

// Another user holds APVEND while the vendor is reset, and changes the vendor meanwhile: the
// reset works on the vendor as it stands once the lock is had, never on the one shown.
TEST(PayablesUtilities, ResettingOneVendorReadsItAgainUnderTheLock) {
  constexpr int kHeld = 42;
  NoWait noWait;
  platform::ScopedErrorHandler installed(&noWait);
  struct Case {
    const char* name;
    const char* newCode;  // the code the record holds after the other user's change
    const char* newName;
  };
  for (const Case& c : {Case{"renamed", "V001  ", "Renamed meanwhile"},
                        Case{"deleted", "*@*@*@", "Deleted meanwhile"}}) {
    SCOPED_TRACE(c.name);
    Utilities run(std::string("qutl-reset-one-held-") + c.name);
    run.company.Vendor({.code = "V009", .name = "Held"}).Invoice("V001", "100", "910510", 100);
    run.Build("9", [](SharedState& s) { s.fileWaitSeconds = 60; });
    const std::int16_t v001 = run.company.VendorRecordOf("V001");
    // A record QUTL does not read: it shows V001 and then waits for the whole file.
    const std::int16_t v009 = run.company.VendorRecordOf("V009");
    platform::OpenRecordFile(kHeld, run.DataFile("APVEND.RND"), kVendorRecordLength);
    ASSERT_TRUE(platform::LockRecords(kHeld, v009, v009));

    int status = -1;
    std::thread qutl([&] { status = run.Run("5V001{Enter}Y{F10}"); });
    // QUTL has shown the vendor and waits for the lock by now.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::string bytes;
    platform::GetRecord(kHeld, v001, bytes);
    VendorRecord changed = VendorRecord::Decode(bytes);
    changed.vendorCode = c.newCode;
    changed.vendorName = LeftJustify(c.newName, 30);
    platform::PutRecord(kHeld, v001, changed.Encode());
    platform::UnlockRecords(kHeld, v009, v009);
    platform::CloseFile(kHeld);
    qutl.join();
    ASSERT_EQ(status, 0);

    VendorRecord after = VendorRecord::Decode(
        RecordOfFile(run.DataFile("APVEND.RND"), kVendorRecordLength, v001));
    EXPECT_EQ(TrimRight(after.vendorName), c.newName);
    LedgerEntry invoice =
        LedgerEntry::Decode(RecordOfFile(run.DataFile("APBKET.RND"), kLedgerRecordLength, 2));
    if (std::string(c.name) == "renamed") {
      EXPECT_EQ(after.ledgerHead, 0);
      EXPECT_EQ(after.vendorBalance, 0.0);
      EXPECT_EQ(invoice.entryType, entry_type::kRemoved);
    } else {
      EXPECT_EQ(after.Encode(), changed.Encode());  // nobody's to reset any more
      EXPECT_EQ(invoice.entryType, entry_type::kInvoice);
    }
  }
}

// The run's own work files go; another user's run keeps its own (a tag of 99 seconds is
// never this run's).
TEST(PayablesUtilities, TheCheckFormSetUpIsQfrmAndTheWorkFilesGoAsAtEveryEnd) {
  Utilities run("qutl-qfrm");
  run.Build();
  const std::vector<std::string> others = {run.DataFile("QUTL1999.NEW"), run.DataFile("QUTL2999.NEW")};
  for (const std::string& other : others) std::ofstream(other) << "another run";
  ASSERT_EQ(run.Run("4"), 0);
  EXPECT_TRUE(Shows(run.Transfers(), "QUTL QFRM QUTL\n")) << run.Transfers();
  for (const std::string& other : others) {
    EXPECT_TRUE(fs::exists(other)) << other;
    fs::remove(other);
  }
  EXPECT_TRUE(run.NoWorkFilesLeft());
}

}  // namespace
