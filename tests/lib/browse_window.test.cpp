// SPWINDOW, the browse window, by what it shows: the window of a vendor index opened over a
// blank screen, checked row by row, and what it returns.
#include "lib/lookup/browse_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/lookup/code_field.h"
#include "lib/lookup/text_search.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "tests/lib/lookup_fixture.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;
using testsupport::LookupFixture;
using testsupport::NumberedVendors;
using testsupport::ScreenText;

const std::string V = "\xB3";  // the inner line characters the start-up program sets
const std::string H = "\xC4";

BrowseWindowArgs VendorWindow(const LookupFixture& fixture, const std::string& code) {
  BrowseWindowArgs w;
  w.count1 = fixture.count();
  w.indexFile = 2;
  w.keyLen = 6;
  w.lastEntry1 = fixture.count();
  w.dataFile = 4;
  w.descOffset = 6;
  w.descWidth = 30;
  w.callerType = "AP";
  w.codeHeading = "Code";
  w.descHeading = "Description";
  w.searchPrompt = "Enter vendor code";
  w.code = code;
  return w;
}

void Keys(const std::vector<std::string_view>& script) {
  for (std::string_view key : script) {
    if (!key.empty() && key[0] == '\0') testsupport::AddKey(key);
    else testsupport::TypeKeys(key);
  }
}

// A list line of the 43-column vendor window as it stands on the screen.
std::string ListLine(const std::string& code, bool marked) {
  std::string shown = code.empty() ? std::string(37, ' ') : LeftJustify(code, 6) + " " +
                                                                LeftJustify("Vendor " + code, 30);
  return V + (marked ? "\x10" : " ") + V + " " + shown + " " + V;
}

// Runs the window with the screen recorded just before the last key (the one that closes
// it), so the test sees the window as the user did.
std::vector<std::string> RunAndSnapshot(BrowseWindowArgs& w, std::vector<std::string_view> script) {
  struct Snapshot : platform::KeySource {
    std::vector<std::string_view> keys;
    std::size_t next = 0;
    std::vector<std::string> screen;
    std::optional<std::string> Read(bool wait) override {
      if (!wait) return std::nullopt;  // the polls of the text search's scan
      if (next == keys.size()) platform::KeysExhausted();
      if (next + 1 == keys.size())
        for (int row = 1; row <= 25; ++row) screen.push_back(platform::Video().RowText(row));
      return std::string(keys[next++]);
    }
  };
  auto source = std::make_unique<Snapshot>();
  Snapshot* snapshot = source.get();
  for (std::string_view key : script) {
    if (!key.empty() && key[0] == '\0') snapshot->keys.push_back(key);
    else
      for (std::size_t i = 0; i < key.size(); ++i) snapshot->keys.push_back(key.substr(i, 1));
  }
  platform::InstallKeySource(std::move(source));
  SPWINDOW(w);
  std::vector<std::string> screen = snapshot->screen;
  testsupport::UseKeys({});
  return screen;
}

std::string Cols(const std::vector<std::string>& screen, int row, int first, int width) {
  return screen[row - 1].substr(first - 1, width);
}

TEST(BrowseWindow, FewerThanEightEntriesOpenNoWindow) {
  testsupport::ResetMachine();
  LookupFixture fixture(NumberedVendors(7));
  BrowseWindowArgs w = VendorWindow(fixture, "V003");
  w.position1 = 3;
  int beeps = platform::BeepCount();
  std::vector<std::string> screen = RunAndSnapshot(w, {" "});
  EXPECT_NE(screen[24].find("Not enough data to use window."), std::string::npos);
  EXPECT_EQ(platform::BeepCount() - beeps, 1);
  EXPECT_EQ(w.code, "V003");
  EXPECT_EQ(w.position1, 3);
  EXPECT_EQ(w.found1, 0);
}

TEST(BrowseWindow, EightEntriesGiveFourLines) {
  testsupport::ResetMachine();
  LookupFixture fixture(NumberedVendors(8));
  BrowseWindowArgs w = VendorWindow(fixture, "V002");
  std::vector<std::string> screen = RunAndSnapshot(w, {"\r"});
  EXPECT_EQ(w.windowLines, 4);
  EXPECT_EQ(w.windowTop, 13);  // 23 - (4 + 6)
  EXPECT_EQ(w.windowLeft, 33);
  // The page is filled forward from the code, its line marked.
  EXPECT_EQ(Cols(screen, 16, 33, 43), ListLine("V002", true));
  EXPECT_EQ(Cols(screen, 17, 33, 43), ListLine("V003", false));
  EXPECT_EQ(Cols(screen, 19, 33, 43), ListLine("V005", false));
  EXPECT_EQ(w.code, "V002  ");
  EXPECT_EQ(w.found1, -1);
  EXPECT_EQ(w.recordNumber, 3);
}

TEST(BrowseWindow, ThirtyEntriesGiveFourteenLinesInTheirFrame) {
  testsupport::ResetMachine();
  LookupFixture fixture(NumberedVendors(30));
  platform::Video().Locate(7, 9);
  BrowseWindowArgs w = VendorWindow(fixture, "V001");
  std::vector<std::string> before;
  for (int row = 1; row <= 25; ++row) before.push_back(platform::Video().RowText(row));
  std::vector<std::string> screen = RunAndSnapshot(w, {"\r"});
  EXPECT_EQ(w.windowLines, 14);
  // Rows 3 to 22, columns 33 to 75; the shadow in column 76 and on row 23.
  EXPECT_EQ(Cols(screen, 3, 33, 43), "\xDA" + H + "\xC2" + std::string(39, '\xC4') + "\xBF");
  EXPECT_EQ(Cols(screen, 4, 33, 43),
            V + " " + V + " " + " Code " + " " + "     D e s c r i p t i o n    " + " " + V);
  EXPECT_EQ(Cols(screen, 6, 33, 43), ListLine("V001", true));
  EXPECT_EQ(Cols(screen, 19, 33, 43), ListLine("V014", false));
  EXPECT_EQ(Cols(screen, 21, 33, 43).substr(0, 24), V + "   Enter vendor code? V");
  EXPECT_EQ(Cols(screen, 22, 33, 1), "\xC0");
  EXPECT_EQ(Cols(screen, 22, 75, 1), "\xD9");
  EXPECT_EQ(Cols(screen, 4, 76, 1), "\xB0");
  EXPECT_EQ(Cols(screen, 22, 76, 1), "\xB0");
  EXPECT_EQ(Cols(screen, 23, 34, 43), std::string(43, '\xB0'));
  EXPECT_EQ(Cols(screen, 3, 76, 1), " ");
  // Closing gives the screen back, and the cursor.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(platform::Video().RowText(row), before[row - 1]);
  EXPECT_EQ(platform::Video().CursorRow(), 7);
  EXPECT_EQ(platform::Video().CursorCol(), 9);
}

TEST(BrowseWindow, OpeningNearTheEndShowsTheLastFullPage) {
  testsupport::ResetMachine();
  LookupFixture fixture(NumberedVendors(30));
  BrowseWindowArgs w = VendorWindow(fixture, "V028");
  std::vector<std::string> screen = RunAndSnapshot(w, {keys::Down, keys::Down, keys::Down,
                                                       keys::PageDown, "\r"});
  EXPECT_EQ(Cols(screen, 6, 33, 43), ListLine("V017", false));
  EXPECT_EQ(Cols(screen, 19, 33, 43), ListLine("V030", true));  // Down stops at the last
  EXPECT_EQ(w.code, "V030  ");
}

TEST(BrowseWindow, PagesMoveTheMarkerAndTheList) {
  testsupport::ResetMachine();
  LookupFixture fixture(NumberedVendors(30));
  BrowseWindowArgs w = VendorWindow(fixture, "V001");
  // Up on the first line of the first page does nothing; Page Down goes on after the last
  // line; Up on its first line goes back a page with the marker on its last line.
  std::vector<std::string> screen =
      RunAndSnapshot(w, {keys::Up, keys::PageDown, keys::Up, "\r"});
  EXPECT_EQ(Cols(screen, 6, 33, 43), ListLine("V001", false));
  EXPECT_EQ(Cols(screen, 19, 33, 43), ListLine("V014", true));
  EXPECT_EQ(w.code, "V014  ");

  screen = RunAndSnapshot(w, {keys::End, keys::Home, keys::End, "\r"});
  EXPECT_EQ(Cols(screen, 19, 33, 43), ListLine("V030", true));
  EXPECT_EQ(w.code, "V030  ");
}

// A page that runs into the end of the list is filled backward so that it ends with the
// last entry; Page Down still puts the marker on its first line, and Page Up on the last
// line of a page filled forward from the start.
TEST(BrowseWindow, PagesThatMeetAnEndOfTheListKeepTheMarkerOnTheirEdgeLine) {
  testsupport::ResetMachine();
  LookupFixture fixture(NumberedVendors(30));
  BrowseWindowArgs w = VendorWindow(fixture, "V001");
  std::vector<std::string> screen = RunAndSnapshot(w, {keys::PageDown, keys::PageDown, "\r"});
  EXPECT_EQ(Cols(screen, 6, 33, 43), ListLine("V017", true));
  EXPECT_EQ(Cols(screen, 19, 33, 43), ListLine("V030", false));
  EXPECT_EQ(w.code, "V017  ");

  screen = RunAndSnapshot(w, {keys::End, keys::PageUp, keys::PageUp, "\r"});
  EXPECT_EQ(Cols(screen, 6, 33, 43), ListLine("V001", false));
  EXPECT_EQ(Cols(screen, 19, 33, 43), ListLine("V014", true));
  EXPECT_EQ(w.code, "V014  ");
}

TEST(BrowseWindow, TypedCodeMovesTheMarkerAndASecondEnterReturnsIt) {
  testsupport::ResetMachine();
  std::vector<testsupport::FixtureVendor> vendors = NumberedVendors(10);
  for (auto& v : vendors) v.code += "0";  // V0010, V0020, ...: room between the codes
  LookupFixture fixture(vendors);
  BrowseWindowArgs w = VendorWindow(fixture, "V0010");
  RunAndSnapshot(w, {"\t", "V0025\r", "\r"});
  EXPECT_EQ(w.code, "V0030 ");
  EXPECT_EQ(w.found1, -1);

  // A code far off the page fills a new page from it.
  w.code = "V0010";
  RunAndSnapshot(w, {"\t", "V009\r", "\r"});
  EXPECT_EQ(w.code, "V0090 ");
}

TEST(BrowseWindow, EscReturnsTheMarkedCodeWithF10) {
  testsupport::ResetMachine();
  LookupFixture fixture(NumberedVendors(12));
  BrowseWindowArgs w = VendorWindow(fixture, "V005");
  RunAndSnapshot(w, {keys::Down, keys::Esc});
  EXPECT_EQ(w.code, "V006  ");
  EXPECT_EQ(w.exitKey, Shared().keyF10);
  EXPECT_EQ(w.recordNumber, 7);
}

TEST(BrowseWindow, SmallFileWithMostEntriesDeletedShowsAPartialPage) {
  testsupport::ResetMachine();
  std::vector<testsupport::FixtureVendor> vendors = NumberedVendors(16);
  for (int i = 0; i < 16; ++i) vendors[i].deleted = !(i == 3 || i == 6 || i == 8 || i == 11 || i == 14);
  LookupFixture fixture(vendors);
  BrowseWindowArgs w = VendorWindow(fixture, "V001");
  std::vector<std::string> screen = RunAndSnapshot(
      w, {keys::Down, keys::Down, keys::Down, keys::Down, keys::Down, keys::PageDown,
          keys::PageUp, keys::End, "\r"});
  EXPECT_EQ(w.windowLines, 7);
  int top = w.windowTop;
  EXPECT_EQ(Cols(screen, top + 3, 33, 43), ListLine("V004", false));
  EXPECT_EQ(Cols(screen, top + 7, 33, 43), ListLine("V015", true));
  EXPECT_EQ(Cols(screen, top + 8, 33, 43), ListLine("", false));
  EXPECT_EQ(Cols(screen, top + 9, 33, 43), ListLine("", false));
  EXPECT_EQ(w.code, "V015  ");
  EXPECT_EQ(w.recordNumber, 16);
}

TEST(BrowseWindow, NothingLiveBeepsAndOpensNoWindow) {
  testsupport::ResetMachine();
  std::vector<testsupport::FixtureVendor> vendors = NumberedVendors(9);
  for (auto& v : vendors) v.deleted = true;
  LookupFixture fixture(vendors);
  BrowseWindowArgs w = VendorWindow(fixture, "V001");
  int beeps = platform::BeepCount();
  SPWINDOW(w);
  EXPECT_EQ(platform::BeepCount() - beeps, 1);
  EXPECT_EQ(w.found1, 0);
}

TEST(BrowseWindow, BlankChoiceLetsTheCodeFieldGoOnAsAfterF4) {
  testsupport::ResetMachine();
  LookupFixture fixture(NumberedVendors(10));
  CodeFieldArgs f;
  f.indexFile = 2;
  f.lastEntry1 = fixture.count();
  f.row = 2;
  f.col = 10;
  f.allowBlank = 1;
  f.dataFile = 4;
  f.descOffset = 6;
  f.descWidth = 30;
  f.descRow = 2;
  f.descCol = 20;
  f.callerType = "AP";
  f.windowCount1 = fixture.count();
  f.code = "V005";
  Keys({keys::F5, "\t", "\r", "\r"});  // F5, empty the window's field, Enter; Enter on V001
  SPSCROLL(f);
  EXPECT_EQ(f.code, "V001  ");
  EXPECT_EQ(f.found1, -1);
  EXPECT_EQ(f.exitKey, "");
}

}  // namespace

namespace {

TEST(BrowseWindow, FilterAndANumberColumn) {
  testsupport::ResetMachine();
  std::vector<testsupport::FixtureVendor> vendors = NumberedVendors(10);
  for (int i = 0; i < 10; ++i) vendors[i].city = i % 2 == 0 ? "TORONTO" : "OTTAWA";
  LookupFixture fixture(vendors);
  for (std::int32_t record = 2; record <= 11; ++record) {
    std::string vendor;
    platform::GetRecord(4, record, vendor);
    std::int16_t amount = static_cast<std::int16_t>(record * 100);
    vendor[200] = static_cast<char>(amount & 0xFF);
    vendor[201] = static_cast<char>(amount >> 8);
    platform::PutRecord(4, record, vendor);
  }
  BrowseWindowArgs w = VendorWindow(fixture, "");
  w.filterOffset = 66;  // address line 2
  w.filterPattern = "T?";
  w.colA.file = 4;  // a field of the vendor record itself
  w.colA.offset = 200;
  w.colA.width = 2;
  w.colA.type = "I";
  w.colA.showWidth = 5;
  w.colA.format = "#####";
  std::vector<std::string> screen =
      RunAndSnapshot(w, {keys::Down, keys::Down, keys::Down, keys::Down, "\r"});
  // Columns: code, name, column A; 49 wide, so columns 27 to 75.
  int top = w.windowTop;
  EXPECT_EQ(w.windowLeft, 27);
  EXPECT_EQ(Cols(screen, top + 3, 27, 49),
            V + " " + V + " V003   " + LeftJustify("Vendor V003", 30) + "   400 " + V);
  EXPECT_EQ(Cols(screen, top + 6, 27, 49),
            V + "\x10" + V + " V009   " + LeftJustify("Vendor V009", 30) + "  1000 " + V);
  EXPECT_EQ(w.code, "V009  ");
  EXPECT_EQ(w.recordNumber, 10);
}

}  // namespace

namespace {

TEST(BrowseWindow, F7MovesToTheCodeTheTextSearchMarked) {
  testsupport::ResetMachine();
  ClearTextSearchPatterns();
  LookupFixture fixture(NumberedVendors(20));
  BrowseWindowArgs w = VendorWindow(fixture, "V001");
  RunAndSnapshot(w, {keys::F7, "V017", keys::F10, "y", "\r", "\r"});
  EXPECT_EQ(w.code, "V017  ");
  EXPECT_EQ(w.recordNumber, 18);
  EXPECT_EQ(w.indexFile, 2);
}

}  // namespace
