// SPMENWIN: the box and its rows for six actions, a table of keys to (key, choice, beeps),
// the accounting-date change with the header date on row 2, and the division and profit
// centre change (a code not in the list asked again, one profit centre taken at once, F10
// at the profit centre keeping the new division).
#include "lib/menu/action_menu.h"

#include <gtest/gtest.h>

#include <cstring>

#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/keyboard/key_codes.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"
#include "tests/lib/screen_snapshot.h"
#include "tests/support/test_keys.h"

namespace {

namespace keys = platform::keys;
using testsupport::KeysExhaustedError;

// Slot 0 is an empty filler, so items[i] is the text of action i and the vector holds n + 1
// strings. The menu gets the number of actions separately, as count.
std::vector<std::string> Items(int n) {
  std::vector<std::string> items{""};
  for (int i = 1; i <= n; ++i) items.push_back("Do thing " + std::to_string(i));
  return items;
}

// Copies the four raw bytes of the float in memory order. The string is built with an explicit
// length, so zero bytes inside the number stay part of it.
std::string Single(float x) {
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &x, 4);
  return bytes;
}

// A DivisionRecord as the shared state's division table holds it.
std::string DivisionText(const std::string& code, const std::string& name, float rate,
                         float tax, const std::string& centre) {
  std::string name29 = name;
  // The name must fill exactly 29 bytes, since the fields behind it are found by position: with a
  // two-character code the rate starts at offset 31, the tax at 35 and the profit centre at 39. A
  // longer name would be cut.
  name29.resize(29, ' ');
  return code + name29 + Single(rate) + Single(tax) + centre + "Centre " + centre;
}

// The table is filled from index 1, so divisionCount is also the index of the last record. Slot 0
// and old records beyond the new count are left as they were.
void UseDivisions(std::initializer_list<std::string> records) {
  SharedState& s = Shared();
  s.divisionCount = 0;
  for (const std::string& r : records) s.divisionTable[++s.divisionCount] = r;
}

// No key is scripted, so SPMENWIN draws the box and throws at its first read. The screen then
// stands as the user would see it while the menu waits.
TEST(ActionMenu, SixActionsSpanRowsSixToTwentyOne) {
  testsupport::ResetMachine();
  int count = 6;
  std::string key, choice;
  EXPECT_THROW(SPMENWIN(count, "Utilities", Items(6), key, choice), KeysExhaustedError);
  // s = 37 (the minimum), left = 39: the frame from column 38 to 76, the shadow at 77.
  const std::vector<std::pair<int, std::string>> expected{
      {6, std::string(37, ' ') + "╔" + [] { std::string t; for (int i = 0; i < 37; ++i) t += "═"; return t; }() + "╗"},
      {8, std::string(37, ' ') + "║" + std::string(14, ' ') + "Utilities" + std::string(14, ' ') + "║░"},
      {10, std::string(37, ' ') + "║  Would you like to" + std::string(18, ' ') + "║░"},
      {12, std::string(37, ' ') + "║      1.  Do thing 1?" + std::string(16, ' ') + "║░"},
      {17, std::string(37, ' ') + "║      6.  Do thing 6?" + std::string(16, ' ') + "║░"},
      {19, std::string(37, ' ') + "║  Enter number of desired action:" + std::string(4, ' ') + "║░"},
      {22, std::string(39, ' ') + [] { std::string t; for (int i = 0; i < 38; ++i) t += "░"; return t; }()},
  };
  // Row counts from 1 and gives the text without trailing blanks, so each expected string ends at
  // the box's last visible character. The shadow begins below the top edge, which is why row 6 has
  // none.
  for (const auto& [row, text] : expected) EXPECT_EQ(snapshot::Row(row), text) << "row " << row;
  EXPECT_EQ(snapshot::Row(5), "");
  EXPECT_TRUE(snapshot::Row(21).starts_with(std::string(37, ' ') + "╚"));
  const SharedState& s = Shared();
  const auto& video = platform::Video();
  // CellAt counts from 0, unlike Row: (11, 44) is row 12, column 45, the digit of action 1 under
  // the bar. The next cell down belongs to action 2 in plain colours, and (12, 76) is the shadow
  // in column 77.
  EXPECT_EQ(video.CellAt(11, 44).attr, platform::MakeAttribute(s.highlightColor, s.highlightBackColor));
  EXPECT_EQ(video.CellAt(12, 44).attr, platform::MakeAttribute(s.textColor, s.backgroundColor));
  EXPECT_EQ(video.CellAt(12, 76).attr, platform::MakeAttribute(s.promptColor, 0));
  EXPECT_EQ(video.CursorRow(), 19);
  // The prompt's 31 characters fill columns 41 to 71, a blank follows, and the answer goes in
  // column 73.
  EXPECT_EQ(video.CursorCol(), 73);
  EXPECT_FALSE(video.CursorVisible());
  EXPECT_EQ(snapshot::Row(24), "");  // the help line waits for a D or P
}

// The last action stays on row 17 and the box grows upward: six actions put the top frame on row
// 6, a single one on row 11. Text on row 24 is cleared on opening, while row 23, just as close to
// the box, is kept.
TEST(ActionMenu, WideItemsWidenTheBoxAndNoticesAreBlanked) {
  testsupport::ResetMachine();
  PrintAt(24, 5, "Working ... please wait");
  PrintAt(23, 5, "Some other text");
  std::vector<std::string> items{"", std::string(40, 'x')};
  int count = 1;
  std::string key, choice;
  EXPECT_THROW(SPMENWIN(count, "T", items, key, choice), KeysExhaustedError);
  // s = 53, left = 23: the top frame on row 11 from column 22.
  EXPECT_EQ(platform::Video().RowText(11).substr(21, 1), "\xC9");
  EXPECT_EQ(snapshot::Row(24), "");
  EXPECT_EQ(snapshot::Row(23), "    Some other text");
}

// One scripted run and its outcome. A chosen action gives an empty key and its number as text;
// leaving gives F10 as key and the choice as it was passed in.
struct KeyCase {
  const char* name;
  int count;
  std::vector<std::string_view> script;
  std::string_view key;
  std::string choice;
  int beeps;
  std::string answer;  // printed behind the prompt
};

class ActionMenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ActionMenuKeys, ChoosesAnAction) {
  const KeyCase& c = GetParam();
  testsupport::ResetMachine();
  testsupport::PlayKeys(c.script);
  int count = c.count;
  // Both start with marker values: "unset" must be overwritten in each case, while "7" must
  // survive when the menu is left without a choice.
  std::string key = "unset", choice = "7";
  const int beepsBefore = platform::BeepCount();
  SPMENWIN(count, "Menu", Items(c.count), key, choice);
  EXPECT_EQ(key, std::string(c.key));
  EXPECT_EQ(choice, c.choice);
  EXPECT_EQ(platform::BeepCount() - beepsBefore, c.beeps);
  // An empty queue shows that the menu returned on the last scripted key and not on an earlier
  // one.
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
  // Index 72 is column 73, the answer's place. It shows the key rather than the number, so action
  // 10 appears as 0 and action 11 as A; on leaving, the old choice 7 stands there.
  EXPECT_EQ(platform::Video().RowText(19).substr(72, c.answer.size()), c.answer);
}

const std::string kF10(keys::F10);

// After the digits 1 to 9 come 0 for action 10 and A for action 11. A key with no action beeps
// once and the menu keeps waiting: with four actions, 5 and x give two beeps before 2 is taken.
// Esc and Page Up are both reported as F10.
INSTANTIATE_TEST_SUITE_P(
    Spmenwin, ActionMenuKeys,
    ::testing::Values(
        KeyCase{"DigitChooses", 6, {"3"}, "", "3", 0, "3"},
        KeyCase{"ZeroIsTheTenth", 10, {"0"}, "", "10", 0, "0"},
        KeyCase{"ZeroWithNineBeeps", 9, {"0", keys::Esc}, keys::F10, "7", 1, "7"},
        KeyCase{"LetterInLowerCaseIsTheEleventh", 11, {"a"}, "", "11", 0, "A"},
        KeyCase{"EnterTakesTheBar", 4, {keys::Down, keys::Down, "\r"}, "", "3", 0, "3"},
        KeyCase{"PageDownTakesTheBar", 4, {keys::End, keys::PageDown}, "", "4", 0, "4"},
        KeyCase{"UpFromTheFirstGoesToTheLast", 4, {keys::Up, "\r"}, "", "4", 0, "4"},
        KeyCase{"DownFromTheLastGoesToTheFirst", 3, {keys::End, keys::Down, "\r"}, "", "1", 0,
                "1"},
        KeyCase{"HomeGoesToTheFirst", 3, {keys::Down, keys::Home, "\r"}, "", "1", 0, "1"},
        KeyCase{"PageUpLeavesLikeEsc", 4, {keys::PageUp}, keys::F10, "7", 0, "7"},
        KeyCase{"F10Leaves", 4, {keys::F10}, keys::F10, "7", 0, "7"},
        KeyCase{"MasterMenu", 4, {"m"}, "", "M", 0, "M"},
        KeyCase{"DigitBeyondTheItemsBeeps", 4, {"5", "x", "2"}, "", "2", 2, "2"},
        KeyCase{"PWithOneDivisionBeeps", 4, {"p", "1"}, "", "1", 1, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar starts on action 1 and goes 2, 3, then back to 2. The menu then runs out of keys, which
// leaves the bar on the screen to be checked.
TEST(ActionMenu, BarFollowsTheKeys) {
  testsupport::ResetMachine();
  testsupport::PlayKeys({keys::Down, keys::Down, keys::Up});
  int count = 3;
  std::string key, choice;
  EXPECT_THROW(SPMENWIN(count, "Menu", Items(3), key, choice), KeysExhaustedError);
  const SharedState& s = Shared();
  const auto bar = platform::MakeAttribute(s.highlightColor, s.highlightBackColor);
  const auto plain = platform::MakeAttribute(s.textColor, s.backgroundColor);
  // Items on rows 15 to 17; left = 39, the items from column 44.
  EXPECT_EQ(platform::Video().CellAt(14, 44).attr, plain);
  EXPECT_EQ(platform::Video().CellAt(15, 44).attr, bar);
  EXPECT_EQ(platform::Video().CellAt(16, 44).attr, plain);
}

// D, then the calendar moved on two months from 15 January 1992 (to 1 March), then item 1.
void ChangeDateInTheMenu(const std::string& companyName, const std::string& rowTwo) {
  testsupport::ResetMachine();
  SharedState& s = Shared();
  // After the leading @ come twelve month ends of six digits each. 15 January falls under the
  // first, period 13, and 1 March under the third, period 15.
  s.thisFiscalYear = "@920131920229920331920430920531920630920731920831920930921031921130921231";
  s.accountingDate = "920115";
  s.currentPeriod = 13;
  s.companyName = companyName;
  PrintAt(2, 3, rowTwo);
  // The final "1" is needed because a date change returns to the menu, which ends only with a
  // choice or an exit key.
  testsupport::PlayKeys({"d", keys::PageDown, keys::PageDown, "\r", "1"});
  int count = 2;
  std::string key, choice;
  SPMENWIN(count, "Menu", Items(2), key, choice);
  EXPECT_EQ(choice, "1");
  EXPECT_EQ(s.accountingDate, "920301");
  EXPECT_EQ(s.currentPeriod, 15);
}

TEST(ActionMenu, DateChangesTheAccountingDateAndTheHeader) {
  // Printed from column 3, the old date starts in column 58. The new one is set flush right to end
  // in column 77, with blanks in front that wipe out the longer January text.
  ChangeDateInTheMenu("Demo Company", "Demo Company" + std::string(43, ' ') + "January 15, 1992");
  EXPECT_EQ(platform::Video().RowText(2).substr(57, 21), "       March 1, 1992 ");
  EXPECT_EQ(snapshot::Row(24), std::string(27, ' ') + "(M)aster menu.  (D)ate.");
}

// Row 2 holds frame characters here instead of a header date, so it must stay untouched although
// the helper still expects the new date and period.
TEST(ActionMenu, DateLeavesAFramedRowTwoAlone) {
  ChangeDateInTheMenu("Demo", "Demo   \xCD\xCD\xCD");
  EXPECT_EQ(snapshot::Row(2), "  Demo   ═══");
}

class ActionMenuDivision : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    // Division 01 has two records with different centres and rates, so its profit centre must be
    // asked for and its first record can be told from its second. The other divisions have one
    // centre each.
    UseDivisions({DivisionText("02", "Western", 1.5f, 7.25f, "10"),
                  DivisionText("01", "Head office", 1.0f, 5.0f, "20"),
                  DivisionText("01", "Head office (2)", 9.0f, 9.0f, "10"),
                  DivisionText("03", "North", 2.0f, 6.0f, "30")});
    SharedState& s = Shared();
    s.currentDivision = "03";
    s.currentProfitCenter = "30";
    s.divisionName = "North";
    // The name on row 22 ends in column 77, so its start column is 78 less its length.
    PrintAt(22, 78 - 5, "North");
  }

  // Each script must end with "2", since the menu goes on after the division change and that
  // choice is what makes it return.
  void Run(const std::vector<std::string_view>& script) {
    testsupport::PlayKeys(script);
    int count = 2;
    std::string key, choice;
    SPMENWIN(count, "Menu", Items(2), key, choice);
    EXPECT_EQ(choice, "2");
    EXPECT_EQ(testsupport::KeysLeft(), 0u);
  }
};

TEST_F(ActionMenuDivision, DivisionAndProfitCentreAreChosen) {
  // The fields open with the current two-character codes in them, so two backspaces empty each one
  // before the new code is typed.
  Run({"p", "\b\b01\r", "\b\b20\r", "2"});
  const SharedState& s = Shared();
  EXPECT_EQ(s.currentDivision, "01");
  EXPECT_EQ(s.currentProfitCenter, "20");
  // The first record of the division gives the name and the two rates.
  EXPECT_EQ(s.divisionName, "Head office");
  EXPECT_FLOAT_EQ(s.divisionFirstRate, 1.0f);
  EXPECT_FLOAT_EQ(s.divisionSalesTaxPercent, 5.0f);
  EXPECT_EQ(platform::Video().RowText(22).substr(66, 11), "Head office");
  EXPECT_EQ(snapshot::Row(24),
            std::string(12, ' ') + "(M)aster menu.  (D)ate.  (P)rofit center and divsion.");
}

TEST_F(ActionMenuDivision, ACodeNotInTheListIsAskedAgain) {
  // "??" is accepted by the lookup field but is no division: the question comes again.
  const int beepsBefore = platform::BeepCount();
  Run({"p", "\b\b??\r", "\b\b02\r", "2"});
  EXPECT_EQ(platform::BeepCount(), beepsBefore);
  const SharedState& s = Shared();
  EXPECT_EQ(s.currentDivision, "02");
  EXPECT_EQ(s.currentProfitCenter, "10");  // its only profit centre, taken without a question
  EXPECT_FLOAT_EQ(s.divisionSalesTaxPercent, 7.25f);
  EXPECT_EQ(platform::Video().RowText(22).substr(70, 7), "Western");
}

// The new division is stored before the profit centre is asked for, so leaving the second question
// does not undo the first answer.
TEST_F(ActionMenuDivision, F10AtTheProfitCentreKeepsTheNewDivision) {
  Run({"p", "\b\b01\r", keys::F10, "2"});
  EXPECT_EQ(Shared().currentDivision, "01");
  EXPECT_EQ(Shared().currentProfitCenter, "30");
}

TEST_F(ActionMenuDivision, F10AtTheDivisionChangesNothing) {
  // Country code C changes the spelling in the help line from center to centre.
  Shared().countryCode = "C";
  Run({"p", keys::F10, "2"});
  EXPECT_EQ(Shared().currentDivision, "03");
  EXPECT_EQ(Shared().divisionName, "North");
  EXPECT_EQ(snapshot::Row(24),
            std::string(12, ' ') + "(M)aster menu.  (D)ate.  (P)rofit centre and divsion.");
}

}  // namespace
