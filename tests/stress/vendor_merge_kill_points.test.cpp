// QVND's merge of the overflow index stopped after each of its writes, or with each write
// failing: once QVND starts again (FinishVendorMerge) the sorted index holds every live
// vendor once and in order, the overflow holds only what was not merged, activeVendors
// counts the vendors, and the next add and merge work.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "lib/frame/common_functions.h"
#include "lib/index/index_area.h"
#include "records/record_bytes.h"
#include "records/vendor_files.h"
#include "tests/records/company_fixture.h"
#include "tests/stress/stress_scale.h"
#include "tests/support/kill_points.h"

using namespace records;

namespace {

class VendorMergeKillPoints : public CompanyTest,
                              public ::testing::WithParamInterface<testsupport::WriteFault> {
 protected:
  static void OpenMaster() {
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
  // CASH, ACME, ZED in the index; the added ones in the overflow, one of them deleted.
  void Prepare(const std::vector<std::string>& added) {
    platform::CloseAllFiles();
    for (const auto& f : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove_all(f.path());
    company = company::CompanyBuilder(dir.path());
    company.CashVendor().Vendor({.code = "ACME", .name = "A"}).Vendor({.code = "ZED", .name = "Z"});
    Build();
    OpenMaster();
    std::vector<AddedVendor> list;
    for (const std::string& code : added) ASSERT_GT(AddVendor(Fields(code), list), 0);
    VendorLocation gone = FindVendor(added.front());
    ASSERT_TRUE(DeleteVendor(gone.inSortedIndex, gone.entry, gone.record, list));
    platform::CloseAllFiles();
  }
  // The live keys of APINDEX in order, with the check that each points at its own vendor.
  std::vector<std::string> IndexedVendors() {
    std::vector<std::string> keys;
    int n = GetInt16(Record(kVendorIndexFile, 1), 1);
    for (int i = 1; i <= n; ++i) {
      VendorIndexEntry e = VendorIndexEntry::Decode(Record(kVendorIndexFile, i + 1));
      if (e.recordPointer <= 0) continue;
      EXPECT_EQ(VendorRecord::Decode(Record(kVendorFile, e.recordPointer)).vendorCode, e.indexKey);
      keys.push_back(TrimRight(e.indexKey));
    }
    return keys;
  }
};

TEST_P(VendorMergeKillPoints, AStoppedMergeIsFinishedAtTheNextStartAndLosesNoVendor) {
  std::vector<std::string> added = {"GONE", "M", "B"};
  for (int i = 0; i < StressScale(3, 40); ++i) added.push_back("N" + std::to_string(100 + i));
  std::vector<std::string> expected = {"ACME", "CASH", "ZED"};
  expected.insert(expected.end(), added.begin() + 1, added.end());
  std::sort(expected.begin(), expected.end(),
            [](const std::string& a, const std::string& b) {
              return CompareKeys(LeftJustify(a, 6), LeftJustify(b, 6)) < 0;
            });
  int writes = testsupport::ForEachKillPoint(
      {.prepare = [&] { Prepare(added); },
       .work =
           [&] {
             OpenMaster();
             std::vector<AddedVendor> none;
             MergeVendorOverflow(none);
           },
       .check =
           [&](const testsupport::KillPoint& at) {
             SCOPED_TRACE("after write " + std::to_string(at.writes));
             platform::CloseAllFiles();
             OpenMaster();
             FinishVendorMerge();  // QVND's start
             std::vector<AddedVendor> none;
             MergeVendorOverflow(none);
             EXPECT_EQ(IndexedVendors(), expected);
             EXPECT_EQ(GetInt16(Record(kVendorOverflowFileNumber, 1), 1), 0);
             EXPECT_EQ(VendorControlRecord::Decode(Record(kVendorFile, 1)).activeVendors,
                       static_cast<int>(expected.size()));
             EXPECT_GT(AddVendor(Fields("LATER"), none), 0);
             EXPECT_TRUE(FindVendor("LATER").found);
             EXPECT_FALSE(std::filesystem::exists(dir.File("APMERGE.RND")));
             platform::CloseAllFiles();
           },
       .fault = GetParam()});
  EXPECT_GT(writes, 10);
}

INSTANTIATE_TEST_SUITE_P(StoppedOrFailing, VendorMergeKillPoints,
                         ::testing::Values(testsupport::WriteFault::kStop,
                                           testsupport::WriteFault::kFail));

}  // namespace
