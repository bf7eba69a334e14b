// Several users posting invoices at once through QPST's posting on one data directory, each
// a process of its own, to the same vendors and accounts: every posting goes in whole (each
// waits for the others' locks), and afterwards every posting invariant of the company holds
// (the chains, the balances, the counts, the batch and its totals).
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "payments/posting/entry_posting.h"
#include "records/company/company_check.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "tests/posting/posting_fixture.h"
#include "tests/stress/stress_scale.h"

using namespace records;
using qpst::PostingOutcome;

namespace {

// The parent builds the company, starts one child process per user and checks the files only after
// every child has ended. A child reports failure through its return value, which Wait hands to the
// parent.
class ManyUsersPosting : public CompanyTest {
 protected:
  // Must stay below 10, since the codes are made as "V00" plus the number.
  static constexpr int kVendors = 3;
  void SetUp() override {
    CompanyTest::SetUp();
    AddPostingCompany(company);
    company.Account("1000", "Bank", "B", {{"01", "01"}}).SpecialAccount(2, "1000");
    // Starts at 2 because V001, which the tests also post to, is not added here but expected from
    // the posting company.
    for (int v = 2; v <= kVendors; ++v)
      company.Vendor({.code = "V00" + std::to_string(v), .name = "Vendor", .expenseAccount = "5000"});
    Build();
  }
  // Each child calls this for itself, and the parent calls it again for the final checks.
  static void OpenFiles() {
    OpenVendorFile();
    OpenVendorLedger();
    OpenAccountIndex();
    OpenAccountFile();
    OpenAccountTotals();
  }
};

TEST_F(ManyUsersPosting, EveryPostingGoesInWholeAndTheFilesStayConsistent) {
  const int users = StressScale(4, 12), perUser = StressScale(6, 60);
  std::vector<std::unique_ptr<testsupport::ChildProcess>> running;
  for (int u = 0; u < users; ++u) {
    running.push_back(std::make_unique<testsupport::ChildProcess>([&, u] {
      OpenFiles();
      for (int i = 0; i < perUser; ++i) {
        // Users start at different vendors and rotate, so they keep meeting on the same records:
        // user 0 takes V001, V002, V003, user 1 starts at V002, and user 3 at V001 again.
        std::string vendor = "V00" + std::to_string(1 + (u + i) % kVendors);
        // Each user has a block of 1000 numbers, user 0 from 1000 and user 1 from 2000, so numbers
        // stay distinct while perUser is at most 1000.
        std::string invoice = std::to_string(1000 * (u + 1) + i);
        auto r = InvoiceRequest(company.VendorRecordOf(vendor), vendor, invoice, 10 + u + i);
        if (qpst::PostTransaction(r).outcome != PostingOutcome::kPosted) return 1;
      }
      platform::CloseAllFiles();
      return 0;
    }));
  }
  for (auto& user : running) EXPECT_EQ(user->Wait(), 0);
  platform::CloseAllFiles();
  for (const std::string& failure : company::PostingInvariantFailures(dir.path()))
    ADD_FAILURE() << failure;

  OpenFiles();
  // Record 1 of the ledger begins with the entry count: 4 users with 6 postings each give 24.
  EXPECT_EQ(GetInt16(Record(kVendorLedgerFile, 1), 1), users * perUser);
  std::set<std::string> invoices;
  double total = 0;
  for (int v = 1; v <= kVendors; ++v) {
    VendorRecord vendor = Vendor("V00" + std::to_string(v));
    // Walks each vendor's chain from its head; a failed insert means an entry was reached twice,
    // in one chain or in two.
    for (const ChainedEntry& c : ChainEntries(vendor.ledgerHead))
      EXPECT_TRUE(invoices.insert(c.entry.invoiceNumber).second) << c.entry.invoiceNumber;
    total += vendor.vendorBalance;
  }
  EXPECT_EQ(static_cast<int>(invoices.size()), users * perUser);
  double expected = 0;
  // Invoices lower the balance, hence the subtraction. The short form gives -336, and whole
  // numbers of this size add up exactly in a double.
  for (int u = 0; u < users; ++u)
    for (int i = 0; i < perUser; ++i) expected -= 10 + u + i;
  EXPECT_DOUBLE_EQ(total, expected);
}

// Deposits through the payment posting (each user with a run tag of its own, the check
// number taken as "NEXT #") beside invoices through QPST's posting: every deposit gets a
// number of its own, and the files stay consistent.
TEST_F(ManyUsersPosting, PaymentsBesideInvoicesTakeCheckNumbersOfTheirOwn) {
  const int users = StressScale(4, 12), perUser = StressScale(5, 50);
  std::vector<std::unique_ptr<testsupport::ChildProcess>> running;
  // Lies apart from the company's directory. Each depositing child leaves its check numbers here,
  // as its exit status cannot carry them.
  testsupport::TempDirectory numbers;
  for (int u = 0; u < users; ++u) {
    running.push_back(std::make_unique<testsupport::ChildProcess>([&, u] {
      OpenFiles();
      std::string taken;
      for (int i = 0; i < perUser; ++i) {
        std::string vendor = "V00" + std::to_string(1 + (u + i) % kVendors);
        // Even users post invoices of 20, odd users deposits of 5.
        if (u % 2 == 0) {
          auto r = InvoiceRequest(company.VendorRecordOf(vendor), vendor,
                                  std::to_string(1000 * (u + 1) + i), 20);
          if (qpst::PostTransaction(r).outcome != PostingOutcome::kPosted) return 1;
          continue;
        }
        // Set before the work files are opened, because their names are built from the tag; users
        // 1 and 3 get 11 and 13.
        Shared().runTag = std::to_string(10 + u);
        OpenPaymentWorkFile();
        OpenPaymentGlWorkFile();
        payments::PaymentTransaction deposit;
        deposit.kind = payments::PaymentTransaction::kDeposit;
        deposit.vendorRecord = company.VendorRecordOf(vendor);
        deposit.checkEntry = "NEXT #";
        deposit.amount = 5;
        deposit.ledgerOnly = true;
        payments::PaymentRun run;
        run.bankAccount = "1000";
        run.apDivision = run.apProfitCenter = run.bankDivision = run.bankProfitCenter = "01";
        run.checkDate = "910620";
        run.period = 18;
        run.checkEntry = "NEXT #";
        run.apAccount = "2000";
        // Keeps the number actually assigned in place of "NEXT #", one per line.
        taken += payments::PostPaymentEntry(deposit, run, {}, {}).checkNumber + "\n";
      }
      std::ofstream(numbers.File(std::to_string(u))) << taken;
      platform::CloseAllFiles();
      return 0;
    }));
  }
  for (auto& user : running) EXPECT_EQ(user->Wait(), 0);
  platform::CloseAllFiles();
  for (const std::string& failure : company::PostingInvariantFailures(dir.path()))
    ADD_FAILURE() << failure;
  std::set<std::string> checks;
  int deposits = 0;
  for (int u = 1; u < users; u += 2) {
    std::ifstream in(numbers.File(std::to_string(u)));
    // Counts every line, repeated numbers included, so a duplicate and a missing deposit show up
    // as separate failures.
    for (std::string number; std::getline(in, number); ++deposits)
      EXPECT_TRUE(checks.insert(number).second) << "check " << number << " given twice";
  }
  EXPECT_EQ(deposits, (users / 2) * perUser);
  OpenFiles();
  double total = 0;
  for (int v = 1; v <= kVendors; ++v) total += Vendor("V00" + std::to_string(v)).vendorBalance;
  // With 4 users and 5 rounds, 2 invoice users give -200 and 10 deposits give back 50, leaving
  // -150.
  EXPECT_DOUBLE_EQ(total, -20.0 * ((users + 1) / 2) * perUser + 5.0 * deposits);
}

}  // namespace
