// The report page helpers and the report channel's print statements, checked on the bytes
// that reach the port: SPTOF's page ends, SPTITLE's centred and large titles, SPSPOOL's
// printer reset, tabs and print pictures.
#include "lib/print/page_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/frame/shared_state.h"
#include "lib/print/control_strings.h"
#include "lib/print/report_channel.h"
#include "platform/ports/print_channel.h"
#include "tests/support/test_keys.h"

namespace fs = std::filesystem;

namespace {

class ReportPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    // The name of the running test is part of the file name, so tests running side by side do not
    // write into each other's output.
    file = fs::temp_directory_path() /
           ("qpage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove(file);
    platform::OpenPrintChannel({platform::PortKind::File, file.string()}, {});
    Shared().pageLength = 66;
  }
  void TearDown() override {
    platform::ClosePrintChannel();
    fs::remove(file);
  }
  // Sets the model number and its strings together; changing one alone would leave the helpers
  // with a model and control strings that do not belong to each other.
  void UseModel(int model) {
    Shared().printerModel = static_cast<std::int16_t>(model);
    SetControlStrings(Shared(), ModelControlStrings(model));
  }
  // Closes the channel first, so that what is still buffered reaches the file. Call it last, since
  // later prints have no open channel. Binary mode keeps each \r\n as it was sent.
  std::string Output() {
    platform::ClosePrintChannel();
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path file;
};

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST_F(ReportPageTest, SptofFillsThePageWithEmptyLinesAndCountsIt) {
  std::int16_t page = 3, line = 50;
  SPTOF(page, line);
  EXPECT_EQ(page, 4);
  EXPECT_EQ(line, 0);
  std::int16_t first = 0, none = 0;
  SPTOF(first, none);  // the start of a report prints nothing
  EXPECT_EQ(first, 1);
  std::string expected;
  // Page length 66 less the 50 lines already used leaves 16.
  for (int i = 0; i < 16; ++i) expected += "\r\n";
  EXPECT_EQ(Output(), expected);
}

TEST_F(ReportPageTest, SptofOnTheScreenFileOnlyCountsThePage) {
  // With the report going to the screen, the line count stays at 50 and nothing is sent; on a
  // printer this page length would mean 31950 empty lines.
  Shared().reportToScreen = -1;
  Shared().pageLength = 32000;
  std::int16_t page = 1, line = 50;
  SPTOF(page, line);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(line, 50);
  EXPECT_EQ(Output(), "");
}

TEST_F(ReportPageTest, SptitleCentresLargeAndSmallTitles) {
  const std::string title20 = "Aged Payables Report";
  UseModel(4);  // no control strings: letter-spaced, 39 characters from column 48
  SPTITLE(title20, 132, -1);
  SPTITLE(title20, 132, 0);
  // The title counts double here: 20 characters take 40 columns, and (132 - 40) / 2 + 1 = 47.
  UseModel(5);  // Epson: SO and DC4 around the title from column 47
  SPTITLE(title20, 132, 0);
  SPTITLE(title20, 132, -1);  // condensed-expanded strings, the same on the Epson
  // A half goes to the even column, which is why 35.5 goes up and 34.5 goes down.
  SPTITLE("Vendor List", 80, 0);    // (80 - 11) / 2 + 1 = 35.5 -> 36
  SPTITLE("Vendor Lists", 79, 0);   // (79 - 12) / 2 + 1 = 34.5 -> 34
  SPTITLE(std::string(90, 'T'), 80, 0);  // longer than its width: column 1
  std::string spaced = "A g e d   P a y a b l e s   R e p o r t";
  EXPECT_EQ(Output(), Blanks(47) + spaced + "\r\n" + Blanks(47) + spaced + "\r\n" +
                          Blanks(46) + "\x0e" + title20 + "\x14\r\n" + Blanks(46) + "\x0e" +
                          title20 + "\x14\r\n" + Blanks(35) + "Vendor List\r\n" + Blanks(33) +
                          "Vendor Lists\r\n" + std::string(90, 'T') + "\r\n");
}

// Four calls give one reset. The opening call with -1 sends nothing, the closing call on model 8
// sends ESC E, and neither model 7 nor a report to the screen sends any.
TEST_F(ReportPageTest, SpspoolResetsTheLaserJet4OnceAtTheEnd) {
  UseModel(8);
  SPSPOOL(1, 0, -1);
  ReportPrintLine("x");
  SPSPOOL(1, 0, 0);
  UseModel(7);
  SPSPOOL(1, 0, 0);
  UseModel(8);
  Shared().reportToScreen = -1;
  SPSPOOL(1, 0, 0);
  EXPECT_EQ(Output(), "x\r\n\x1b" "E");
}

TEST_F(ReportPageTest, TabsStartANewLineFromPastTheirColumn) {
  ReportPrint("Vendor");
  ReportTab(10);
  ReportControl("\x0f");
  ReportPrint("Name");
  // "Vendor" and three blanks fill columns 1 to 9 and "Name" 10 to 13, so the next is 14: the
  // control byte takes no column. Since 14 is past 5, the next tab starts a new line.
  EXPECT_EQ(ReportPosition(), 14);
  ReportTab(5);
  ReportPrintUsing("###.##", {12.345});
  ReportPrintLine();
  EXPECT_EQ(Output(), "Vendor   \x0fName\r\n     12.35\r\n");
}

TEST_F(ReportPageTest, PrintModesWrapTheTextInTheModelsStrings) {
  UseModel(8);
  ReportPrintCondensed("c");
  ReportPrintExpanded("e");
  ReportPrintCondensedExpanded("ce");
  // Four printed characters, so column 5; the mode strings are not counted.
  EXPECT_EQ(ReportPosition(), 5);
  // Condensed-expanded text is nested: condensed on, condensed-expanded on, the text, then the two
  // off strings in reverse order.
  EXPECT_EQ(Output(), "\x1b&k2Sc\x1b(s10H" "\x1b(s5He\x1b(s10H"
                      "\x1b&k2S\x1b(s8Hce\x1b&k2S\x1b(s10H");
}

}  // namespace
