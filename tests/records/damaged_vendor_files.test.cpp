// QVND's vendor-master operations on damaged files: a count or a record pointer of APINDEX,
// APOVER or APVEND that the files cannot hold stops the operation with the damaged-file
// error naming the file, and the files stay byte for byte as they were. Before, a count of
// 32767 in APOVER grew APINDEX to 262 KB, -1 merged 17,742 empty entries, recordsUsed -1
// wrote the new vendor over record 1, and 32767 in APINDEX had QVND add ACME a second time.
#include "records/vendor_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/errors/run_time_error.h"
#include "records/record_reads.h"
#include "tests/posting/posting_fixture.h"

using namespace records;

namespace {

std::string Int16(int v) {
  return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
}

enum class Operation { kMerge, kAdd, kFind };

struct Damage {
  const char* what;
  const char* file;  // named in the error
  const char* patchedFile;
  std::int64_t offset;
  std::string bytes;
  Operation operation;
  const char* code = "ACME";  // added or found
};

class DamagedVendorFiles : public CompanyTest, public ::testing::WithParamInterface<Damage> {
 protected:
  // CASH, ACME and ZED in APINDEX; M added since, in APOVER.
  void SetUp() override {
    CompanyTest::SetUp();
    company.CashVendor().Vendor({.code = "ACME", .name = "Acme"}).Vendor({.code = "ZED", .name = "Z"});
    Build();
    Open();
    std::vector<AddedVendor> added;
    ASSERT_GT(AddVendor(Fields("M"), added), 0);
    platform::CloseAllFiles();
    handler.codes.clear();
  }
  void Open() {
    OpenVendorIndex();
    OpenVendorOverflow();
    OpenVendorFile();
  }
  static VendorRecord Fields(const std::string& code) {
    VendorRecord v;
    v.vendorCode = code;
    v.vendorName = "Vendor " + code;
    v.currencyCode = "U";
    return v;
  }
};

const Damage kDamages[] = {
    {"OverflowCountTooLarge", "APOVER", "APOVER.RND", 0, Int16(32767), Operation::kMerge},
    {"OverflowCountNegative", "APOVER", "APOVER.RND", 0, Int16(-1), Operation::kMerge},
    {"OverflowCountPastTheFile", "APOVER", "APOVER.RND", 0, Int16(3), Operation::kMerge},
    {"OverflowRandomBytes", "APOVER", "APOVER.RND", 8, "\x91\x3c\xe7\x05\x7a\x7a\x7a\x7a",
     Operation::kMerge},
    {"IndexPointerPastTheVendorFile", "APINDEX", "APINDEX.RND", 8 + 6, Int16(999),
     Operation::kMerge},
    {"IndexCountTooLargeWhenAdding", "APINDEX", "APINDEX.RND", 0, Int16(32767), Operation::kAdd},
    {"IndexCountTooLargeWhenFinding", "APINDEX", "APINDEX.RND", 0, Int16(32767),
     Operation::kFind},
    {"RecordsUsedNegative", "APVEND", "APVEND.RND", 0, Int16(-1), Operation::kAdd, "NEW"},
    {"RecordsUsedPastTheFile", "APVEND", "APVEND.RND", 0, Int16(100), Operation::kAdd, "NEW"},
};

TEST_P(DamagedVendorFiles, WritesNothingAndNamesTheDamagedFile) {
  const Damage& d = GetParam();
  {
    std::fstream f(dir.File(d.patchedFile), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(d.offset);
    f.write(d.bytes.data(), static_cast<std::streamsize>(d.bytes.size()));
  }
  auto before = DataFiles(dir.path());
  Open();
  std::vector<AddedVendor> added;
  switch (d.operation) {
    case Operation::kMerge: MergeVendorOverflow(added); break;
    case Operation::kAdd: EXPECT_EQ(AddVendor(Fields(d.code), added), 0); break;
    case Operation::kFind: FindVendor(d.code); break;
  }
  platform::CloseAllFiles();
  EXPECT_GE(handler.Count(platform::error_code::kDamagedFile), 1);
  const std::string& detail = platform::RunTimeErrorDetail();
  EXPECT_NE(detail.find(std::string(d.file) + ".RND is damaged"), std::string::npos) << detail;
  EXPECT_TRUE(NothingWritten(before, DataFiles(dir.path())));
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedVendorFiles, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.what); });

// QPST posted to a deleted or blank vendor record that an index entry pointed at.
TEST_F(DamagedVendorFiles, AnIndexEntryMustLeadToItsOwnLiveVendor) {
  Open();
  std::int16_t acme = company.VendorRecordOf("ACME");
  VendorRecord v;
  EXPECT_TRUE(ReadIndexedVendor("ACME", acme, v));
  struct Target {
    const char* what;
    std::string code;
    std::int16_t record;
  } targets[] = {{"deleted", "*@*@*@", acme},
                 {"blank", "      ", acme},
                 {"another vendor's", "ZED   ", acme},
                 {"past the end", "ACME  ", 999},
                 {"the control record", "ACME  ", 1}};
  for (const Target& t : targets) {
    SCOPED_TRACE(t.what);
    VendorRecord record = ReadVendorRecord(acme);
    record.vendorCode = t.code;
    platform::PutRecord(kVendorFile, acme, record.Encode());
    handler.codes.clear();
    EXPECT_FALSE(ReadIndexedVendor("ACME", t.record, v));
    EXPECT_EQ(handler.Count(platform::error_code::kDamagedFile), 1);
    EXPECT_NE(platform::RunTimeErrorDetail().find("APINDEX.RND is damaged"), std::string::npos);
  }
}

}  // namespace
