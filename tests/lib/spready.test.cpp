// SPREADY on the screen and on the ports: the "Ready" prompt of each printer, Esc in both
// languages, the screen report and the return to the printer afterwards, SCREEN.REP held by
// another user, the F9 set-up dialog (page lengths, the undo of "N", the port test), and a
// report through a command port.
#include "lib/print/spready.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "lib/frame/run_time_error_handler.h"
#include "lib/frame/shared_state.h"
#include "lib/print/control_strings.h"
#include "lib/print/form_printer_table.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "lib/shell/file_closing.h"
#include "platform/config/suite_config.h"
#include "platform/errors/run_time_error.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/ports/port_sink.h"
#include "platform/ports/print_channel.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_keys.h"

namespace fs = std::filesystem;
namespace k = platform::keys;

namespace {

// A key script that notes the screen as it stood at every key read.
class ScriptedKeys : public platform::KeySource {
 public:
  std::deque<std::string> keys;
  std::vector<std::string> screens;
  // Runs after the screen is noted and before the key is handed over, so a test can change the
  // surroundings while a question stands open.
  std::function<void(const std::string&)> onKey;
  std::optional<std::string> Read(bool wait) override {
    // A poll of an empty script finds no key, but a waiting read throws: a prompt the test did not
    // foresee ends it at once instead of hanging.
    if (keys.empty()) {
      if (wait) throw testsupport::KeysExhaustedError();
      return std::nullopt;
    }
    // One screen is kept for each key taken, so screens[n] is what stood there when key n, counted
    // from 0, was read.
    screens.push_back(platform::Video().ScreenText());
    std::string key = keys.front();
    keys.pop_front();
    if (onKey) onKey(key);
    return key;
  }
};

// Stands for the program's handler below SPREADY's: a transfer that reaches it (no program
// to start in the test directory) ends the test's call.
struct LeftTheProgram {
  int code;
};
class LeavingHandler : public platform::ErrorHandler {
 public:
  // Throwing unwinds out of SPREADY, which lets a test catch the departure with EXPECT_THROW and
  // read the error code.
  platform::ErrorAction Handle(int code, int) override { throw LeftTheProgram{code}; }
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Row r of a screen text (25 lines).
std::string RowOf(const std::string& screen, int r) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 1; i <= r; ++i) std::getline(in, line);
  return line;
}

// Gives each test its own directory, an empty configuration, a bottom error handler and a scripted
// keyboard. Files are found by bare name, so the directory is also made the current one.
class SpreadyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    testsupport::UseFakeClock(36000);
    dir = fs::temp_directory_path() /
          ("qspready-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, since old port files would spoil the
    // comparisons.
    fs::remove_all(dir);
    fs::create_directories(dir);
    previousDirectory = fs::current_path();
    fs::current_path(dir);
    Shared().dataDirectory = dir.string();
    platform::SetConfig({});
    platform::PushErrorHandler(&leaving);
    auto source = std::make_unique<ScriptedKeys>();
    // The keyboard takes ownership of the source; this plain pointer is kept so that tests can add
    // keys and look at screens.
    keys = source.get();
    platform::InstallKeySource(std::move(source));
  }
  void TearDown() override {
    // The channel is closed first so that no port file is open when the directory goes, and the
    // old current directory is restored before the removal. The handler is popped because it is a
    // member and dies with the fixture.
    platform::ClosePrintChannel();
    platform::PopErrorHandler();
    fs::current_path(previousDirectory);
    fs::remove_all(dir);
  }
  void SetForm(int form, int model, int port) {
    WriteFormSlot(Shared().formPrinterTable, form, {model, port});
  }
  void Keys(std::initializer_list<std::string_view> list) {
    // Each entry is one key press and may be longer than one character, as the special keys are;
    // Type makes a press of every single character.
    for (auto key : list) keys->keys.emplace_back(key);
  }
  void Type(std::string_view text) {
    for (char c : text) keys->keys.emplace_back(1, c);
  }
  void Ready(std::int16_t form = 1, std::int16_t row = 23) {
    // Mode -1 is the call made before a report; the test of the forms set-up passes -2 itself.
    std::int16_t formNumber = form;
    SPREADY(1, -1, formNumber, row);
  }

  fs::path dir, previousDirectory;
  LeavingHandler leaving;
  ScriptedKeys* keys = nullptr;
};

TEST_F(SpreadyTest, ReadyPromptNamesThePrinterCentredOnThePromptRow) {
  struct Case {
    int model;
    const char* country;
    std::string prompt;
    int column;
  } cases[] = {
      {8, "U", "Ready HP Laser 4 Printer. Press <space> to continue. ", 14},
      {2, "F", "Pret Canon Laser Printer. Appuyer <espace> pour continuer. ", 10},
      {99, "U", "Ready User Defined Printer. Press <space> to continue. ", 12},
      {5, "C", "Ready Epson compatible Printer. Press <space> to continue. ", 10},
  };
  for (const Case& c : cases) {
    Shared().countryCode = c.country;
    SetForm(1, c.model, 2);
    // Screens pile up over the cases, and the checks below expect just the one of this case.
    keys->screens.clear();
    Keys({" "});
    Ready();
    ASSERT_EQ(keys->screens.size(), 1u);
    // The expected columns are (80 - length) / 2 with halves rounded to the even number: 53
    // characters give 13.5 and column 14, 55 give 12.5 and column 12, 59 give 10.5 and column 10.
    std::string row = RowOf(keys->screens[0], 23);
    EXPECT_EQ(row.substr(c.column - 1, c.prompt.size()), c.prompt) << c.model;
    EXPECT_EQ(row.substr(0, c.column - 1), std::string(c.column - 1, ' ')) << c.model;
    // The prompt is wiped once the key is read.
    EXPECT_EQ(platform::Video().RowText(23), std::string(80, ' '));
    EXPECT_EQ(Shared().printerPort, "LPT2");
  }
  platform::ClosePrintChannel();
  // The LaserJet 4 was reset when its channel opened.
  EXPECT_EQ(ReadAll(dir / "LPT2.PRN").substr(0, 2), "\x1b" "E");
}

TEST_F(SpreadyTest, AnEmptySlotPrintsToLpt1WithoutControlStringsAndIsStoredBack) {
  // Epson strings are put in beforehand, so the empty set expected below shows that they were
  // cleared and not merely absent.
  SetControlStrings(Shared(), ModelControlStrings(5));
  Keys({" "});
  Ready();
  EXPECT_EQ(RowOf(keys->screens[0], 23), std::string(80, ' '));
  EXPECT_EQ(Shared().printerPort, "LPT1");
  EXPECT_EQ(CurrentControlStrings(Shared()), ControlStrings{});
  // A slot is the model and then the port, two bytes each with the low byte first: model 0, port
  // 1. The length is given because the text holds zero bytes.
  EXPECT_EQ(Shared().formPrinterTable.substr(0, 4), std::string("\0\0\x01\0", 4));
  ReportPrintLine("x");
  platform::ClosePrintChannel();
  EXPECT_EQ(ReadAll(dir / "LPT1.PRN"), "x\r\n");
}

TEST_F(SpreadyTest, EscAtThePromptCancelsInEitherLanguageAndLeavesForMenu) {
  for (const char* country : {"U", "F"}) {
    Shared().countryCode = country;
    SetForm(1, 5, 1);
    Keys({k::Esc});
    // After the message SPREADY tries to start the menu; that fails here and reaches
    // LeavingHandler, whose exception ends the call.
    EXPECT_THROW(Ready(1, 24), LeftTheProgram);
    std::string expected = std::string(country) == "F"
                               ? "Impression annullee. Veuillez attender ..."
                               : "Printing cancelled. Please wait ...";
    EXPECT_EQ(platform::Video().RowText(24).substr(21, expected.size()), expected);
  }
}

TEST_F(SpreadyTest, PrintToScreenWritesScreenRepAndTheNextPrintedReportGetsItsPageLengthBack) {
  SetForm(1, 15, 1);
  Ready();
  EXPECT_TRUE(keys->screens.empty());  // no prompt
  // A length no report reaches keeps page breaks out of the screen report.
  EXPECT_EQ(Shared().pageLength, 32000);
  EXPECT_EQ(Shared().reportToScreen, -1);
  ReportPrintLine("On the screen");
  SPCLOSE();
  EXPECT_EQ(ReadAll(dir / "SCREEN.REP"), "On the screen\r\n");

  SetForm(1, 5, 1);
  Keys({" "});
  Ready();
  EXPECT_EQ(Shared().reportToScreen, 0);
  EXPECT_EQ(Shared().pageLength, 66);
  EXPECT_EQ(Shared().condensedOn, "\x0f");
  std::int16_t page = 0, line = 64;
  SPTOF(page, line);
  platform::ClosePrintChannel();
  EXPECT_EQ(ReadAll(dir / "LPT1.PRN"), "\r\n\r\n");
}

TEST_F(SpreadyTest, ScreenReportOfAnotherUserIsWaitedForNotOverwritten) {
  { std::ofstream(dir / "SCREEN.REP") << "theirs"; }
  int code = 0;
  auto otherUser = platform::OpenExclusiveFileSink("SCREEN.REP", code);
  ASSERT_NE(otherUser, nullptr);
  // The other user lets go of the file while the question waits for its key, so the attempt after
  // "y" can succeed.
  keys->onKey = [&](const std::string&) { otherUser.reset(); };
  Keys({"y"});
  SetForm(1, 15, 1);
  Ready();
  ASSERT_EQ(keys->screens.size(), 1u);
  // The text starts at column 15 and has 49 characters; 17 blanks complete the 80 columns.
  EXPECT_EQ(RowOf(keys->screens[0], 25).substr(14),
            "Report to screen being used. Do you wish to wait?" + std::string(17, ' '));
  EXPECT_EQ(Shared().fileWaitSeconds, 5);
  EXPECT_EQ(platform::Video().RowText(25), std::string(80, ' '));
  EXPECT_EQ(Shared().reportToScreen, -1);
  EXPECT_EQ(ReadAll(dir / "SCREEN.REP"), "");
}

TEST_F(SpreadyTest, SetUpDialogRefusesALengthOf2AndSavesTheNextOne) {
  SetForm(1, 5, 1);
  // The script follows the order of the dialog: F9 at the prompt, printer, wide reports, page
  // length, port, test, save, and then the prompt once more.
  Keys({std::string(k::F9)});
  Type("E");                            // Epson compatible
  Keys({"\r"});                         // wide reports: Yes
  Keys({k::Tab, "2", "\r"});            // refused: asked again
  Keys({k::Tab, "7", "2", "\r"});       // 72 lines
  Keys({"\r", "\r", "\r"});             // port: No; test: No; save: Y
  Keys({" "});
  Ready();
  EXPECT_EQ(Shared().pageLength, 72);
  EXPECT_EQ(Shared().wideReportsCondensed, -1);
  // An empty script proves that the dialog asked no fewer questions than expected; one more would
  // have thrown.
  EXPECT_TRUE(keys->keys.empty());
  // The prompt came back for the chosen printer.
  EXPECT_NE(RowOf(keys->screens.back(), 23).find("Ready Epson compatible Printer."),
            std::string::npos);
}

TEST_F(SpreadyTest, NoAtTheSaveStepRestoresModelPortAndControlStrings) {
  SetForm(1, 5, 1);
  Keys({std::string(k::F9)});
  Type("G");                  // HP LaserJet II
  Keys({"\r", "\r"});         // wide reports, length
  Type("Y");                  // switch the port ...
  // The new port is really opened before the answer "N", so the undo has to bring back the port as
  // well as the model, its strings and the stored slot.
  Type("B");                  // ... to LPT2, which opens
  Keys({"\r"});               // no test
  Type("N");                  // do not save
  Keys({" "});
  Ready();
  EXPECT_EQ(Shared().printerModel, 5);
  EXPECT_EQ(Shared().printerPort, "LPT1");
  EXPECT_EQ(CurrentControlStrings(Shared()), ModelControlStrings(5));
  EXPECT_EQ(ReadFormSlot(Shared().formPrinterTable, 1).model, 5);
  EXPECT_EQ(ReadFormSlot(Shared().formPrinterTable, 1).port, 1);
  EXPECT_TRUE(keys->keys.empty());
}

TEST_F(SpreadyTest, APortThatIsNotConfiguredIsRefusedInThePortChoice) {
  platform::SuiteConfig config;
  // Once the table has an entry, ports it leaves out are unavailable; with an empty table LPT1 and
  // LPT2 print to files of their own.
  config.ports["LPT1"] = (dir / "office.prn").string();
  platform::SetConfig(config);
  SetForm(1, 5, 1);
  Keys({std::string(k::F9)});
  Type("E");
  Keys({"\r", "\r"});
  Type("Y");
  Type("C");                   // LPT3: not in the port table
  Keys({" "});                 // Port unavailable. ... Space
  Keys({k::Esc});              // the choice again: keep LPT1
  Keys({"\r", "\r", " "});     // no test, save, ready
  Ready();
  bool shown = false;
  // The message is gone again by the end of the script, so all noted screens are searched.
  for (const auto& screen : keys->screens)
    shown = shown || RowOf(screen, 25).find("Port unavailable.  Press <space> to continue, "
                                            "<Esc> to cancel. ") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(Shared().printerPort, "LPT1");
  EXPECT_TRUE(keys->keys.empty());
}

// A report to a port that the table leaves out, or gives no command, ended with "Error code
// 64" instead of the README's "Port unavailable.".
TEST_F(SpreadyTest, AReportToAPortWithoutTargetSaysPortUnavailable) {
  for (const char* lpt1 : {"", "|", "|   "}) {
    SCOPED_TRACE(lpt1);
    platform::SuiteConfig config;
    // Keeps the table from being empty in the first case, where LPT1 would otherwise print to
    // LPT1.PRN and raise no message.
    config.ports["LPT2"] = (dir / "office.prn").string();
    // The empty string stands for a port missing from the table, not for one with an empty target.
    if (*lpt1) config.ports["LPT1"] = lpt1;
    platform::SetConfig(config);
    SetForm(1, 5, 1);
    keys->screens.clear();
    Keys({" ", k::Esc});  // ready; then Esc at the question
    EXPECT_THROW(Ready(), LeftTheProgram);
    ASSERT_FALSE(keys->screens.empty());
    EXPECT_NE(RowOf(keys->screens.back(), 25)
                  .find("Port unavailable.  Press <space> to continue, <Esc> to cancel. "),
              std::string::npos)
        << RowOf(keys->screens.back(), 25);
  }
}

TEST_F(SpreadyTest, AReportToACommandPortReachesItsInputByteForByte) {
  platform::SuiteConfig config;
  config.ports["LPT1"] = "|cat > job.bin";
  platform::SetConfig(config);
  SetForm(1, 8, 1);
  Keys({" "});
  Ready();
  std::string report;
  // All 256 byte values, among them zero, CR, LF and the control codes, any of which a text-mode
  // path could change or drop.
  for (int c = 0; c < 256; ++c) report += static_cast<char>(c);
  SPSPOOL(1, 0, -1);
  ReportPrint(report);
  SPSPOOL(1, 0, 0);
  SPCLOSE();
  // The LaserJet's reset comes once before and once after the report, with nothing altered
  // between.
  EXPECT_EQ(ReadAll(dir / "job.bin"), "\x1b" "E" + report + "\x1b" "E");
}

TEST_F(SpreadyTest, ACommandThatFailsIsADeviceFaultAndYesPrintsTheReportAgain) {
  platform::SuiteConfig config;
  // The first run leaves a marker and fails without reading its input; the second finds the marker
  // and stores what it is sent.
  config.ports["LPT1"] = "|if [ -f failed-once ]; then cat > job.txt; else touch failed-once; exit 1; fi";
  platform::SetConfig(config);
  SetForm(1, 5, 1);
  Keys({" "});
  Ready();
  ReportPrintLine("Aged payables");
  // Put on only now, above LeavingHandler, so that the failure at closing leads to the question on
  // row 25 instead of ending the test.
  platform::ScopedErrorHandler program(&ProgramErrorHandler());
  Keys({"Y"});
  SPCLOSE();
  std::string question = RowOf(keys->screens.back(), 25);
  EXPECT_NE(question.find("Device fault"), std::string::npos) << question;
  EXPECT_NE(question.find("Do you wish to wait?"), std::string::npos) << question;
  // The whole report arrives on the second run although it was printed only once, before the
  // close.
  EXPECT_EQ(ReadAll(dir / "job.txt"), "Aged payables\r\n");
}

TEST_F(SpreadyTest, TheUserDefinedPrinterKeepsItsOwnControlStrings) {
  platform::SuiteConfig config;
  config.userPrinter["condensedOn"] = "\x1b\x0f";
  config.userPrinter["condensedOff"] = "\x12";
  platform::SetConfig(config);
  SetForm(8, 5, 1);
  SetForm(1, 99, 1);
  Keys({" ", " "});
  Ready(8);
  EXPECT_EQ(Shared().condensedOn, "\x0f");  // the Epson's, for the checks
  Ready(1);
  EXPECT_EQ(Shared().printerModel, 99);
  EXPECT_EQ(Shared().condensedOn, "\x1b\x0f");
  EXPECT_EQ(Shared().condensedOff, "\x12");
  // A string the configuration does not give is empty, not left over from the Epson chosen just
  // before.
  EXPECT_EQ(Shared().expandedOn, "");
  EXPECT_EQ(ReadFormSlot(Shared().formPrinterTable, 1).model, 99);
}

TEST_F(SpreadyTest, TheTestPageShowsTheSettingsAndEveryPrintMode) {
  Shared().accountingDate = "911227";
  Shared().pageLength = 66;
  SetForm(1, 5, 1);
  Keys({std::string(k::F9)});
  Type("E");
  Keys({"\r", "\r", "\r"});  // condensed, 66 lines, same port
  Type("Y");                  // the test page
  Keys({"\r", " "});          // save, ready
  Ready();
  platform::ClosePrintChannel();
  std::string page = ReadAll(dir / "LPT1.PRN");
  // Codes and text are separate literals where the text begins with a hex digit, such as the C of
  // Condensed, which would otherwise be read as part of the escape. The rule has 46 dashes because
  // the 23-letter title above it is printed at double width.
  std::string expected =
      "\x0f" "12.27.91\r\n\r\n\x0eReport Printer Settings\x14\r\n" + std::string(46, '-') +
      "\r\n\x12\r\n\r\n     Printer: Epson compatible Printer\r\nPrinter Port: LPT1\r\n"
      "Wide Reports: Condensed\r\n Page Length: 66 Lines\r\n\r\n\r\n"
      "Normal.\r\n\r\n\x0f" "Condensed.\x12\r\n\r\n\x0e" "Expanded.\x14\r\n\r\n"
      "\x0f\x0e" "Condensed-Expanded.\x14\x12\r\n\r\n\x1bGDouble Strike.\x1bH\r\n\r\n"
      "\x1bM12 Characters Per Inch.\x1bP\r\n\r\nNormal again.\r\n";
  // Must stop the test here, since substr throws when its start lies past the end.
  ASSERT_GE(page.size(), expected.size());
  EXPECT_EQ(page.substr(0, expected.size()), expected);
  std::string rest = page.substr(expected.size());
  std::string fill;
  // The text above takes 25 lines, so 41 line ends bring the page to 66.
  for (int line = 26; line <= 66; ++line) fill += "\r\n";
  EXPECT_EQ(rest, fill);  // the page filled to its length
  EXPECT_TRUE(keys->keys.empty());
}

// The answer column of the test question showed "No" even after a test page was printed.
TEST_F(SpreadyTest, TheTestQuestionShowsNoOnlyWhenNoTestWasPrinted) {
  SetForm(1, 5, 1);
  for (const char* answer : {"Y", "\r"}) {
    keys->screens.clear();
    Keys({std::string(k::F9)});
    Type("E");
    Keys({"\r", "\r", "\r", answer, "\r", " "});  // the test answered, save, ready
    Ready();
    // Eight keys, eight screens: the seventh, index 6, was noted when the save question read its
    // key, after the test had been answered.
    ASSERT_EQ(keys->screens.size(), 8u);
    // The screen as the save question reads its key.
    std::string shown = RowOf(keys->screens[6], 20).substr(64, 3);
    EXPECT_EQ(shown, std::string(answer) == "Y" ? "Y  " : "No ") << answer;
  }
  EXPECT_TRUE(keys->keys.empty());
}

// The set-up window of a monochrome display was drawn in bright white instead of white.
TEST_F(SpreadyTest, TheSetUpWindowIsWhiteOnBlackOnMonochromeAndRedOnBlackOtherwise) {
  SetForm(1, 5, 1);
  for (int displayType : {0, 3}) {
    Shared().displayType = static_cast<std::int16_t>(displayType);
    int reads = 0;
    std::uint8_t corner = 0;
    // Set anew for each display type because it refers to the counter and colour of this pass. The
    // first key is read before the window exists; by the third it is drawn.
    keys->onKey = [&](const std::string&) {
      if (++reads == 3) corner = platform::Video().CellAt(13, 4).attr;  // row 14, column 5
    };
    Keys({std::string(k::F9)});
    Type("E");
    Keys({"\r", "\r", "\r", "\r", "\r", " "});
    Ready();
    EXPECT_EQ(corner, platform::MakeAttribute(displayType == 0 ? 7 : 4, 0)) << displayType;
  }
  EXPECT_TRUE(keys->keys.empty());
}

TEST_F(SpreadyTest, TheFormsSetUpStoresAPrinterPerFormAndEndsOnTheReportPrinter) {
  SetForm(1, 8, 2);
  Type("H");   // Vendor Checks
  Type("I");   // IBM Pro Printer
  Type("E");   // COM1:
  Type("L");   // Pricing Labels: set up elsewhere
  Keys({" "});
  // Form 1 is the report printer, to which the call must return after the other forms are set.
  std::int16_t formNumber = 1;
  SPREADY(1, -2, formNumber, 23);
  EXPECT_EQ(ReadFormSlot(Shared().formPrinterTable, 8).model, 9);
  EXPECT_EQ(ReadFormSlot(Shared().formPrinterTable, 8).port, 5);
  // At four bytes a slot the table has room for 16 forms, and storing one must not change its
  // length.
  EXPECT_EQ(Shared().formPrinterTable.size(), 64u);
  // Model 8 on LPT2 is form 1's own setting, although the last printer chosen was model 9 on COM1.
  EXPECT_EQ(Shared().printerModel, 8);
  EXPECT_EQ(Shared().printerPort, "LPT2");
  EXPECT_EQ(CurrentControlStrings(Shared()), ModelControlStrings(8));
  bool told = false;
  for (const auto& screen : keys->screens)
    told = told || RowOf(screen, 25).find("Set up in Inventory Utilities.") != std::string::npos;
  EXPECT_TRUE(told);
  EXPECT_TRUE(keys->keys.empty());
}

}  // namespace
