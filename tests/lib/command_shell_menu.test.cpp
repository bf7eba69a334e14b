// SPSHELL, the command-shell menu, over a current directory with QUOSHEL2.BAT (content),
// QUOSHEL3.BAT (empty) and QUOSHEL5.BAT; and SPCLOSE in its two modes.
#include "lib/shell/command_shell_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "lib/frame/shared_state.h"
#include "lib/shell/file_closing.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/keyboard.h"
#include "platform/program_file/program_file.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_files.h"
#include "tests/support/test_keys.h"

namespace {

namespace fs = std::filesystem;

// The batch names are relative, so the tests move the whole process into the temporary directory.
// In each test that uses it, it is declared after the TempDirectory and so destroyed before it,
// which puts the old directory back while the temporary one still exists.
class InDirectory {
 public:
  explicit InDirectory(const std::string& path) : old_(fs::current_path()) { fs::current_path(path); }
  ~InDirectory() { fs::current_path(old_); }

 private:
  fs::path old_;
};

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// The screen as the user saw it when the last key was pressed.
struct LastScreen : platform::KeySource {
  std::vector<std::string> keys;
  std::size_t next = 0;
  std::string screen;
  std::optional<std::string> Read(bool wait) override {
    // A poll that does not wait gets no key and uses none up, so the script advances on blocking
    // reads alone.
    if (!wait) return std::nullopt;
    if (next == keys.size()) platform::KeysExhausted();
    // The copy is taken before the last key is handed over, while the menu is still on show. With
    // one scripted key, next + 1 is 1 on the first blocking read, so that read takes it.
    if (next + 1 == keys.size()) screen = platform::Video().ScreenText();
    return keys[next++];
  }
};

LastScreen* Keys(std::vector<std::string> keys) {
  auto source = std::make_unique<LastScreen>();
  source->keys = std::move(keys);
  // The raw pointer is taken before the move hands ownership over. It is good for as long as the
  // installed source lives, so a test reads it before anything replaces that source.
  LastScreen* last = source.get();
  platform::InstallKeySource(std::move(source));
  return last;
}

TEST(CommandShellMenu, ListsTheBatchFilesAndRunsTheOneChosen) {
  testsupport::ResetMachine();
  testsupport::TempDirectory dir;
  InDirectory here(dir.path());
  // Each batch that has content writes its own marker file when run, so ran2.txt and ran5.txt tell
  // which one was executed.
  WriteFile("QUOSHEL2.BAT", "echo two > ran2.txt\n");
  WriteFile("QUOSHEL3.BAT", "");
  WriteFile("QUOSHEL5.BAT", "echo five > ran5.txt\n");
  platform::Video().Locate(2, 1);
  platform::Video().Print("Vendor code: V001");
  platform::Video().Locate(2, 14);
  platform::Video().ShowCursor(true);
  std::string before = platform::Video().ScreenText();

  // Entries are numbered by what is offered, not by the digit in the name. The prompt is 1,
  // QUOSHEL2 is 2, the empty QUOSHEL3 is passed over, and so QUOSHEL5 is 3.
  LastScreen* last = Keys({"3"});  // the third entry: QUOSHEL5
  SPSHELL();

  EXPECT_NE(last->screen.find("You have pressed the F6 key. This function takes you to DOS."),
            std::string::npos);
  EXPECT_NE(last->screen.find("DOS Shell Operations"), std::string::npos);
  EXPECT_NE(last->screen.find("1. Go to DOS prompt"), std::string::npos);
  EXPECT_NE(last->screen.find("2. Execute QUOSHEL2"), std::string::npos);
  EXPECT_NE(last->screen.find("3. Execute QUOSHEL5"), std::string::npos);
  EXPECT_NE(last->screen.find("4. Cancel this operation"), std::string::npos);
  EXPECT_EQ(last->screen.find("QUOSHEL3"), std::string::npos);

  EXPECT_TRUE(fs::exists("ran5.txt"));
  EXPECT_FALSE(fs::exists("ran2.txt"));
  EXPECT_FALSE(fs::exists("QUOSHEL3.BAT"));  // the empty one is deleted
  EXPECT_TRUE(fs::exists("QUOSHEL2.BAT"));
  // Text, cursor position and cursor visibility are compared apart, because the menu must hand
  // back each of them to the screen it interrupted.
  EXPECT_EQ(platform::Video().ScreenText(), before);
  EXPECT_EQ(platform::Video().CursorRow(), 2);
  EXPECT_EQ(platform::Video().CursorCol(), 14);
  EXPECT_TRUE(platform::Video().CursorVisible());
}

TEST(CommandShellMenu, DosPromptClearsTheScreenAndGivesItBackAfterTheShell) {
  testsupport::ResetMachine();
  testsupport::TempDirectory dir;
  InDirectory here(dir.path());
  platform::Video().Locate(2, 1);
  platform::Video().Print("Vendor code: V001");
  platform::Video().Locate(2, 14);
  std::string before = platform::Video().ScreenText();
  Keys({"1"});  // Go to DOS prompt: the headless shell returns at once
  SPSHELL();
  EXPECT_EQ(platform::Video().ScreenText(), before);
  EXPECT_EQ(platform::Video().CursorRow(), 2);
  EXPECT_EQ(platform::Video().CursorCol(), 14);
  EXPECT_TRUE(platform::Video().CursorVisible());
}

TEST(CommandShellMenu, ProbesCreateNothingAndLeaveFileOneAlone) {
  testsupport::ResetMachine();
  testsupport::TempDirectory dir;
  InDirectory here(dir.path());
  // This open creates TEXTAP95.NEW, which is the single directory entry counted below. A probe
  // that left a file behind, or closed file 1, would show.
  platform::OpenRecordFile(1, "TEXTAP95.NEW", 36);  // the text search holds file 1
  // With no batch file to offer, cancelling moves up to directly after the prompt and is 2.
  LastScreen* last = Keys({"2"});
  SPSHELL();
  EXPECT_NE(last->screen.find("2. Cancel this operation"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
  EXPECT_TRUE(platform::IsFileOpen(1));
  platform::CloseFile(1);
}

// A pipe named QUOSHEL4.BAT used to hold the probe's open until someone wrote to it, and a
// directory named QUOSHEL6.BAT was offered as a batch file.
TEST(CommandShellMenu, ProbeSkipsNamesThatAreNotPlainFiles) {
  testsupport::ResetMachine();
  testsupport::TempDirectory dir;
  InDirectory here(dir.path());
  ASSERT_EQ(mkfifo("QUOSHEL4.BAT", 0600), 0);
  fs::create_directory("QUOSHEL6.BAT");
  WriteFile("QUOSHEL7.BAT", "true\n");
  // The probe is called directly, without a menu or keys. It returns the digits out of the names,
  // so QUOSHEL7.BAT gives 7.
  EXPECT_EQ(ShellBatchDigits(), std::vector<int>{7});
  EXPECT_TRUE(fs::is_fifo("QUOSHEL4.BAT"));  // neither listed nor deleted
  EXPECT_TRUE(fs::is_directory("QUOSHEL6.BAT"));
}

TEST(FileClosing, ModeNKeepsTheProgramFileOpen) {
  testsupport::TempDirectory dir;
  WriteFile(dir.File("QTST.EXE"), "MZ program");
  // The empty string stands for the other mode. Both passes expect the record files closed, and
  // just "N" leaves the program file open, so the second pass opens number 98 again over the one
  // the first pass kept.
  for (std::string mode : {"N", ""}) {
    Shared().closeMode = mode;
    platform::OpenRecordFile(1, dir.File("A.RND"), 10);
    platform::OpenRecordFile(49, dir.File("B.RND"), 10);
    ASSERT_EQ(platform::OpenProgramFileAt(dir.path(), 98, "QTST.EXE"), 0);
    SPCLOSE();
    EXPECT_FALSE(platform::IsFileOpen(1)) << mode;
    EXPECT_FALSE(platform::IsFileOpen(49)) << mode;
    EXPECT_EQ(platform::ProgramFileIsOpen(98), mode == "N") << mode;
  }
  // The program file table outlives the test, so nothing is left open in it for the next one, even
  // if an expectation above failed.
  platform::CloseAllProgramFiles();
}

}  // namespace
