// A headless run of QPST through quorun on a company of the company builder: the program
// directory with QPST and the suite's programs it may start, the shared state a start from
// the payables menu gives (accounting date 910615, four-digit accounts, division and profit
// centre 01), the key script, and the results (snaps, the last screen, the transfers and the
// data files).
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lib/frame/shared_state.h"
#include "platform/config/suite_config.h"
#include "suite/common/start_up_state.h"
#include "tests/support/program_dir.h"
#include "records/company/company_builder.h"

class QpstScenario {
 public:
  explicit QpstScenario(const std::string& name,
                        std::vector<std::pair<std::string, std::filesystem::path>> extra = {})
      : scratch_(testsupport::Scratch(name)),
        programs_(scratch_ / "bin"),
        out_(scratch_ / "out"),
        data_(scratch_ / "DATA"),
        company(data_.string()) {
    const std::filesystem::path bin = QUORVANE_PROGRAM_DIR;
    std::vector<std::pair<std::string, std::filesystem::path>> files = {{"quorun", bin / "quorun"}};
    for (const char* code : {"QPST", "MENU", "QSAC", "QJBM", "QUORVANE"})
      files.push_back({std::string(code) + ".EXE", bin / (std::string(code) + ".EXE")});
    for (auto& f : extra) files.push_back(std::move(f));
    testsupport::MakeProgramDir(programs_, files);
  }

  // Builds the company and the start state; change adjusts the state before it is written.
  void Build(const std::string& level = "9",
             const std::function<void(SharedState&)>& change = {}) {
    company.Build();
    platform::SuiteConfig config;
    platform::CompanyConfig c;
    c.code = "TEST";
    c.name = "Test Company";
    c.dataDirectory = data_.string();
    config.companies.push_back(c);
    SharedState s = StartUpState(config, c, level, "910615", "01");
    company.FillSharedState(s);
    s.accountDigits = 4;
    s.currentDivision = "01";
    s.currentProfitCenter = "01";
    s.callerProgram = "MENU" + s.programSuffix;
    s.passwordLevel = level;
    if (change) change(s);
    state = s;
    std::ofstream(StateFile(), std::ios::binary) << EncodeSharedState(s);
  }

  // Runs QPST (or the program given) with the keys; quorun's exit code.
  int Run(const std::string& keys, const std::string& program = "QPST") {
    return testsupport::RunProgram({(programs_ / "quorun").string(), "--data", data_.string(),
                                    "--state", StateFile(), "--program", program, "--type", keys,
                                    "--out", out_.string()});
  }

  std::string Snap(const std::string& name) const {
    return testsupport::ReadText(out_ / (name + ".txt"));
  }
  // Row (1-25) of a snap.
  std::string Row(const std::string& snap, int row) const {
    std::string text = Snap(snap);
    std::size_t at = 0;
    for (int r = 1; r < row && at != std::string::npos; ++r) {
      at = text.find('\n', at);
      if (at != std::string::npos) ++at;
    }
    if (at == std::string::npos) return "";
    return text.substr(at, text.find('\n', at) - at);
  }
  std::string Transfers() const { return testsupport::ReadText(out_ / "transfers.txt"); }
  std::string DataFile(const std::string& name) const { return (data_ / name).string(); }
  const std::filesystem::path& DataDir() const { return data_; }
  std::string StateFile() const { return (scratch_ / "state.bin").string(); }

 private:
  std::filesystem::path scratch_, programs_, out_, data_;

 public:
  company::CompanyBuilder company;
  SharedState state;
};

inline bool Shows(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}
