// Two users add the same vendor code at once. The first user here runs QVND in this process
// with the transfer replaced; at the moment that user confirms the new vendor's entries, the
// second user, a real QVND run through quorun, adds the same code (and either ends its run,
// merging the overflow, or is still working). The second save wins; the first user is told
// and nothing of the files is lost or doubled. Likewise a vendor that the second user deletes
// while the first one edits it is not brought back by the first user's save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <variant>

#include "lib/frame/program_frame.h"
#include "lib/frame/program_links.h"
#include "lib/frame/run_time_error_handler.h"
#include "lib/frame/shared_state.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/keyboard.h"
#include "platform/program_file/program_file.h"
#include "platform/video/video_memory.h"
#include "records/record_bytes.h"
#include "tests/support/program_dir.h"
#include "tests/support/test_keys.h"
#include "tests/vendor/qvnd_run.h"
#include "records/company/company_builder.h"
#include "records/company/demo_company.h"
#include "vendor/QVND/vendor_maintenance.h"

namespace fs = std::filesystem;

namespace {

struct Transferred {
  std::string target;
};

// Keys, with actions between them that run when the program asks for the next key.
class ScriptedKeys : public platform::KeySource {
 public:
  using Item = std::variant<std::string, std::function<void()>>;
  explicit ScriptedKeys(std::deque<Item> items) : items_(std::move(items)) {}

  std::optional<std::string> Read(bool wait) override {
    while (!items_.empty() && std::holds_alternative<std::function<void()>>(items_.front())) {
      auto action = std::get<std::function<void()>>(items_.front());
      items_.pop_front();
      action();
    }
    if (items_.empty()) {
      if (wait) platform::KeysExhausted();
      return std::nullopt;
    }
    std::string key = std::get<std::string>(items_.front());
    items_.pop_front();
    return key;
  }

 private:
  std::deque<Item> items_;
};

void Type(std::deque<ScriptedKeys::Item>& items, const std::string& text) {
  for (char c : text) items.push_back(std::string(1, c));
}

[[noreturn]] void ThrowExhausted() { throw testsupport::KeysExhaustedError(); }

class TwoUsers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frame reads the message block from QVND.EXE beside the running program. The tests
    // of this file run at once in several processes: the copy is renamed into place, so that
    // none reads a QVND.EXE that another is still writing.
    fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path copy = here / ("QVND.EXE." + std::to_string(getpid()));
    fs::copy_file(fs::path(QUORVANE_PROGRAM_DIR) / "QVND.EXE", copy,
                  fs::copy_options::overwrite_existing);
    fs::rename(copy, here / "QVND.EXE");
    testsupport::ResetMachine();
    ProgramErrorHandler() = RunTimeErrorHandler{};
    Links().receiveTransfer = [] { return true; };
    Links().realSender = [] { return std::string("MENU"); };
    Links().transfer = [](const std::string& name) { throw Transferred{name}; };
    company::CompanyBuilder builder(second_.Data().string());
    builder.FiscalYearsAround(company::TodayYymmdd())
        .Division("01", "Main", "01", "Main")
        .CashVendor()
        .Vendor({.code = "ACME", .name = "Acme"})
        .Build();
    builder.FillSharedState(Shared());
    Shared().passwordLevel = "9";
  }
  void TearDown() override {
    ResetProgramLinks();
    platform::CloseAllFiles();
    platform::CloseAllProgramFiles();
  }

  qvndtest::QvndRun second_{"two-users"};
};

class TwoUsersAdding : public TwoUsers, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoUsersAdding, OneIsRefusedAndNothingIsLost) {
  const bool secondRunEnded = GetParam();
  std::string refusal;
  std::deque<ScriptedKeys::Item> keys;
  Type(keys, "DUPE\rYFirst user's vendor\r");
  keys.push_back(std::string(Shared().keyF10));
  keys.push_back([&] {
    ASSERT_EQ(second_.Run("DUPE{Enter}YSecond user's vendor{F10}Y" +
                          std::string(secondRunEnded ? "{Enter}" : "")),
              0);
  });
  Type(keys, "Y");
  keys.push_back([&] { refusal = platform::Video().RowText(24); });
  Type(keys, " \r");
  platform::InstallKeySource(std::make_unique<ScriptedKeys>(std::move(keys)));
  platform::SetKeysExhaustedHook(&ThrowExhausted);

  try {
    ProgramFrame frame("QVND", {"MESS"});
    qvnd::VendorMaintenance(frame).RunVendorMaintenance();
  } catch (const Transferred& to) {
    EXPECT_EQ(to.target, "MENU");
  }
  EXPECT_NE(refusal.find("This vendor code has just been added by another user."), std::string::npos)
      << refusal;

  // Both runs have ended: the index holds the code once, the second user's vendor.
  int dupes = 0;
  for (const auto& e : second_.Entries("APINDEX")) dupes += e.indexKey == "DUPE  ";
  EXPECT_EQ(dupes, 1);
  EXPECT_EQ(second_.Count("APOVER"), 0);
  EXPECT_EQ(second_.Vendor("DUPE  ").vendorName, "Second user's vendor          ");
  EXPECT_EQ(second_.Vendor("ACME  ").vendorName, "Acme" + std::string(26, ' '));
  std::string control = second_.Record("APVEND", 1, 280);
  EXPECT_EQ(records::GetInt16(control, 3), 3);  // CASH, ACME, DUPE
  EXPECT_EQ(second_.Entries("APINDEX").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(SecondRunEndedOrNot, TwoUsersAdding, ::testing::Bool());

// The first user updates ACME; as that user confirms the entries, the second user deletes
// ACME. The save is refused and the vendor stays deleted.
TEST_F(TwoUsers, UpdatingAVendorThatTheOtherUserDeletedIsRefused) {
  std::string refusal;
  std::deque<ScriptedKeys::Item> keys;
  Type(keys, "ACME\r\rRenamed by the first user\r");
  keys.push_back(std::string(Shared().keyF10));
  keys.push_back([&] { ASSERT_EQ(second_.Run("ACME{Enter}2Y{Enter}"), 0); });
  Type(keys, "Y");
  keys.push_back([&] { refusal = platform::Video().RowText(24); });
  Type(keys, " \r");
  platform::InstallKeySource(std::make_unique<ScriptedKeys>(std::move(keys)));
  platform::SetKeysExhaustedHook(&ThrowExhausted);

  try {
    ProgramFrame frame("QVND", {"MESS"});
    qvnd::VendorMaintenance(frame).RunVendorMaintenance();
  } catch (const Transferred& to) {
    EXPECT_EQ(to.target, "MENU");
  }
  EXPECT_NE(refusal.find("This vendor has just been changed by another user."), std::string::npos)
      << refusal;
  EXPECT_EQ(second_.RecordOf("ACME  "), 0);
  EXPECT_EQ(second_.Record("APVEND", 3, 280).substr(0, 36), "*@*@*@Acme" + std::string(26, ' '));
  EXPECT_EQ(records::GetInt16(second_.Record("APVEND", 1, 280), 3), 1);  // CASH alone
}

}  // namespace
