// QPST's posting on damaged files: a count, a record pointer or a fiscal year that the files
// cannot hold stops the posting with the damaged-file error naming the file, and every file
// of the data directory is left byte for byte as it was. Before, each of these wrote garbage
// over good data or far past the end of a file (APBKET grown to 1 MB, a 32 GB GLBKET).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lib/frame/common_functions.h"
#include "platform/errors/run_time_error.h"
#include "records/ledger_records.h"
#include "records/purchase_history.h"
#include "records/system_parameters.h"
#include "tests/posting/posting_fixture.h"

using namespace records;
using qpst::PostingOutcome;
using qpst::PostingRequest;
using qpst::PostTransaction;

namespace {

std::string Int16(int v) {
  return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
}
std::string Int32(std::int32_t v) { return Int16(v & 0xffff) + Int16((v >> 16) & 0xffff); }

class DamagedPosting : public CompanyTest {
 public:
  // One invoice already posted: the vendor points into APBKET and both APPURC files, and
  // GLBUDGET's period 18 chains point into GLBKET18.
  void SetUp() override {
    CompanyTest::SetUp();
    AddPostingCompany(company);
    Build();
    Open();
    ASSERT_EQ(PostTransaction(Invoice("100", 100)).outcome, PostingOutcome::kPosted);
    platform::CloseAllFiles();
    handler.codes.clear();
  }
  void Open() {
    OpenVendorFile();
    OpenVendorLedger();
    OpenAccountIndex();
    OpenAccountFile();
    OpenAccountTotals();
  }
  PostingRequest Invoice(const std::string& number, double amount) {
    return InvoiceRequest(company.VendorRecordOf("V001"), "V001", number, amount);
  }
  void Patch(const std::string& file, std::int64_t offset, const std::string& bytes) {
    std::fstream f(dir.File(file), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void Empty(const std::string& file) { std::filesystem::resize_file(dir.File(file), 0); }
  // Offsets of the fields of the first posting's records.
  std::int64_t VendorField(int offset) {
    return (company.VendorRecordOf("V001") - 1) * std::int64_t{kVendorRecordLength} + offset - 1;
  }
  std::int64_t BudgetField(const std::string& account, int offset) {
    return (company.BudgetRecordOf(account, "01", "01") - 1) * std::int64_t{800} + offset - 1;
  }
};

struct Damage {
  const char* what;
  const char* file;  // named in the error
  void (*apply)(DamagedPosting&);
};

constexpr int kLedgerHead = 234, kPurchaseThisYear = 238, kNextEntry = 104;
// GLBUDGET period 18: periods 13-36 of 24 bytes from 211, the first and last batch entry at
// 17 and 21 of each.
constexpr int kFirst18 = 211 + 24 * 5 + 16, kLast18 = kFirst18 + 4;

const Damage kDamages[] = {
    {"LedgerCountTooLarge", "APBKET", [](auto& t) { t.Patch("APBKET.RND", 0, Int16(32767)); }},
    {"LedgerCountNegative", "APBKET", [](auto& t) { t.Patch("APBKET.RND", 0, Int16(-1)); }},
    {"LedgerCountPastTheFile", "APBKET", [](auto& t) { t.Patch("APBKET.RND", 0, Int16(3)); }},
    {"LedgerHeadPastTheEnd", "APBKET",
     [](auto& t) { t.Patch("APVEND.RND", t.VendorField(kLedgerHead), Int16(999)); }},
    {"LedgerHeadNegative", "APBKET",
     [](auto& t) { t.Patch("APVEND.RND", t.VendorField(kLedgerHead), Int16(-4)); }},
    {"LedgerHeadAtTheHeader", "APBKET",
     [](auto& t) { t.Patch("APVEND.RND", t.VendorField(kLedgerHead), Int16(1)); }},
    {"ChainPointerAtTheHeader", "APBKET",
     [](auto& t) { t.Patch("APBKET.RND", 128 + kNextEntry - 1, Int16(1)); }},
    {"ChainPointingAtItself", "APBKET",
     [](auto& t) { t.Patch("APBKET.RND", 128 + kNextEntry - 1, Int16(2)); }},
    {"EmptyLedgerWithTheVendorPointerSet", "APBKET",
     [](auto& t) { t.Empty("APBKET.RND"); }},
    {"PurchasePointerPastTheEnd", "APPURC91",
     [](auto& t) { t.Patch("APVEND.RND", t.VendorField(kPurchaseThisYear), Int16(32767)); }},
    {"PurchaseCountPastTheFile", "APPURC92", [](auto& t) { t.Patch("APPURC92.RND", 0, Int16(3)); }},
    {"EmptyPurchaseFileWithTheVendorPointerSet", "APPURC91",
     [](auto& t) { t.Empty("APPURC91.RND"); }},
    {"BatchCountPastTheFile", "GLBKET18",
     [](auto& t) { t.Patch("GLBKET18.RND", 0, Int32(200000000)); }},
    {"LastBatchEntryPastTheEnd", "GLBKET18",
     [](auto& t) { t.Patch("GLBUDGET.RND", t.BudgetField("5000", kLast18), Int32(200000000)); }},
    {"FirstBatchEntryAtTheHeader", "GLBKET18",
     [](auto& t) { t.Patch("GLBUDGET.RND", t.BudgetField("2000", kFirst18), Int32(1)); }},
    {"FirstAndLastBatchEntriesDisagree", "GLBUDGET",
     [](auto& t) { t.Patch("GLBUDGET.RND", t.BudgetField("5000", kFirst18), Int32(0)); }},
};

class DamagedPostingCase : public DamagedPosting, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPostingCase, WritesNothingAndNamesTheDamagedFile) {
  const Damage& d = GetParam();
  d.apply(*this);
  auto before = DataFiles(dir.path());
  Open();
  qpst::PostingResult result = PostTransaction(Invoice("200", 50));
  platform::CloseAllFiles();
  EXPECT_EQ(result.outcome, PostingOutcome::kCannotPost);
  EXPECT_EQ(handler.Count(platform::error_code::kDamagedFile), 1);
  const std::string& detail = platform::RunTimeErrorDetail();
  EXPECT_NE(detail.find(std::string(d.file) + ".RND is damaged"), std::string::npos) << detail;
  EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path())));
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedPostingCase, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.what); });

// SYSPARAM's fiscal years made QPST create APPURC99.RND or APPURCAB.RND and post into a year
// that does not exist.
TEST_F(DamagedPosting, AnImpossibleFiscalYearGivesNoYearCodeAndThePostingWritesNothing) {
  std::string good = Shared().thisFiscalYear;
  ASSERT_EQ(SharedYearCodes()[1], "91");
  struct Year {
    const char* what;
    std::string text;
  } years[] = {
      {"nines", "@" + std::string(72, '9')},
      {"letters", "@" + std::string(72, 'A')},
      {"NULs", "@" + std::string(72, '\0')},
      {"blank", "@" + std::string(72, ' ')},
      {"day 0 of period 12", good.substr(0, 67) + "910600" + good.substr(73)},
  };
  for (const Year& y : years) {
    SCOPED_TRACE(y.what);
    handler.codes.clear();
    Shared().thisFiscalYear = y.text;
    std::array<std::string, 3> codes = SharedYearCodes();
    EXPECT_EQ(codes[1], "");
    EXPECT_EQ(handler.Count(platform::error_code::kDamagedFile), 1);
    EXPECT_NE(platform::RunTimeErrorDetail().find("SYSPARAM"), std::string::npos);

    handler.codes.clear();
    auto before = DataFiles(dir.path());
    Open();
    PostingRequest r = Invoice("200", 50);
    r.yearCodes = codes;
    EXPECT_EQ(PostTransaction(r).outcome, PostingOutcome::kCannotPost);
    platform::CloseAllFiles();
    EXPECT_EQ(handler.Count(platform::error_code::kDamagedFile), 1);
    EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path())));
  }
}

}  // namespace
