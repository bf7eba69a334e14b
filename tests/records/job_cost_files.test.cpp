// The job-cost records at their positions with every other byte kept, the headerless files'
// record counts, the chains with a damaged pointer, and the standard markup table's choice.
#include <gtest/gtest.h>

#include <fstream>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/files/record_files.h"
#include "records/job_cost_files.h"
#include "records/record_bytes.h"
#include "tests/records/company_fixture.h"

using namespace records;

namespace {

TEST(JobCostRecords, FieldsSitAtTheirPositionsAndOtherBytesAreKept) {
  JobPhaseRecord p = JobPhaseRecord::Decode(std::string(kJobPhaseRecordLength, 'u'));
  p.phaseCode = "FOUND";
  p.nextPhase = 7;
  p.firstPurchaseRecord = 9;
  p.startedBy = "910615";
  p.purchasesPosted = 110.0f;
  p.phaseStatus = "S";
  std::string b = p.Encode();
  ASSERT_EQ(b.size(), 200u);
  EXPECT_EQ(b.substr(6, 6), "FOUND ");
  // GetInt16 counts positions from 1 and substr from 0: position 138 is the bytes at offsets 137
  // and 138. Keep the two apart when adding a field here.
  EXPECT_EQ(GetInt16(b, 138), 7);
  EXPECT_EQ(GetInt16(b, 146), 9);
  // The pointer at position 146 ends at offset 146, so the date follows it directly at offset 147.
  EXPECT_EQ(b.substr(147, 6), "910615");
  EXPECT_EQ(GetSingle(b, 160), 110.0f);
  EXPECT_EQ(b.substr(171, 1), "S");
  // Offsets 153 to 158 lie between the date and the single at position 160, and no field set here
  // may touch them.
  EXPECT_EQ(b.substr(153, 6), "uuuuuu");
  EXPECT_EQ(b.substr(185), std::string(15, 'u'));

  JobPurchaseRecord r = JobPurchaseRecord::Decode(std::string(kJobPurchaseRecordLength, 'u'));
  r.invoiceNumber = "   100";
  r.nextPhasePurchase = 3;
  r.salesTaxPercent = 0;
  b = r.Encode();
  EXPECT_EQ(b.substr(107, 6), "   100");
  // Position 106 covers offsets 105 and 106, right in front of the invoice number at offset 107.
  EXPECT_EQ(GetInt16(b, 106), 3);
  EXPECT_EQ(b.substr(124), std::string(26, 'u'));

  JobBudgetRecord d = JobBudgetRecord::Decode(std::string(kJobBudgetRecordLength, 'u'));
  d.closedFlag = "Y";
  d.detailType = "P";
  EXPECT_FALSE(d.Usable());
  // Setting the closed flag and the detail type must leave the first 18 bytes of the record alone,
  // also after a second decode.
  EXPECT_EQ(JobBudgetRecord::Decode(d.Encode()).raw.substr(0, 18), std::string(18, 'u'));
}

class JobCostFiles : public CompanyTest {
 protected:
  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // test opens or reads the file. An existing file is replaced whole, and binary mode keeps
    // line-end bytes as they are.
    std::ofstream(dir.File(name + ".RND"), std::ios::binary) << bytes;
  }
};

TEST_F(JobCostFiles, HeaderlessFilesCountTheirRecordsByLength) {
  Build();
  Write("JCSTDMKP", std::string(340, 'P'));
  // Ten records of 150 bytes and a tail of seven bytes: the tail is too short for a record and
  // must not be counted. No record is taken off for a header either.
  Write("JCPURSER", std::string(1500, ' ') + "partial");
  OpenDataFile(10, "JCSTDMKP", kStandardMarkupRecordLength);
  OpenDataFile(5, "JCPURSER", kJobPurchaseRecordLength);
  EXPECT_EQ(ReadStandardMarkups(10).size(), 10u);
  EXPECT_EQ(JobPurchaseCount(5), 10);
}

TEST_F(JobCostFiles, ChainWithAPointerPastTheFileIsADamagedFile) {
  Build();
  std::string header(kJobPhaseRecordLength, ' '), phase(kJobPhaseRecordLength, ' ');
  // Record 1 is the header with a count of 2, so the two phases are records 2 and 3.
  PutInt16(header, 1, 2);
  std::string first = phase, second = phase;
  PutInt16(first, 138, 3);
  // Record 3 points at record 40 in a file of three records. The walk must return what it reached,
  // records 2 and 3, and raise the damaged-file error once.
  PutInt16(second, 138, 40);  // no record 40
  Write("JCPHASES", header + first + second);
  OpenDataFile(9, "JCPHASES", kJobPhaseRecordLength);
  EXPECT_EQ(ChainOf(9, 2, kNextPhase), (std::vector<std::int16_t>{2, 3}));
  EXPECT_EQ(handler.Count(platform::error_code::kDamagedFile), 1);
  // A chain that comes back on itself ends after as many steps as the file has records.
  PutInt16(second, 138, 2);
  Write("JCPHASES", header + first + second);
  // Now 2 points to 3 and 3 back to 2. The limit is the three records of the file, header
  // included, so the walk gives 2, 3, 2 and stops.
  EXPECT_EQ(ChainOf(9, 2, kNextPhase).size(), 3u);
}

TEST(StandardMarkup, FewestWildcardsWinThenTheLowerRecordAndAnExactMatchAtOnce) {
  auto markup = [](std::string dv, std::string pc, std::string phase, float rate,
                   std::string type = "P") {
    StandardMarkupRecord m;
    m.markupType = type;
    m.divisionPattern = dv;
    m.profitCenterPattern = pc;
    m.phasePattern = LeftJustify(phase, 6);
    m.overheadRate = rate;
    // The markup rate is set to twice the overhead rate, so one expected number per case can check
    // both.
    m.markupRate = rate * 2;
    return m;
  };
  struct Case {
    const char* what;
    std::vector<StandardMarkupRecord> table;
    double overhead;
  } cases[] = {
      {"no match", {markup("02", "??", "??????", 0.1f)}, 0},
      {"fewer wildcards, wherever it stands",
       {markup("01", "01", "FOUND?", 0.2f), markup("??", "??", "??????", 0.1f)}, 0.2},
      {"fewer wildcards, later in the file",
       {markup("??", "??", "??????", 0.1f), markup("01", "01", "FOUND?", 0.2f)}, 0.2},
      {"equal wildcards: the lower record",
       {markup("01", "??", "FOUND ", 0.3f), markup("??", "01", "FOUND ", 0.4f)}, 0.3},
      {"exact matches: the highest record ends the walk",
       {markup("01", "01", "FOUND", 0.5f), markup("01", "01", "FOUND", 0.6f)}, 0.6},
      {"only type P", {markup("01", "01", "FOUND", 0.7f, "L")}, 0},
  };
  // A '?' matches any character, also the blank that pads FOUND to six. "01", "01", "FOUND?" has
  // one wildcard against ten in the row of question marks. The cases fit a walk from the last
  // record to the first: on a tie the later visited, lower record replaces the earlier one, while
  // an exact match ends the walk, so 0.6 wins over 0.5.
  for (const Case& c : cases) {
    MarkupRates r = FindStandardMarkup(c.table, "01", "01", "FOUND");
    // The table holds single-precision rates, and 0.2f widened to double is about 0.200000003. The
    // comparison with 0.2 holds only if the look-up rounds the rate before it returns it.
    EXPECT_DOUBLE_EQ(r.overheadRate, c.overhead) << c.what;
    EXPECT_DOUBLE_EQ(r.markupRate, RoundAmount(c.overhead * 2, 3)) << c.what;
  }
}

}  // namespace
