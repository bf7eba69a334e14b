// QUORVANE, the suite's start-up: reads the suite configuration (creating it with the demo
// company on first use), signs the user on by login name, lets the user pick the company,
// fills the shared state for it and transfers to the payables menu.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/frame/start_up_defaults.h"
#include "platform/config/suite_config.h"
#include "platform/config/user_identity.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "records/company/demo_company.h"
#include "suite/common/start_up_state.h"
#include "suite/common/suite_screen.h"

namespace {

namespace fs = std::filesystem;
namespace keys = platform::keys;

class StartUp {
 public:
  [[noreturn]] void Run() {
    ReceiveTransfer();  // the root program starts afresh: only the harness is taken over
    FillStartUpDefaults(Shared());
    DrawSuiteScreen("Quorvane accounting");
    LoadConfiguration();
    std::string login = platform::LoginName();
    std::string level = AccessLevelOf(config_, login);
    if (level.empty())
      Refuse("User \"" + login + "\" has no access level in " + config_.path + ".",
             "Add the login to the [users] section to sign on.");
    if (config_.companies.empty())
      Refuse("No company is set up in " + config_.path + ".",
             "Add a [company] section to work with the suite.");
    const platform::CompanyConfig& company = ChooseCompany();
    std::error_code error;
    if (!fs::is_directory(company.dataDirectory, error))
      Refuse("The data directory of " + company.name + " does not exist:",
             company.dataDirectory);
    std::string drive, directory;
    if (!DosDataLocation(company.dataDirectory, config_.driveMap, drive, directory))
      Refuse("The data directory of " + company.name + " cannot be used:",
             company.dataDirectory + " (an absolute path without backslashes is needed)");

    Shared() = StartUpState(config_, company, level, TodayAsYymmdd(), platform::StationId());
    DrawSuiteScreen("Quorvane accounting");
    ShowStatus("Loading accounts payable menu. Please wait ...");
    Shared().callerProgram = "QUORVANE";
    TransferToProgram("MENU" + Shared().programSuffix);
  }

 private:
  void LoadConfiguration() {
    std::string path = platform::SuiteConfigPath();
    std::error_code error;
    std::string reason;
    if (!fs::exists(path, error)) CreateConfiguration(path);
    if (!platform::LoadSuiteConfig(path, config_, reason))
      Refuse("The suite configuration cannot be used:", reason);
    platform::SetConfig(config_);
  }

  // A first start: the configuration with the demo company beside it, the user at the top
  // level (it is the user's own configuration).
  void CreateConfiguration(const std::string& path) {
    fs::path home = fs::absolute(fs::path(path)).parent_path();
    platform::CompanyConfig demo;
    demo.code = "DEMO";
    demo.name = "Demo Company";
    demo.dataDirectory = (home / "DEMO").string();
    platform::SuiteConfig created;
    created.companies.push_back(demo);
    created.driveMap['D'] = home.string();
    if (std::string login = platform::LoginName(); !login.empty())
      created.userLevels[login] = "9";
    std::string reason;
    if (!CreateDemoCompany(demo.dataDirectory))
      Refuse("The demo company cannot be created in:", demo.dataDirectory);
    if (!platform::SaveSuiteConfig(created, path, reason))
      Refuse("The suite configuration cannot be created:", reason);
  }

  const platform::CompanyConfig& ChooseCompany() {
    const auto& companies = config_.companies;
    if (companies.size() == 1) return companies.front();
    const SharedState& s = Shared();
    int count = static_cast<int>(companies.size() > 18 ? 18 : companies.size());
    int chosen = 0;
    ShowAt(4, 4, "Select the company:", s.textColor);
    ShowHelp("Select with the arrows and Enter, or type the number or letter.  Esc ends.");
    for (;;) {
      for (int i = 0; i < count; ++i) {
        std::string line = std::string(1, ChoiceLetter(i)) + "  " + companies[i].code;
        line.resize(14, ' ');
        line += companies[i].name;
        line.resize(60, ' ');
        bool bar = i == chosen;
        ShowAt(6 + i, 6, line, bar ? s.highlightColor : s.textColor,
               bar ? s.highlightBackColor : s.backgroundColor);
      }
      std::string key = platform::WaitKey();
      if (key == keys::Up) {
        chosen = (chosen + count - 1) % count;
      } else if (key == keys::Down) {
        chosen = (chosen + 1) % count;
      } else if (key == keys::Enter) {
        return companies[chosen];
      } else if (key == keys::Esc || key == keys::F10) {
        std::exit(0);
      } else if (key.size() == 1) {
        for (int i = 0; i < count; ++i)
          if (std::toupper(static_cast<unsigned char>(key[0])) == ChoiceLetter(i))
            return companies[i];
      }
    }
  }

  static char ChoiceLetter(int index) {
    return static_cast<char>(index < 9 ? '1' + index : 'A' + index - 9);
  }

  // The start-up cannot go on: the reason, whole, on the screen until a key and on stderr
  // (shown when the terminal is given back), then the suite ends (an orderly end, not a
  // failure of the program).
  [[noreturn]] void Refuse(const std::string& reason, const std::string& detail) {
    const SharedState& s = Shared();
    std::cerr << "QUORVANE: " << reason << " " << detail << "\n";
    DrawSuiteScreen("Quorvane accounting");
    int row = 6;
    for (const auto& [text, colour] : {std::pair{reason, s.promptColor}, {detail, s.textColor}})
      for (const std::string& line : WrapLines(text, kFrameInner - 4))
        if (row <= 22) ShowAt(row++, 4, line, colour);
    ShowHelp("Press any key to end.");
    platform::WaitKey();
    std::exit(0);
  }

  platform::SuiteConfig config_;
};

}  // namespace

int main() { StartUp().Run(); }
