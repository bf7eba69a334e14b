// The entry and exit sequences of the module's programs, with the transfer replaced by
// throwing links: a program started afresh, refused users, partner-only programs, the
// message block from the program's own file, and the exit.
#include "lib/frame/program_frame.h"

#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/program_links.h"
#include "lib/frame/run_time_error_handler.h"
#include "lib/frame/shared_state.h"
#include "platform/files/posting_intent.h"
#include "platform/files/record_files.h"
#include "platform/program_file/program_file.h"
#include "platform/video/video_memory.h"
#include "tests/support/kill_points.h"
#include "tests/support/test_files.h"
#include "tests/support/test_keys.h"

using platform::Video;

namespace {

// The exits are replaced by exceptions because a program does not go on after it has handed over:
// throwing leaves the ProgramFrame constructor or Exit at that point, and the type tells the test
// which exit was taken.
struct RootStarted {};
struct Transferred {
  std::string target;
};
struct ProgramEnded {
  int exitCode;
};

// The links read transferred_ and sender_ through the fixture when they are called, not when they
// are installed. A test can therefore change either one at any time before it builds its frame.
class ProgramFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    // The handler is a global object that keeps a program name and the start of a wait, so it is
    // replaced by a fresh one for each test.
    ProgramErrorHandler() = RunTimeErrorHandler{};
    Links().receiveTransfer = [this] { return transferred_; };
    Links().realSender = [this] { return sender_; };
    Links().startRoot = [] { throw RootStarted{}; };
    Links().transfer = [](const std::string& name) { throw Transferred{name}; };
    Links().end = [](int exitCode) { throw ProgramEnded{exitCode}; };
  }
  void TearDown() override {
    // The links hold a pointer to this fixture and must not outlive it. The program files are
    // closed here because some tests end with the program's own file still open on purpose.
    ResetProgramLinks();
    platform::CloseAllProgramFiles();
  }

  // The defaults describe the usual start, a transfer from the menu.
  bool transferred_ = true;
  std::string sender_ = "MENU";
};

// No access check and no partner list, so that a test about messages or exits does not depend on
// the password level or the sender.
FrameChoices Unchecked() { return FrameChoices{AccessCheck::None, {}}; }

}  // namespace

TEST_F(ProgramFrameTest, StartedWithoutATransferBlockStartsTheRootProgram) {
  transferred_ = false;
  EXPECT_THROW(ProgramFrame("QVND", {}), RootStarted);
  EXPECT_THROW(ProgramFrame("QJOB", {}, {AccessCheck::None, {"QPST", "QJBM"}}), RootStarted);
}

TEST_F(ProgramFrameTest, RefusedUserSeesTheMessageThenTheRootProgramStarts) {
  Shared().passwordLevel = "5";
  // The refusal waits for one key. That it has been used up afterwards proves that the message was
  // shown and waited.
  testsupport::UseKeys({" "});
  EXPECT_THROW(ProgramFrame("QPAY", {"MESS"}), RootStarted);
  EXPECT_EQ(testsupport::KeysLeft(), 0u);
  // The frame asked for the MESS block, yet the program file is not open: a refused user is turned
  // away before anything is loaded.
  EXPECT_FALSE(platform::ProgramFileIsOpen(kOwnProgramFile));
}

TEST_F(ProgramFrameTest, AllowedUserRuns) {
  Shared().passwordLevel = "5";
  ProgramFrame frame("QAGE", {});
  EXPECT_EQ(frame.Code(), "QAGE");
  EXPECT_EQ(Video().RowText(12), std::string(80, ' '));
}

TEST_F(ProgramFrameTest, CashDisbursementPreparationAdmitsLevelFiveAndAbove) {
  struct Case { const char* level; bool admitted; } cases[] = {
      {"4", false}, {"", false}, {"1", false}, {"5", true}, {"9", true},
  };
  for (const Case& c : cases) {
    Shared().passwordLevel = c.level;
    // Admission shows itself by the constructor returning, refusal by RootStarted, so the flag
    // changes only in the handler. An empty level counts as refused.
    bool admitted = true;
    try {
      ProgramFrame frame("QPRE", {}, {AccessCheck::LevelFiveOrAbove, {}});
    } catch (const RootStarted&) {
      admitted = false;
    }
    EXPECT_EQ(admitted, c.admitted) << "'" << c.level << "'";
    EXPECT_EQ(testsupport::KeysLeft(), 0u);  // no message waits for a key
  }
}

TEST_F(ProgramFrameTest, PartnerProgramsRunOnlyFromTheirPartners) {
  struct Case { const char* code; std::vector<std::string> partners; const char* sender; bool runs; } cases[] = {
      {"QJOB", {"QPST", "QJBM"}, "QPST", true}, {"QJOB", {"QPST", "QJBM"}, "QJBM", true},
      {"QJOB", {"QPST", "QJBM"}, "MENU", false}, {"QJOB", {"QPST", "QJBM"}, "", false},
      {"QMAN", {"QPAY"}, "QPAY", true},           {"QMAN", {"QPAY"}, "QPST", false},
  };
  for (const Case& c : cases) {
    sender_ = c.sender;
    // Level 1 would fail the level-five check, so a program that runs here shows that the partner
    // list alone decided. An empty sender matches no partner.
    Shared().passwordLevel = "1";  // they make no access check
    bool runs = true;
    try {
      ProgramFrame frame(c.code, {}, {AccessCheck::None, c.partners});
    } catch (const RootStarted&) {
      runs = false;
    }
    EXPECT_EQ(runs, c.runs) << c.code << " from '" << c.sender << "'";
  }
}

TEST_F(ProgramFrameTest, LoadsTheMessageBlockFromTheProgramsOwnFile) {
  ProgramFrame frame("QTST", {"MESS", "DTRN"}, Unchecked());
  EXPECT_TRUE(platform::ProgramFileIsOpen(kOwnProgramFile));
  EXPECT_EQ(frame.Message(1), "Vendor not on file.");
  // The blanks around a message belong to it and are kept. Numbers without a text, 0 among them,
  // give an empty string and no error.
  EXPECT_EQ(frame.Message(2), "  Starting  ");
  EXPECT_EQ(frame.Message(4), "");
  EXPECT_EQ(frame.Message(0), "");
  EXPECT_EQ(frame.Block().Section("DTRN").headerNumbers, (std::vector<int>{3, 5, 15}));
}

TEST_F(ProgramFrameTest, AMissingProgramFileEndsTheProgram) {
  // The suffix becomes part of the file name, so opening fails with error 53. The handler does not
  // count this as something to wait for and goes straight to the end link.
  Shared().programSuffix = "Z";  // QTSTZ.EXE does not exist
  try {
    ProgramFrame frame("QTST", {"MESS"}, Unchecked());
    FAIL() << "the program ran";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, kUnexpectedErrorExitCode);
  }
  // The two blanks before "line" enclose the program name, which is empty in the fresh handler.
  EXPECT_NE(Video().ScreenText().find("Error code   53 occured in program  line"), std::string::npos);
}

TEST_F(ProgramFrameTest, ExitShowsTheLeaveMessageSetsTheCallerAndTransfers) {
  Shared().programSuffix = "";
  Shared().statusColor = 14;
  Shared().callerProgram = "MENU";
  ProgramFrame frame("QTST", {"MESS"}, Unchecked());
  // The cursor is parked elsewhere, so that text found on row 24 must have been placed there by
  // Exit.
  Video().Locate(10, 10);
  try {
    frame.Exit("MENU", "Returning to accounts payable menu. Please wait ...");
  } catch (const Transferred& t) {
    EXPECT_EQ(t.target, "MENU");
  }
  std::string text = "Returning to accounts payable menu. Please wait ...";  // 51: 14 blanks
  // 80 - 51 leaves 29 blanks; the odd one goes to the right, hence 14 and 15.
  EXPECT_EQ(Video().RowText(24), std::string(14, ' ') + text + std::string(15, ' '));
  // CellAt counts from 0, so this is the first letter of the message on row 24. The low four bits
  // of the attribute are the foreground colour.
  EXPECT_EQ(Video().CellAt(23, 14).attr & 0x0F, 14);
  EXPECT_EQ(Video().CursorRow(), 24);  // no line end
  EXPECT_EQ(Shared().callerProgram, "QTST");
  EXPECT_FALSE(platform::ProgramFileIsOpen(kOwnProgramFile));
}

TEST_F(ProgramFrameTest, ExitAddsTheSuffixToTargetAndCaller) {
  Shared().programSuffix = "";
  ProgramFrame frame("QTST", {"MESS"}, Unchecked());
  // Set after the frame has been built, so the program's file is still opened without a suffix and
  // just the two names at the exit receive it.
  Shared().programSuffix = "2";
  try {
    frame.Exit("REPO", "");
  } catch (const Transferred& t) {
    EXPECT_EQ(t.target, "REPO2");
  }
  EXPECT_EQ(Shared().callerProgram, "QTST2");
  EXPECT_EQ(Video().RowText(24), std::string(80, ' '));
}

TEST_F(ProgramFrameTest, ExitChoices) {
  ProgramFrame frame("QTST", {"MESS"}, Unchecked());
  Shared().callerProgram = "MENU";
  // Exit can be called twice on one frame here because the transfer link throws and does not
  // replace the program. This first call keeps the file open, which lets the second one show that
  // closing is the default.
  EXPECT_THROW(frame.Exit("QMAN", "", {.keepCallerProgram = true, .callerProgram = "", .closeFiles = false}), Transferred);
  EXPECT_EQ(Shared().callerProgram, "MENU");
  EXPECT_TRUE(platform::ProgramFileIsOpen(kOwnProgramFile));

  EXPECT_THROW(frame.Exit("QPST", "", {.callerProgram = "QJBM"}), Transferred);
  EXPECT_EQ(Shared().callerProgram, "QJBM");
  EXPECT_FALSE(platform::ProgramFileIsOpen(kOwnProgramFile));
}

TEST_F(ProgramFrameTest, CloseModeNKeepsTheProgramsOwnFileOpen) {
  // Overrides the closing that Exit would otherwise do, as the frame is left with default exit
  // choices.
  Shared().closeMode = "N";
  ProgramFrame frame("QTST", {"MESS"}, Unchecked());
  EXPECT_THROW(frame.Exit("MENU", ""), Transferred);
  EXPECT_TRUE(platform::ProgramFileIsOpen(kOwnProgramFile));
}

TEST_F(ProgramFrameTest, APostingLeftPendingIsCompletedAtTheStartAndSaidOnRow24) {
  testsupport::TempDirectory dir;
  Shared().dataDrive = "";
  // Set before the child starts, because the child and the later frame both build their file names
  // from it and must meet in the same directory.
  Shared().dataDirectory = dir.path();
  // A posting stopped right after its intent record was written.
  testsupport::ChildProcess stopped([&] {
    platform::OpenRecordFile(5, BuildDataFileName("APBKET"), 4);
    platform::PostingIntent posting(PostingIntentName());
    platform::PutRecord(5, 1, "0001");
    // Put in place after the file is open and the record has been handed over, so that the one
    // write let through is the first one of Commit.
    testsupport::FaultyWrites stopAfterTheRecord(1, testsupport::WriteFault::kStop);
    platform::InstallFileSystem(&stopAfterTheRecord);
    posting.Commit();
    return 0;
  });
  // The child must have ended before the frame looks for a pending posting.
  stopped.Wait();
  ProgramFrame frame("QAGE", {});
  std::string notice = CenterText("An interrupted posting has been completed.");
  notice.resize(80, ' ');
  EXPECT_EQ(Video().RowText(24), notice);
  platform::OpenRecordFile(5, BuildDataFileName("APBKET"), 4);
  std::string bytes;
  platform::GetRecord(5, 1, bytes);
  // The child stopped before it reached the data file, so these bytes can only come from the
  // intent record, replayed while the frame was built.
  EXPECT_EQ(bytes, "0001");
  platform::CloseFile(5);
}
