// Several users posting invoices at once through QPST's posting on one data directory, each
// a process of its own, to the same vendors and accounts: every posting goes in whole (each
// waits for the others' locks), and afterwards every posting invariant of the company holds
// (the chains, the balances, the counts, the batch and its totals).
#include <gtest/gtest.h>

#include <set>

#include "records/company/company_check.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "tests/posting/posting_fixture.h"
#include "tests/stress/stress_scale.h"

using namespace records;
using qpst::PostingOutcome;

namespace {

class ManyUsersPosting : public CompanyTest {
 protected:
  static constexpr int kVendors = 3;
  void SetUp() override {
    CompanyTest::SetUp();
    AddPostingCompany(company);
    for (int v = 2; v <= kVendors; ++v)
      company.Vendor({.code = "V00" + std::to_string(v), .name = "Vendor", .expenseAccount = "5000"});
    Build();
  }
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
        std::string vendor = "V00" + std::to_string(1 + (u + i) % kVendors);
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
  EXPECT_EQ(GetInt16(Record(kVendorLedgerFile, 1), 1), users * perUser);
  std::set<std::string> invoices;
  double total = 0;
  for (int v = 1; v <= kVendors; ++v) {
    VendorRecord vendor = Vendor("V00" + std::to_string(v));
    for (const ChainedEntry& c : ChainEntries(vendor.ledgerHead))
      EXPECT_TRUE(invoices.insert(c.entry.invoiceNumber).second) << c.entry.invoiceNumber;
    total += vendor.vendorBalance;
  }
  EXPECT_EQ(static_cast<int>(invoices.size()), users * perUser);
  double expected = 0;
  for (int u = 0; u < users; ++u)
    for (int i = 0; i < perUser; ++i) expected -= 10 + u + i;
  EXPECT_DOUBLE_EQ(total, expected);
}

}  // namespace
