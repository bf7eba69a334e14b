// The memo editor on vendor memo files in a data directory: what it creates, what it saves
// byte for byte, which context keys it acts on, and where its files go.
#include "lib/memo/memo_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/frame/shared_state.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/video/video_memory.h"
#include "tests/support/test_files.h"
#include "tests/support/test_keys.h"

namespace {

namespace fs = std::filesystem;
namespace keys = platform::keys;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class MemoEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetMachine();
    Shared().dataDirectory = dir_.path();
    Shared().contextKey = "@APV001  ";
  }
  fs::path Memo(const std::string& name) const { return fs::path(dir_.path()) / name; }
  void Edit(const std::vector<std::string_view>& script) {
    for (std::string_view key : script) {
      if (!key.empty() && (key[0] == '\0' || key.size() == 1)) testsupport::AddKey(key);
      else testsupport::TypeKeys(key);
    }
    EditContextMemo();
    EXPECT_EQ(testsupport::KeysLeft(), 0u);
  }
  testsupport::TempDirectory dir_;
  testsupport::RecordingHandler handler_;
};

// The screen comes back whole, the save question's row 25 with its colours, and the field's
// cursor as it was.
TEST_F(MemoEditor, MissingMemoBecomesOneBlankLine) {
  platform::Video().SetColor(14, 1);
  platform::Video().Locate(25, 1);
  platform::Video().Print(std::string(80, '-'));
  platform::Video().Locate(10, 12);
  platform::Video().ShowCursor(true);
  auto before = platform::Video().Cells();
  Edit({keys::Esc, "n"});
  EXPECT_EQ(ReadBytes(Memo("APV001.MEO")), std::string(72, ' '));
  EXPECT_TRUE(platform::Video().Cells() == before);
  EXPECT_EQ(platform::Video().CursorRow(), 10);
  EXPECT_EQ(platform::Video().CursorCol(), 12);
  EXPECT_TRUE(platform::Video().CursorVisible());
}

TEST_F(MemoEditor, WindowShowsTheMemoUnderItsTitle) {
  WriteBytes(Memo("APV001.MEO"), "Call before delivery\r\n");
  std::string screen;
  struct Peek : platform::KeySource {
    std::string* screen;
    int n = 0;
    std::optional<std::string> Read(bool) override {
      if (n++ == 0) {
        *screen = platform::Video().ScreenText();
        return std::string(keys::Esc);
      }
      return std::string("n");
    }
  };
  auto peek = std::make_unique<Peek>();
  peek->screen = &screen;
  platform::InstallKeySource(std::move(peek));
  EditContextMemo();
  EXPECT_NE(screen.find(" Editing Vendor Memo V001 "), std::string::npos);
  EXPECT_NE(screen.find("Call before delivery"), std::string::npos);
  // The status line under the text, row 23: the numbers fill the gaps of the fixed text.
  EXPECT_EQ(screen.substr(22 * 81 + 3, 39), "  Line   1 of   1 (Maximim 50 lines).  ");
}

TEST_F(MemoEditor, EditAndSaveGivesTheExactBytes) {
  WriteBytes(Memo("APV001.MEO"), "FIRST LINE   \r\nSECOND\r\n");
  Edit({"X", keys::Down, keys::End, "!", "\r", "\r", "NEW", keys::Up, keys::F2, keys::Esc, "y"});
  // X over the F; "!" behind SECOND; two new lines, the empty one deleted with F2; the empty
  // line between texts would not be written anyway.
  EXPECT_EQ(ReadBytes(Memo("APV001.MEO")), "XIRST LINE\r\nSECOND!\r\nNEW\r\n");
}

TEST_F(MemoEditor, LinesBeyondTheEditorsReachSurviveASave) {
  std::string bytes = std::string(72, 'W') + "BEYOND COLUMN 72\r\n";
  for (int i = 2; i <= 55; ++i) bytes += "LINE " + std::to_string(i) + "\r\n";
  WriteBytes(Memo("APV001.MEO"), bytes);
  Edit({keys::Insert, "+", keys::Esc, "y"});  // a full line takes nothing in insert mode
  EXPECT_EQ(ReadBytes(Memo("APV001.MEO")), bytes);
  Edit({"+", keys::Esc, "y"});
  EXPECT_EQ(ReadBytes(Memo("APV001.MEO")), "+" + bytes.substr(1));
}

TEST_F(MemoEditor, CodeWithSlashStaysInTheDataDirectory) {
  Shared().contextKey = "@AP../A/B";
  Edit({"NOTE", keys::Esc, "y"});
  EXPECT_EQ(ReadBytes(Memo("AP%2E%2E%2FA%2FB.MEO")), "NOTE\r\n");
  int entries = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(fs::exists(fs::path(dir_.path()).parent_path() / "A"));
}

TEST_F(MemoEditor, ActsOnlyOnVendorAndCustomerContextKeys) {
  for (std::string key : {"", "@", "@AP", "@AP      ", "@SEARCH", "@F12BACK", "@GL100000", "APV001"}) {
    Shared().contextKey = key;
    EditContextMemo();  // no key is read
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 0) << key;
  }
  Shared().contextKey = "@ARC001";
  Edit({keys::Esc, "n"});
  EXPECT_TRUE(fs::exists(Memo("ARC001.MEO")));
}

TEST_F(MemoEditor, MemoKeyRunsTheInstalledEditor) {
  SetMemoEditor(&EditContextMemo);
  testsupport::AddKey(keys::Esc);
  testsupport::AddKey("n");
  EditMemo();
  SetMemoEditor(nullptr);
  EXPECT_TRUE(fs::exists(Memo("APV001.MEO")));
}

}  // namespace
