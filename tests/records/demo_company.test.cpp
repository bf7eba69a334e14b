// The demo company opens in every routine; the large company stays inside the file limits.
#include "records/company/demo_company.h"

#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "records/batch_posting.h"
#include "records/ledger_chain.h"
#include "records/parameter_reading.h"
#include "records/purchase_history.h"
#include "records/record_bytes.h"
#include "records/system_parameters.h"
#include "records/vendor_files.h"
#include "tests/records/company_fixture.h"

using namespace records;

namespace {

// Runs the vendor, ledger, parameter and posting routines against generated companies, to show
// that the generators write files these routines accept. The demo company is taken through one
// long sequence in which later steps rely on files opened, and vendors added, by earlier ones. The
// large company is checked for its counts, a long ledger chain, equal output from equal seeds, and
// refusal of sizes that its 16-bit record pointers cannot name.
class DemoCompany : public CompanyTest {
 protected:
  // The demo generator writes the files itself, so the fixture's Build is not called and the
  // shared state is set by hand. The fixture's own builder gets its fiscal years only because the
  // purchase history step later asks it for the year codes.
  void UseDemo() {
    company::BuildDemoCompany(dir.path(), "910615");
    Shared().dataDirectory = dir.path();
    Shared().countryCode = "U";
    company.FiscalYearsAround("910615");
  }
};

TEST_F(DemoCompany, OpensInEveryRoutine) {
  UseDemo();
  OpenVendorIndex();
  OpenVendorOverflow();
  OpenVendorFile();
  EXPECT_EQ(SetUpVendorFiles(), VendorSetUp::kAlreadySetUp);
  VendorControlRecord control = VendorControlRecord::Decode(Record(kVendorFile, 1));
  EXPECT_EQ(control.activeVendors, 13);
  VendorLocation cash = FindVendor("CASH");
  ASSERT_TRUE(cash.found);
  VendorLocation acme = FindVendor("ACME");
  ASSERT_TRUE(acme.inSortedIndex);

  OpenVendorLedger();
  // Record 1 is the control record, so the vendors in use run from record 2 to recordsUsed + 1.
  // Each stored balance must agree with the sum over that vendor's ledger chain.
  for (std::int16_t r = 2; r <= control.recordsUsed + 1; ++r) {
    VendorRecord v = VendorRecord::Decode(Record(kVendorFile, r));
    EXPECT_NEAR(RoundAmount(v.vendorBalance, 2), VendorLedgerBalance(v.ledgerHead), 1e-6)
        << v.vendorCode;
  }
  EXPECT_NEAR(SumVendorLedger(acme.record), -1152.50, 1e-6);
  OpenVendorLedger();
  EXPECT_TRUE(FindInvoice(VendorRecord::Decode(Record(kVendorFile, acme.record)).ledgerHead,
                          "  1187").found);

  platform::CloseFile(kVendorIndexFile);  // QPST's SYSPARAM takes number 2
  platform::OpenRecordFile(kSystemParameterFileNumber, dir.File("SYSPARAM.RND"), 73);
  std::int16_t count = 0, lastSet = 0, thisSet = 0, nextSet = 0, codeCount = 0;
  std::string last, thisYear, next, closed(6, ' ');
  std::array<std::string, 35> divisions, codes;
  SPQPST01(count, lastSet, last, thisSet, thisYear, nextSet, next, closed, divisions, codeCount,
           codes);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(codeCount, 2);
  EXPECT_EQ(closed, "901231");
  EXPECT_EQ(thisSet, -1);
  platform::OpenRecordFile(21, dir.File("GLSPACCT.RND"), 17);
  EXPECT_EQ(ReadSpecialAccount(21, special_account::kPayablesControl), "2000  ");
  EXPECT_EQ(ReadSpecialAccount(21, special_account::kExchange), "4950  ");

  OpenPostingFiles(18);
  BatchPosting p;
  p.period = 18;
  p.vendorCode = "ACME  ";
  p.unconvertedAccounts = {"2000", "4950"};
  std::vector<BatchLine> lines(2);
  lines[0].line = {"5000", "x", "01", "02", 10, "D"};
  lines[1].line = {"2000", "x", "01", "01", 10, "C"};
  EXPECT_EQ(PostBatch(PurchaseJournalPolicy(), p, lines).linesWritten, 2);

  // SYSPARAM has held the index's file number since the index was closed above. Adding, merging
  // and finding a vendor need the index open again.
  OpenVendorIndex();
  std::vector<AddedVendor> added;
  VendorRecord fields;
  fields.vendorCode = "NEWCO";
  fields.currencyCode = "U";
  // The new vendor takes the record after the last one in use: 13 records behind the control
  // record end at 14, so it gets 15. The merge then moves its entry from the overflow file into
  // the sorted index.
  EXPECT_EQ(AddVendor(fields, added), 15);
  MergeVendorOverflow(added);
  EXPECT_TRUE(FindVendor("NEWCO").inSortedIndex);
  VendorRecord newco = VendorRecord::Decode(Record(kVendorFile, 15));
  AddToPurchaseHistory(15, newco, 18, 10, company.YearCodes());
  EXPECT_GT(VendorRecord::Decode(Record(kVendorFile, 15)).purchaseRecordThisYear, 1);
}

TEST_F(DemoCompany, TheLargeCompanyStaysInsideTheFileLimitsAndIsDeterministic) {
  company::CreateLargeCompany(dir.path(), {.vendors = 2000, .entries = 30000, .seed = 3});
  Shared().dataDirectory = dir.path();
  OpenVendorFile();
  OpenVendorLedger();
  EXPECT_EQ(VendorControlRecord::Decode(Record(kVendorFile, 1)).recordsUsed, 2000);
  EXPECT_EQ(GetInt16(Record(kVendorLedgerFile, 1), 1), 30000);
  VendorRecord big = VendorRecord::Decode(Record(kVendorFile, 3));
  // 30000 entries after the count record end at record 30001, which a 16-bit link can still name.
  // One vendor owns at least 8000 of them, so this walks a really long chain.
  std::vector<std::int16_t> chain = ChainRecords(big.ledgerHead);
  EXPECT_GE(chain.size(), 8000u);
  EXPECT_NEAR(RoundAmount(big.vendorBalance, 2), VendorLedgerBalance(big.ledgerHead), 1e-4);
  platform::CloseAllFiles();
  testsupport::TempDirectory one, two;
  company::CreateLargeCompany(one.path(), {.vendors = 40, .entries = 900, .seed = 5});
  company::CreateLargeCompany(two.path(), {.vendors = 40, .entries = 900, .seed = 5});
  for (const char* file : {"APVEND.RND", "APBKET.RND", "APINDEX.RND"}) {
    platform::OpenRecordFile(20, one.File(file), 1);
    platform::OpenRecordFile(21, two.File(file), 1);
    std::string a, b;
    platform::ReadFileBytes(20, 0, static_cast<std::size_t>(platform::FileLength(20)), a);
    platform::ReadFileBytes(21, 0, static_cast<std::size_t>(platform::FileLength(21)), b);
    EXPECT_EQ(a, b) << file;
    // Both numbers are used again for the next pair of files, so they have to be released on each
    // pass.
    platform::CloseFile(20);
    platform::CloseFile(21);
  }
  testsupport::TempDirectory again;
  EXPECT_THROW(company::CreateLargeCompany(again.path(), {.vendors = 10, .entries = 40000}),
               std::invalid_argument);
}

// 32767 entries were accepted: the last one's record, 32768, wrapped to -32768 in its link.
TEST_F(DemoCompany, TheLargeCompanyRefusesALedgerPastWhatItsPointersName) {
  EXPECT_THROW(company::CreateLargeCompany(dir.path(), {.vendors = 10, .entries = 32767}),
               std::invalid_argument);
}

}  // namespace
