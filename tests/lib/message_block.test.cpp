// Finding and loading the message block: from DOS-image fixtures built here, and from a real
// program file with the block embedded by the build, stripped and not.
#include "lib/frame/message_block.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "lib/frame/common_functions.h"
#include "platform/errors/run_time_error.h"
#include "platform/program_file/program_file.h"

namespace {

constexpr int kOwnFile = 98;

std::string Line(std::string text) {
  // resize both pads and cuts, so each line is exactly 81 bytes with its line end. The position
  // checks below count on that.
  text.resize(79, ' ');
  return text + "\r\n";
}

// A DOS image of image bytes: "MZ", last-page count, page count, then padding.
std::string DosImage(std::uint16_t last, std::uint16_t pages, std::size_t image) {
  // The two header words are independent of the real size, so a test can claim an image longer
  // than the file. The image needs at least 6 bytes for the header.
  std::string bytes(image, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  bytes[2] = static_cast<char>(last & 0xFF);
  bytes[3] = static_cast<char>(last >> 8);
  bytes[4] = static_cast<char>(pages & 0xFF);
  bytes[5] = static_cast<char>(pages >> 8);
  return bytes;
}

// Records the codes raised; the load is then resumed, not retried.
struct RecordingHandler : platform::ErrorHandler {
  std::vector<int> codes;
  platform::ErrorAction Handle(int code, int) override {
    codes.push_back(code);
    return platform::ErrorAction::ResumeNext;
  }
};

class MessageBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep the directories of parallel runs apart.
    directory_ = std::filesystem::temp_directory_path() /
                 ("qmsg_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
    platform::PushErrorHandler(&handler_);
  }
  void TearDown() override {
    // The handler goes first because it is a member of this fixture and must not stay installed
    // after it. Files are closed before their directory is removed.
    platform::PopErrorHandler();
    platform::CloseAllProgramFiles();
    std::filesystem::remove_all(directory_);
  }
  void WriteProgram(const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the program file is opened.
    std::ofstream(directory_ / "QTST.EXE", std::ios::binary) << bytes;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(platform::OpenProgramFileAt(directory_.string(), kOwnFile, "QTST.EXE"), 0);
  }

  std::filesystem::path directory_;
  RecordingHandler handler_;
};

}  // namespace

TEST_F(MessageBlockTest, ReadImageSizeFromTheDosHeader) {
  // The last page counts only its used bytes: 4 * 512 + 256 = 2304. A last-page count of 0 means a
  // full page, so the next case gives 5 * 512 = 2560.
  WriteProgram(DosImage(256, 5, 2304));
  EXPECT_EQ(ReadImageSize(kOwnFile), 2304u);
  WriteProgram(DosImage(0, 5, 2560));
  EXPECT_EQ(ReadImageSize(kOwnFile), 2560u);
  // The size comes from the header alone: the file has 64 bytes, yet the result is 16777727. Read
  // as signed, 0x8001 would be negative.
  WriteProgram(DosImage(0x1FF, 0x8001, 64));  // both words unsigned
  EXPECT_EQ(ReadImageSize(kOwnFile), 512u * 0x8000 + 0x1FF);
}

TEST_F(MessageBlockTest, LoadsSectionsByTag) {
  // Quotes keep leading and trailing blanks, while bare text ends at the semicolon. What follows
  // the text, such as the line number and bar, is not part of the message.
  WriteProgram(DosImage(256, 5, 2304) + Line("* MESS: 3                                                                  *") +
               Line("\"Vendor not on file.\";                                                     1|") +
               Line("\"  Starting  \";                                                            2|") +
               Line("Bare text;7                                                                3|") +
               Line("* DTRN:3;5;15") + Line("1;10;51;62;76;91;97") + Line("* DMTH:") +
               Line("* XTRA: 1") + Line("\"not asked for\"") + Line("ENDOFILE"));
  MessageBlock block;
  block.Load(kOwnFile, {"MESS", "DTRN", "DMTH"});
  EXPECT_TRUE(handler_.codes.empty());
  // The header announces 3 messages and element 0 is unused, which makes 4.
  ASSERT_EQ(block.mess.size(), 4u);
  EXPECT_EQ(block.mess[1], "Vendor not on file.");
  EXPECT_EQ(block.mess[2], "  Starting  ");
  EXPECT_EQ(block.mess[3], "Bare text");
  EXPECT_EQ(block.Section("MESS").headerNumbers, std::vector<int>{3});
  EXPECT_EQ(block.Section("DTRN").headerNumbers, (std::vector<int>{3, 5, 15}));
  // A header without numbers still makes a section; XTRA is in the file but was not asked for, so
  // it is absent.
  EXPECT_TRUE(block.Section("DMTH").headerNumbers.empty());
  EXPECT_TRUE(block.HasSection("DMTH"));
  EXPECT_FALSE(block.HasSection("XTRA"));
  // The position is that of the header line: the MESS header and its three texts take 4 * 81
  // bytes, so DTRN starts at 2304 + 324 = 2628.
  EXPECT_EQ(block.Section("DTRN").position, 2304u + 4 * 81);
  std::vector<std::string> columns = block.Lines("DTRN", 1);
  ASSERT_EQ(columns.size(), 2u);
  // Lines returns the first 75 of the 79 text columns. Field 7 still reads as 97, without the
  // padding behind it.
  EXPECT_EQ(columns[1].size(), 75u);
  EXPECT_EQ(GetListField(columns[1], 3), "51");
  EXPECT_EQ(GetListField(columns[1], 7), "97");
}

TEST_F(MessageBlockTest, HeaderNumbersRoundToTheNearest) {
  WriteProgram(DosImage(0, 1, 512) + Line("* HEAD: 2.6; 4 ;x") + Line("ENDOFILE"));
  MessageBlock block;
  // 2.6 rounds up to 3, the blanks around 4 are ignored, and x, which is no number, counts as 0.
  block.Load(kOwnFile, {"HEAD"});
  EXPECT_EQ(block.Section("HEAD").headerNumbers, (std::vector<int>{3, 4, 0}));
}

TEST_F(MessageBlockTest, ALaterHeaderWithTheSameTagWins) {
  WriteProgram(DosImage(0, 1, 512) + Line("* MESS: 1") + Line("\"old\"") + Line("* MESS: 1") +
               Line("\"new\"") + Line("ENDOFILE"));
  MessageBlock block;
  // The scan therefore cannot stop at the first match; it has to go on to the end of the block.
  block.Load(kOwnFile, {"MESS"});
  EXPECT_EQ(block.mess[1], "new");
}

TEST_F(MessageBlockTest, NothingBehindEndOfFileIsRead) {
  // The filler holds a header the scan must not find, and a count that runs past ENDOFILE
  // yields empty texts, not the filler.
  WriteProgram(DosImage(0, 1, 512) + Line("* MESS: 3") + Line("\"one\"") + Line("ENDOFILE") +
               Line("* DTRN: 1") + Line("\"filler\"") + std::string(100, '\x1a'));
  MessageBlock block;
  block.Load(kOwnFile, {"MESS"});
  EXPECT_TRUE(handler_.codes.empty());
  ASSERT_EQ(block.mess.size(), 4u);
  EXPECT_EQ(block.mess[1], "one");
  EXPECT_EQ(block.mess[2], "");
  EXPECT_EQ(block.mess[3], "");

  MessageBlock other;
  // DTRN appears only behind ENDOFILE, so it counts as missing and raises the bad record number
  // error.
  other.Load(kOwnFile, {"DTRN"});
  EXPECT_EQ(handler_.codes, std::vector<int>{platform::error_code::kBadRecordNumber});
}

TEST_F(MessageBlockTest, ABlockWithoutEndOfFileIsRefused) {
  // The marker is cut short. The MESS section before it is complete, yet nothing of it is kept, so
  // a truncated program file does not yield half a block.
  WriteProgram(DosImage(0, 1, 512) + Line("* MESS: 1") + Line("\"one\"") + "ENDOF");
  MessageBlock block;
  block.Load(kOwnFile, {"MESS"});
  EXPECT_EQ(handler_.codes, std::vector<int>{platform::error_code::kInputPastEnd});
  EXPECT_TRUE(block.mess.empty());
}

TEST_F(MessageBlockTest, AnImageSizePastTheFileIsRefused) {
  // The header claims 40 full pages, 20480 bytes, but the file has only 512 + 81 = 593.
  WriteProgram(DosImage(0, 40, 512) + Line("ENDOFILE"));
  MessageBlock block;
  block.Load(kOwnFile, {"MESS"});
  EXPECT_EQ(handler_.codes, std::vector<int>{platform::error_code::kInputPastEnd});
}

TEST_F(MessageBlockTest, AFinalEndOfFileWithoutLineEndIsAccepted) {
  // The marker is the last 8 bytes of the file, with neither padding nor line end.
  WriteProgram(DosImage(0, 1, 512) + Line("* MESS: 1") + Line("\"one\"") + "ENDOFILE");
  MessageBlock block;
  block.Load(kOwnFile, {"MESS"});
  EXPECT_TRUE(handler_.codes.empty());
  EXPECT_EQ(block.mess[1], "one");
}

TEST_F(MessageBlockTest, SectionsAreReadAgainLaterFromTheOpenFile) {
  WriteProgram(DosImage(0, 1, 512) + Line("* EXP1:") + Line("Help line one") +
               Line("Help line two") + Line("ENDOFILE"));
  MessageBlock block;
  block.Load(kOwnFile, {"EXP1"});
  // The EXP1 header carries no count, so the caller says how many lines to fetch; the result again
  // leaves element 0 unused.
  std::vector<std::string> help = block.Lines("EXP1", 2);
  ASSERT_EQ(help.size(), 3u);
  EXPECT_EQ(help[2].substr(0, 13), "Help line two");
}

TEST_F(MessageBlockTest, MissingProgramFileIsAnError) {
  EXPECT_EQ(platform::OpenProgramFileAt(directory_.string(), kOwnFile, "NONE.EXE"), platform::error_code::kFileNotFound);
  // A name with a path in it is refused as a bad name, not reported as missing. Both failures come
  // back as return values.
  EXPECT_EQ(platform::OpenProgramFileAt(directory_.string(), kOwnFile, "../QTST.EXE"), platform::error_code::kBadFileName);
}

// The block embedded by the build in a real program file, before and after strip.
class EmbeddedBlockTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EmbeddedBlockTest, ReadsTheBlockFromTheElfSection) {
  RecordingHandler handler;
  // This fixture has no SetUp of its own, so the handler is installed for the scope of the test
  // body.
  platform::ScopedErrorHandler scope(&handler);
  ASSERT_EQ(platform::OpenProgramFileAt(MESSAGE_FIXTURE_DIR, kOwnFile, GetParam()), 0);
  std::uint32_t start = ReadImageSize(kOwnFile);
  EXPECT_GT(start, 0u);
  // In an ELF file the start is where the embedded block begins, so the first 9 bytes there are
  // already the MESS header.
  EXPECT_EQ(platform::ReadProgramFile(kOwnFile, start, 9), "* MESS: 3");
  MessageBlock block;
  block.Load(kOwnFile, {"MESS", "DTRN", "DMTH"});
  EXPECT_TRUE(handler.codes.empty());
  ASSERT_EQ(block.mess.size(), 4u);
  EXPECT_EQ(block.mess[2], "  Starting  ");
  EXPECT_EQ(block.mess[3], "Loading screen report program. Please wait ...");
  EXPECT_EQ(block.Section("DTRN").headerNumbers, (std::vector<int>{3, 5, 15}));
  EXPECT_EQ(GetListField(block.Lines("DTRN", 1)[1], 2), "10");
  // No TearDown closes the file here, and the next parameter opens its program under the same
  // number.
  platform::CloseAllProgramFiles();
}

// Both program files must pass the same checks, so stripping must leave the block readable.
INSTANTIATE_TEST_SUITE_P(ProgramFile, EmbeddedBlockTest, ::testing::Values("QTST.EXE", "QTSS.EXE"));
