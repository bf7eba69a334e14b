// The vendor master operations of QVND: set-up, find, add, delete and the merge.
#include "records/vendor_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "tests/records/company_fixture.h"
#include "tests/records/hex_bytes.h"

using namespace records;

namespace {

// Checks on real files that the sorted index, the overflow of recent additions and the vendor file
// stay in step. An added vendor goes to the vendor file and the overflow; a merge moves the live
// overflow entries into the sorted index, and until then a deletion only marks the entry and the
// record. Record 1 of each of these files holds counts, so index or overflow entry n lies in
// record n + 1. Seeded tests must build the company before they open its files.
class VendorFiles : public CompanyTest {
 protected:
  void OpenVendorMaster() {
    OpenVendorIndex();
    OpenVendorOverflow();
    OpenVendorFile();
  }
  // Reads only as many entries as the count in record 1 states, so what lies beyond the count is
  // not seen here; a test that cares about it reads the record itself.
  std::vector<std::string> IndexKeys() {
    std::vector<std::string> keys;
    int n = GetInt16(Record(kVendorIndexFile, 1), 1);
    for (int i = 1; i <= n; ++i) keys.push_back(TrimRight(Record(kVendorIndexFile, i + 1).substr(0, 6)));
    return keys;
  }
  // Returns the new vendor's record number, or 0 when the vendor is refused. The list holds the
  // caller's own additions: a deletion marks its entry there too, and a merge empties it.
  std::int16_t Add(const std::string& code, std::vector<AddedVendor>& added) {
    VendorRecord v;
    v.vendorCode = code;
    v.vendorName = "Vendor " + code;
    v.currencyCode = "U";
    return AddVendor(v, added);
  }
};

TEST_F(VendorFiles, SetUpOfEmptyFilesWritesTheCashVendorAndAControlRecordOfTheOriginalsBytes) {
  Shared().countryCode = "C";
  Shared().dataDirectory = dir.path();
  OpenVendorMaster();
  EXPECT_EQ(SetUpVendorFiles(), VendorSetUp::kCashVendorSetUp);
  EXPECT_EQ(Record(kVendorIndexFile, 1), Hex({1, 0}) + "      ");
  EXPECT_EQ(Record(kVendorIndexFile, 2), "CASH  " + Hex({2, 0}));
  EXPECT_EQ(Record(kVendorOverflowFileNumber, 1), Hex({0, 0}) + "      ");
  std::string control = Record(kVendorFile, 1);
  // One record used and one active vendor: the control record does not count itself, though CASH
  // lies in record 2.
  EXPECT_EQ(control.substr(0, 20), Hex({1, 0, 1, 0}) + "  " + std::string(14, '\0'));
  // The first check number is the bytes 20 20 00 00, a float so tiny that adding it to 1.0f
  // changes nothing. It therefore acts as zero without being four zero bytes.
  EXPECT_EQ(VendorControlRecord::Decode(control).lastCheckNumbers[0] + 1.0f, 1.0f);
  EXPECT_EQ(Record(kVendorFile, 2), CashVendor("C").Encode());
  EXPECT_EQ(SetUpVendorFiles(), VendorSetUp::kAlreadySetUp);
}

TEST_F(VendorFiles, SetUpNeverOverwritesVendorsButRebuildsTheLostIndex) {
  // ZED is stored ahead of ACME, and GONE is deleted, so the rebuilt index is right only if it is
  // sorted and leaves out deleted records.
  company.CashVendor().Vendor({.code = "ZED", .name = "Zed"}).Vendor({.code = "ACME", .name = "A"})
      .DeletedVendor("GONE");
  Build();
  std::filesystem::remove(dir.File("APINDEX.RND"));
  OpenVendorMaster();
  std::string zed = Record(kVendorFile, 3);
  EXPECT_EQ(SetUpVendorFiles(), VendorSetUp::kIndexRebuilt);
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"ACME", "CASH", "ZED"}));
  EXPECT_EQ(Record(kVendorFile, 3), zed);
  EXPECT_EQ(VendorControlRecord::Decode(Record(kVendorFile, 1)).activeVendors, 3);
}

// A run that stopped before its merge leaves its vendor in APOVER; when the index was lost
// too, the rebuild took the vendor from APVEND and the merge then indexed it twice.
TEST_F(VendorFiles, RebuildOfALostIndexDoesNotLeaveOverflowEntriesToBeMergedTwice) {
  company.CashVendor().Vendor({.code = "ZED", .name = "Zed"});
  Build();
  OpenVendorMaster();
  std::vector<AddedVendor> added;
  std::int16_t m = Add("M", added);
  // The files are closed so that the index can be removed and opened again as lost. At this point
  // M is in the vendor file and in the overflow, but was never in the index.
  platform::CloseAllFiles();
  std::filesystem::remove(dir.File("APINDEX.RND"));
  OpenVendorMaster();
  EXPECT_EQ(SetUpVendorFiles(), VendorSetUp::kIndexRebuilt);
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"CASH", "M", "ZED"}));
  // The rebuild has already indexed M from the vendor file, so the overflow entry gets the deleted
  // mark in place of its key and keeps its pointer. The merge below passes over marked entries.
  EXPECT_EQ(Record(kVendorOverflowFileNumber, 2), "*@*@*@" + Hex({m, 0}));
  std::vector<AddedVendor> none;
  MergeVendorOverflow(none);
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"CASH", "M", "ZED"}));
  EXPECT_EQ(VendorControlRecord::Decode(Record(kVendorFile, 1)).activeVendors, 3);
}

// A full vendor file raised the overflow error without saying which file was full.
TEST_F(VendorFiles, AFullVendorFileRaisesTheOverflowErrorWithItsReason) {
  company.CashVendor();
  Build();
  OpenVendorMaster();
  VendorControlRecord control = VendorControlRecord::Decode(Record(kVendorFile, 1));
  // With the control record in record 1, a vendor after 32766 used ones would need record 32768,
  // one more than a signed 16-bit pointer can hold.
  control.recordsUsed = 32766;
  platform::PutRecord(kVendorFile, 1, control.Encode());
  testsupport::HoldRecords(kVendorFile, 32767);
  std::vector<AddedVendor> added;
  EXPECT_EQ(Add("NEW", added), 0);
  EXPECT_EQ(handler.Count(platform::error_code::kOverflow), 1);
  EXPECT_NE(platform::RunTimeErrorDetail().find("APVEND"), std::string::npos);
  // The refused vendor leaves no overflow entry behind, which would point to a record that was
  // never written.
  EXPECT_EQ(GetInt16(Record(kVendorOverflowFileNumber, 1), 1), 0);
  EXPECT_TRUE(added.empty());
}

TEST_F(VendorFiles, AddedVendorsAreFoundInTheOverflowAndMergedInOrder) {
  company.Vendor({.code = "A", .name = "A"}).CashVendor().Vendor({.code = "Z", .name = "Z"});
  Build();
  OpenVendorMaster();
  std::vector<AddedVendor> added;
  std::int16_t m = Add("M", added);
  std::int16_t b = Add("B", added);
  // The three seeded vendors take records 2 to 4, so additions begin at record 5.
  EXPECT_EQ(m, 5);
  EXPECT_EQ(b, 6);
  VendorLocation foundB = FindVendor("B");
  EXPECT_TRUE(foundB.found);
  EXPECT_FALSE(foundB.inSortedIndex);
  // Overflow entries stand in order of addition, not of code: M is entry 1 and B entry 2. The
  // sorting is left to the merge.
  EXPECT_EQ(foundB.entry, 2);
  EXPECT_EQ(foundB.record, 6);
  EXPECT_TRUE(FindVendor("CASH").inSortedIndex);
  EXPECT_EQ(Add("M", added), 0);        // already there
  EXPECT_EQ(Add("*@*@*@", added), 0);   // the deleted mark is no code
  MergeVendorOverflow(added);
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"A", "B", "CASH", "M", "Z"}));
  EXPECT_EQ(platform::FileLength(kVendorOverflowFileNumber), 0);
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(VendorControlRecord::Decode(Record(kVendorFile, 1)).activeVendors, 5);
  EXPECT_TRUE(FindVendor("M").inSortedIndex);
}

TEST_F(VendorFiles, DeletedVendorsAreMissedAndTheMergeBlanksTheOldLastEntry) {
  company.Vendor({.code = "A", .name = "A"}).CashVendor().Vendor({.code = "Z", .name = "Z"});
  Build();
  OpenVendorMaster();
  std::vector<AddedVendor> added;
  Add("NEW", added);
  VendorLocation a = FindVendor("A");
  // DeleteVendor is given the place FindVendor reported: which of the two files, the entry in it
  // and the vendor's record.
  EXPECT_TRUE(DeleteVendor(a.inSortedIndex, a.entry, a.record, added));
  VendorLocation n = FindVendor("NEW");
  EXPECT_TRUE(DeleteVendor(n.inSortedIndex, n.entry, n.record, added));
  EXPECT_FALSE(FindVendor("A").found);
  EXPECT_FALSE(FindVendor("NEW").found);
  EXPECT_EQ(added[0].code, "*@*@*@");
  MergeVendorOverflow(added);
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"CASH", "Z"}));
  // The index shrinks from three entries to two: CASH and Z now fill records 2 and 3, and record
  // 4, where Z used to be, is cleared so that Z is not left there twice.
  EXPECT_EQ(Record(kVendorIndexFile, 4), std::string(6, ' ') + Hex({0, 0}));
  EXPECT_EQ(VendorRecord::Decode(Record(kVendorFile, n.record)).vendorCode, "*@*@*@");
}

TEST_F(VendorFiles, DeleteIsRefusedWhenTheLedgerNoLongerSumsToZero) {
  company.CashVendor().Vendor({.code = "ACME", .name = "A"}).Invoice("ACME", "1", "910601", 0.004)
      .Invoice("ACME", "2", "910601", 10);
  Build();
  OpenVendorMaster();
  std::vector<AddedVendor> added;
  VendorLocation at = FindVendor("ACME");
  // The invoices of 0.004 and 10 leave 10.004 open, so the vendor stays in both the index and the
  // file.
  EXPECT_FALSE(DeleteVendor(at.inSortedIndex, at.entry, at.record, added));
  EXPECT_TRUE(FindVendor("ACME").found);
}

TEST_F(VendorFiles, SavingAVendorThatAnotherUserDeletedIsRefused) {
  company.CashVendor().Vendor({.code = "ACME", .name = "Acme"});
  Build();
  OpenVendorMaster();
  std::vector<AddedVendor> added;
  VendorLocation at = FindVendor("ACME");
  // This copy is read before the deletion and still bears the code ACME. Writing it back later
  // would bring the record to life again while its index entry is marked deleted.
  VendorRecord edited = VendorRecord::Decode(Record(kVendorFile, at.record));
  edited.vendorName = "Acme renamed";
  ASSERT_TRUE(DeleteVendor(at.inSortedIndex, at.entry, at.record, added));
  std::string deleted = Record(kVendorFile, at.record);
  EXPECT_FALSE(SaveVendorRecord(at.record, edited, false));
  EXPECT_EQ(Record(kVendorFile, at.record), deleted);  // still marked deleted
  EXPECT_FALSE(FindVendor("ACME").found);
}

// The vendor was found in the overflow; before it is deleted, another user's run merges the
// overflow and adds a vendor of its own, which takes the old overflow entry.
TEST_F(VendorFiles, DeleteAfterAnotherUsersMergeMarksTheEntryWhereTheVendorNowLies) {
  company.CashVendor().Vendor({.code = "ACME", .name = "Acme"});
  Build();
  OpenVendorMaster();
  std::vector<AddedVendor> mine, theirs;
  std::int16_t record = Add("NEWA", mine);
  VendorLocation at = FindVendor("NEWA");
  ASSERT_FALSE(at.inSortedIndex);
  MergeVendorOverflow(theirs);
  std::int16_t other = Add("OTHER", theirs);
  // The merge emptied the overflow, so OTHER takes entry 1, the very place that at still gives for
  // NEWA.
  ASSERT_EQ(FindVendor("OTHER").entry, at.entry);

  // Marking by the remembered position would delete OTHER. The deletion has to look NEWA up again
  // and mark its entry in the sorted index.
  EXPECT_TRUE(DeleteVendor(at.inSortedIndex, at.entry, at.record, mine));
  EXPECT_FALSE(FindVendor("NEWA").found);
  VendorLocation kept = FindVendor("OTHER");
  EXPECT_TRUE(kept.found);
  EXPECT_EQ(kept.record, other);
  EXPECT_EQ(VendorRecord::Decode(Record(kVendorFile, record)).vendorCode, "*@*@*@");
  MergeVendorOverflow(theirs);
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"ACME", "CASH", "OTHER"}));
  EXPECT_EQ(VendorControlRecord::Decode(Record(kVendorFile, 1)).activeVendors, 3);
}

TEST_F(VendorFiles, TwoUsersAddingTheSameCodeOneIsRefused) {
  company.CashVendor();
  Build();
  OpenVendorMaster();
  // The child opens the files for itself and uses its own list, as a second user would. It exits
  // with 0 when its vendor was added.
  testsupport::ChildProcess other([] {
    std::vector<AddedVendor> added;
    OpenVendorIndex();
    OpenVendorOverflow();
    OpenVendorFile();
    VendorRecord v;
    v.vendorCode = "TWIN";
    return AddVendor(v, added) > 0 ? 0 : 1;
  });
  // Waiting here fixes the order: the child adds TWIN first, and the parent's Add must then notice
  // an entry that another process wrote.
  int childRefused = other.Wait();
  std::vector<AddedVendor> added;
  std::int16_t mine = Add("TWIN", added);
  EXPECT_EQ(childRefused, 0);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(GetInt16(Record(kVendorOverflowFileNumber, 1), 1), 1);
}

TEST_F(VendorFiles, AMergeStoppedAfterItsSideFileIsFinishedAtTheNextStart) {
  company.Vendor({.code = "A", .name = "A"}).CashVendor();
  Build();
  OpenVendorMaster();
  std::vector<AddedVendor> added;
  Add("B", added);
  // The side file as a merge leaves it complete on the disk, before APINDEX was touched.
  platform::OpenRecordFile(kMergeSideFileNumber, dir.File("APMERGE.RND"), 8);
  // The header gives three entries in the merged index and one overflow entry taken into it, which
  // is B.
  std::string header = Hex({3, 0, 1, 0}) + "DONE";
  platform::PutRecord(kMergeSideFileNumber, 2, "A     " + Hex({2, 0}));
  platform::PutRecord(kMergeSideFileNumber, 3, "B     " + Hex({4, 0}));
  platform::PutRecord(kMergeSideFileNumber, 4, "CASH  " + Hex({3, 0}));
  // The header goes in after the entries, so a side file that bears DONE already has all three of
  // them.
  platform::PutRecord(kMergeSideFileNumber, 1, header);
  platform::CloseFile(kMergeSideFileNumber);
  // C becomes overflow entry 2, beyond the one entry that the header covers, so finishing the
  // merge must not drop it.
  Add("C", added);  // added by another user after the stop: stays in the overflow
  FinishVendorMerge();
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"A", "B", "CASH"}));
  // B, merged, is marked deleted in its place (moving C over it could lose C at a second
  // stop); C stays where it was, found and merged as any other.
  EXPECT_EQ(GetInt16(Record(kVendorOverflowFileNumber, 1), 1), 2);
  EXPECT_EQ(Record(kVendorOverflowFileNumber, 2).substr(0, 6), "*@*@*@");
  EXPECT_EQ(Record(kVendorOverflowFileNumber, 3).substr(0, 6), "C     ");
  EXPECT_FALSE(std::filesystem::exists(dir.File("APMERGE.RND")));
  EXPECT_TRUE(FindVendor("C").found);
  std::vector<AddedVendor> none;
  // An ordinary merge now takes in C and skips the marked B, which would otherwise be indexed a
  // second time.
  MergeVendorOverflow(none);
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"A", "B", "C", "CASH"}));
  EXPECT_EQ(platform::FileLength(kVendorOverflowFileNumber), 0);
}

}  // namespace
