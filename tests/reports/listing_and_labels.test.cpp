// QLST and QLBL run headless: the vendor listing with a full vendor and a name-only vendor,
// the labels at one to four across, the alignment question, Esc during the labels, and QLST
// on an empty vendor index.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/reports/report_companies.h"
#include "tests/reports/report_scenario.h"
#include "records/company/company_builder.h"

namespace {

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(VendorListingReport, FullAndNameOnlyVendorsToTheScreenFile) {
  for (const char* country : {"U", "C"}) {
    ReportScenario run(std::string("qlst-") + country);
    testcompanies::BuildVendorCompany(run.DataDir());
    run.editState = [&](SharedState& s) { s.countryCode = country; };
    ASSERT_EQ(run.Run("QLST", "{Enter}{Enter}Y"), 0);
    std::string report = run.ScreenReport();
    std::string golden = std::string("QLST-") + country + ".rep";
    EXPECT_EQ(report, Golden(golden, report)) << golden;
    EXPECT_EQ(run.Transfers(), "QLST REPO QLST\n");
  }
}

// An index entry pointing past APVEND had the listing read a record of NUL bytes as a
// vendor; the walk stops there and the program says which file is damaged.
TEST(VendorListingReport, AnIndexEntryPastTheVendorFileStopsTheWalkAndSaysSo) {
  ReportScenario run("qlst-damaged");
  testcompanies::BuildVendorCompany(run.DataDir());
  {
    std::fstream index(run.DataDir() + "/APINDEX.RND", std::ios::in | std::ios::out | std::ios::binary);
    index.seekp(8 * 2 + 6);  // entry 2's record pointer
    index.write("\xe7\x03", 2);  // 999
  }
  EXPECT_EQ(run.Run("QLST", "{Enter}{Enter}Y"), 1);
  std::string screen = run.Snap("screen");
  EXPECT_TRUE(Holds(screen, "APINDEX.RND is damaged: an entry points at record 999")) << screen;
}

TEST(VendorListingReport, AnEmptyVendorIndexLeadsToVendorMaintenance) {
  ReportScenario run("qlst-empty");
  company::CompanyBuilder(run.DataDir()).FiscalYearsAround("910331").Build();
  ASSERT_EQ(run.Run("QLST", "{snap empty} "), 0);
  EXPECT_TRUE(Holds(run.Snap("empty"), "No vendor on file.")) << run.Snap("empty");
  EXPECT_TRUE(Holds(run.Transfers(), "QLST QVND QLST")) << run.Transfers();
}

TEST(VendorLabelsReport, OneToFourAcross) {
  for (int across = 1; across <= 4; ++across) {
    ReportScenario run("qlbl-" + std::to_string(across));
    testcompanies::BuildVendorCompany(run.DataDir(), 4);
    // Width 3.5, length 1.5 (rows of 9 lines), labels across (a one-character field ends
    // with the character), whole range, attention lines, confirmed.
    std::string keys = "{Enter}{Tab}1.5{Enter}" + std::to_string(across) + "{Enter}{Enter}{Enter}Y";
    ASSERT_EQ(run.Run("QLBL", keys + "{snap aligning}Y"), 0);
    EXPECT_TRUE(Holds(run.Snap("aligning"), "Are the labels correct")) << run.Snap("aligning");
    std::string report = run.ScreenReport();
    std::string golden = "QLBL-" + std::to_string(across) + "-across.rep";
    EXPECT_EQ(report, Golden(golden, report)) << golden;
    EXPECT_EQ(run.Transfers(), "QLBL REPO QLBL\n");
  }
}

TEST(VendorLabelsReport, NotAlignedPrintsTheLabelsAgainFromTheStart) {
  ReportScenario run("qlbl-again");
  testcompanies::BuildVendorCompany(run.DataDir(), 4);
  ASSERT_EQ(run.Run("QLBL", "{Tab}4{Enter}{Enter}2{Enter}{Enter}{Enter}YNY"), 0);
  std::string report = run.ScreenReport();
  // The screen file is opened afresh by the second run: one full set of labels.
  EXPECT_EQ(report, Golden("QLBL-again.rep", report));
}

TEST(VendorLabelsReport, EscBetweenVendorsCancelsAndStillEndsInTheReportViewer) {
  ReportScenario run("qlbl-esc");
  testcompanies::BuildVendorCompany(run.DataDir(), 4);
  ASSERT_EQ(run.Run("QLBL", "{Enter}{Enter}1{Enter}{Enter}{Enter}YY{poll}{Esc}"), 0);
  std::string report = run.ScreenReport();
  EXPECT_EQ(report, Golden("QLBL-cancelled.rep", report));
  EXPECT_TRUE(Holds(report, std::string(51, ' ') + "- Label Printing Cancelled -\r\n"));
  EXPECT_EQ(run.Transfers(), "QLBL REPO QLBL\n");
}

}  // namespace

namespace {

TEST(VendorListingReport, ATypedRangeAndAStopBelowTheStartAskedAgain) {
  ReportScenario run("qlst-range");
  testcompanies::BuildVendorCompany(run.DataDir());
  ASSERT_EQ(run.Run("QLST", "V1{Enter}{Tab}FULL{Enter}{snap refused}{Tab}V2{Enter}{snap range}Y"), 0);
  EXPECT_TRUE(Holds(run.Snap("range"), "Start with vendor code 'V1'.")) << run.Snap("range");
  EXPECT_TRUE(Holds(run.Snap("range"), "Stop with vendor code 'V2'.")) << run.Snap("range");
  std::string report = run.ScreenReport();
  EXPECT_TRUE(Holds(report, "V1       Vendor Number 1"));
  EXPECT_TRUE(Holds(report, "V2       Vendor Number 2"));
  EXPECT_FALSE(Holds(report, "FULL"));
  EXPECT_FALSE(Holds(report, "V3"));
}

TEST(VendorListingReport, AnIndexWithoutALiveVendorGivesAnEmptyRange) {
  ReportScenario run("qlst-no-live");
  company::CompanyBuilder(run.DataDir())
      .FiscalYearsAround("910331")
      .DeletedVendor("GONE")
      .DeletedVendor("LOST")
      .Build();
  ASSERT_EQ(run.Run("QLST", "{Enter}{Enter}{snap range}Y"), 0);
  EXPECT_TRUE(Holds(run.Snap("range"), "Are the above correct")) << run.Snap("range");
  std::string report = run.ScreenReport();
  // The page head and nothing else.
  EXPECT_TRUE(Holds(report, "Vendor Listing") || Holds(report, "V e n d o r   L i s t i n g"));
  EXPECT_FALSE(Holds(report, "GONE"));
  EXPECT_EQ(run.Transfers(), "QLST REPO QLST\n");
}

}  // namespace
