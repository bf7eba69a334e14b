// quorun, the headless run harness: starts a program of the suite without a terminal, feeds
// it a key script, follows it through every transfer and writes what it showed.
//
//   quorun --data DIR [--program CODE] [--state FILE] [--level L]
//          [--keys FILE | --type TEXT] [--out DIR] [--save-state FILE] [--grace SECONDS]
//
// Writes into --out (default: the current directory) screen.txt (the last screen, 25
// lines of UTF-8, code page 437 shown as the PC showed it), NAME.txt per {snap NAME}, and
// transfers.txt (one line per transfer: from, to, callerProgram; an empty field as "-").
// Exits 0 when the keys run out or the suite ends; 1 when the program ended otherwise (an
// unexpected run-time error: screen.txt then shows the error line, and what the program
// wrote to stderr follows the screen); 2 for a usage error.
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lib/frame/shared_state.h"
#include "platform/config/suite_config.h"
#include "platform/config/user_identity.h"
#include "platform/headless/headless_protocol.h"
#include "platform/terminal/cp437.h"
#include "platform/transfer/program_exec.h"
#include "platform/transfer/transfer_block.h"
#include "records/company/demo_company.h"
#include "suite/common/start_up_state.h"
#include "tools/quorun/key_script.h"

namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;
using quorun::ScriptItem;

struct Options {
  std::string data;
  std::string program = "QUORVANE";
  std::string stateFile;
  std::string level;
  std::string script;
  std::string out = ".";
  std::string saveState;
  int graceSeconds = 10;  // after the last key, before the hang-up
};

[[noreturn]] void Usage(const std::string& complaint) {
  std::cerr << "quorun: " << complaint << "\n"
            << "usage: quorun --data DIR [--program CODE] [--state FILE] [--level L]\n"
            << "              [--keys FILE | --type TEXT] [--out DIR] [--save-state FILE]\n"
            << "              [--grace SECONDS]\n";
  std::exit(2);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return out && (out << bytes) && out.flush();
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  bool haveScript = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--data") {
      options.data = value();
    } else if (arg == "--program") {
      options.program = value();
    } else if (arg == "--state") {
      options.stateFile = value();
    } else if (arg == "--level") {
      options.level = value();
      if (options.level.size() != 1 || options.level[0] < '1' || options.level[0] > '9')
        Usage("--level is one digit 1 to 9");
    } else if (arg == "--keys" || arg == "--type") {
      if (haveScript) Usage("give either --keys or --type, once");
      haveScript = true;
      if (arg == "--type") {
        options.script = value();
      } else {
        std::string path = value();
        auto text = ReadFile(path);
        if (!text) Usage("cannot read the key file " + path);
        // Line ends only lay a long script out; {Enter} is the Enter key.
        for (char c : *text)
          if (c != '\n' && c != '\r') options.script += c;
      }
    } else if (arg == "--out") {
      options.out = value();
    } else if (arg == "--save-state") {
      options.saveState = value();
    } else if (arg == "--grace") {
      std::string seconds = value();
      if (seconds.empty() || seconds.size() > 4 ||
          seconds.find_first_not_of("0123456789") != std::string::npos)
        Usage("--grace is a number of seconds");
      options.graceSeconds = std::stoi(seconds);
    } else {
      Usage("unknown argument " + arg);
    }
  }
  if (options.data.empty()) Usage("--data DIR is needed");
  return options;
}

// The suite's own configuration, refused as the start-up refuses it; empty where there is
// none.
platform::SuiteConfig OwnConfig() {
  platform::SuiteConfig own;
  std::string error, path = platform::SuiteConfigPath();
  std::error_code missing;
  if (fs::exists(path, missing) && !platform::LoadSuiteConfig(path, own, error))
    Usage("the suite configuration cannot be used: " + error);
  return own;
}

// The company of the data directory: the configured one that uses it, else the demo
// company in it (made when the directory does not exist yet).
platform::SuiteConfig HarnessConfig(const Options& options, const platform::SuiteConfig& own,
                                    const std::string& dataDir) {
  platform::SuiteConfig config;
  std::error_code fsError;
  for (const auto& company : own.companies) {
    if (fs::equivalent(company.dataDirectory, dataDir, fsError)) {
      config.companies.push_back(company);
      config.companies.back().dataDirectory = dataDir;
      config.driveMap = own.driveMap;
      config.ports = own.ports;
      break;
    }
  }
  std::string login = platform::LoginName();
  if (config.companies.empty()) {
    // The demo company: the user runs it at the top level unless --level says otherwise.
    platform::CompanyConfig demo;
    demo.code = "DEMO";
    demo.name = "Demo Company";
    demo.dataDirectory = dataDir;
    config.companies.push_back(demo);
    config.userLevels[login] = "9";
  } else {
    // A configured company: its users as configured, a login not listed refused.
    config.userLevels = own.userLevels;
    config.defaultLevel = own.defaultLevel;
  }
  if (!options.level.empty()) config.userLevels[login] = options.level;
  return config;
}

// The block handed to a program started directly: the start-up's state (or the state
// file), as if MENU had started the program.
platform::TransferBlock StartBlock(const Options& options, const platform::SuiteConfig& config) {
  platform::TransferBlock block;
  if (!options.stateFile.empty()) {
    auto bytes = ReadFile(options.stateFile);
    if (!bytes) Usage("cannot read the state file " + options.stateFile);
    if (auto saved = platform::DecodeTransferBlock(*bytes)) {
      block = *saved;
    } else {
      SharedState state;
      if (!DecodeSharedState(*bytes, state))
        Usage(options.stateFile + " holds neither a transfer block nor a shared state");
      block.sharedState = *bytes;
      block.realSender = "MENU";
    }
  } else {
    SharedState state = StartUpState(config, config.companies.front(),
                                     AccessLevelOf(config, platform::LoginName()),
                                     TodayAsYymmdd(), platform::StationId());
    state.callerProgram = "MENU" + state.programSuffix;
    block.sharedState = EncodeSharedState(state);
    block.realSender = "MENU";
  }
  if (!options.level.empty()) {
    SharedState state;
    if (DecodeSharedState(block.sharedState, state)) {
      state.passwordLevel = options.level;
      block.sharedState = EncodeSharedState(state);
    }
  }
  return block;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The 25 rows as UTF-8 text, each character as the PC showed it.
std::string ScreenLines(const platform::VideoMemory& screen) {
  std::string out;
  for (int row = 0; row < platform::kScreenRows; ++row) {
    for (int col = 0; col < platform::kScreenCols; ++col)
      AppendUtf8(out, platform::Cp437ToUnicode(screen.CellAt(row, col).ch));
    out += '\n';
  }
  return out;
}

class Run {
 public:
  Run(const Options& options, std::vector<ScriptItem> script)
      : options_(options), script_(std::move(script)) {
    if (KeysOut()) keysOut_ = Clock::now();
  }

  // Talks to the program until it ends; returns its wait status. Once the keys have run
  // out the program has a short grace time to end; then it gets the hang-up of a closed
  // terminal, and a kill when that does not end it either.
  int Converse(int fd, pid_t child) {
    char type = 0;
    std::string payload;
    while (AwaitMessage(fd, child) && hl::ReceiveMessage(fd, type, payload)) {
      switch (type) {
        case hl::kWaitKey:
        case hl::kPollKey: {
          hl::DecodeScreen(payload, screen_);
          auto key = type == hl::kWaitKey ? NextKey() : NextPolledKey();
          if (KeysOut() && !keysOut_) keysOut_ = Clock::now();
          bool sent = key ? hl::SendMessage(fd, hl::kKey, (PollKeyNext() ? "1" : "0") + *key)
                          : hl::SendMessage(fd, type == hl::kWaitKey ? hl::kEnd : hl::kNoKey, "");
          if (!sent) return Reap(child);
          break;
        }
        case hl::kFinalScreen:
          hl::DecodeScreen(payload, screen_);
          break;
        case hl::kTransfer:
          transfers_ += TransferLine(payload);
          break;
        default:
          break;
      }
    }
    return Reap(child);
  }

  // The files of the run; false when one could not be written.
  bool WriteResults(const std::string& errorText) {
    std::string screen = ScreenLines(screen_) + errorText;
    return WriteFile(fs::path(options_.out) / "screen.txt", screen) &&
           WriteFile(fs::path(options_.out) / "transfers.txt", transfers_) && snapsWritten_;
  }

 private:
  using Clock = std::chrono::steady_clock;

  // No key is left to hand out (snaps aside).
  bool KeysOut() const {
    for (std::size_t at = next_; at < script_.size(); ++at)
      if (script_[at].kind != ScriptItem::Kind::Snap) return false;
    return true;
  }

  // Waits for the program's next message, ending it when the grace time after the last
  // key has passed; false when it was ended.
  bool AwaitMessage(int fd, pid_t child) {
    for (;;) {
      int timeout = -1;
      if (keysOut_) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            *keysOut_ + std::chrono::seconds(options_.graceSeconds) - Clock::now());
        timeout = static_cast<int>(std::max<long>(0, left.count()));
      }
      if (timeout != 0) {
        pollfd watched{fd, POLLIN, 0};
        int ready = poll(&watched, 1, timeout);
        if (ready > 0) return true;
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
      }
      kill(child, hungUp_ ? SIGKILL : SIGHUP);
      if (hungUp_) return false;
      hungUp_ = true;
      keysOut_ = Clock::now();
    }
  }

  static int Reap(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }

  static std::string TransferLine(const std::string& payload) {
    std::string line;
    std::istringstream fields(payload);
    std::string field;
    for (int i = 0; i < 3; ++i) {
      if (!std::getline(fields, field, '\t')) field.clear();
      line += (i ? " " : "") + (field.empty() ? std::string("-") : field);
    }
    return line + "\n";
  }

  void TakeSnaps() {
    while (next_ < script_.size() && script_[next_].kind == ScriptItem::Kind::Snap) {
      const auto& name = script_[next_++].value;
      snapsWritten_ &= WriteFile(fs::path(options_.out) / (name + ".txt"), ScreenLines(screen_));
    }
  }

  // A blocking read takes the next key, marked for polls or not.
  std::optional<std::string> NextKey() {
    for (;;) {
      TakeSnaps();
      if (next_ >= script_.size()) return std::nullopt;
      const ScriptItem& item = script_[next_++];
      if (item.kind == ScriptItem::Kind::Key) return item.value;
    }
  }

  // Whether the script's next key (snaps aside) is marked for a poll.
  bool PollKeyNext() const {
    std::size_t at = next_;
    while (at < script_.size() && script_[at].kind == ScriptItem::Kind::Snap) ++at;
    return at < script_.size() && script_[at].kind == ScriptItem::Kind::Poll;
  }

  // A poll takes a key only when the script marks it with {poll}.
  std::optional<std::string> NextPolledKey() {
    if (!PollKeyNext()) return std::nullopt;
    TakeSnaps();
    ++next_;  // the {poll} mark
    return NextKey();
  }

  const Options& options_;
  std::vector<ScriptItem> script_;
  std::size_t next_ = 0;
  platform::VideoMemory screen_;
  std::string transfers_;
  bool snapsWritten_ = true;
  std::optional<Clock::time_point> keysOut_;
  bool hungUp_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  std::vector<ScriptItem> script;
  std::string error;
  if (!quorun::ParseKeyScript(options.script, script, error)) Usage("key script: " + error);

  std::error_code fsError;
  std::string dataDir = fs::absolute(options.data).lexically_normal().string();
  while (dataDir.size() > 1 && dataDir.back() == '/') dataDir.pop_back();
  // The directory goes into the program's configuration as one line's value.
  if (!platform::IsConfigValue(dataDir)) Usage("--data: the path cannot be written as a configuration value");
  platform::SuiteConfig own = OwnConfig();
  if (!fs::exists(dataDir, fsError) && !CreateDemoCompany(dataDir)) Usage("cannot create " + dataDir);
  platform::SuiteConfig config = HarnessConfig(options, own, dataDir);
  platform::TransferBlock block = StartBlock(options, config);
  if (!options.saveState.empty()) {
    if (!WriteFile(options.saveState, platform::EncodeTransferBlock(block)))
      Usage("cannot write " + options.saveState);
    return 0;
  }
  fs::create_directories(options.out, fsError);

  // The child's configuration: this company and this user only.
  char configPath[] = "/tmp/quorun-XXXXXX";
  int configFd = mkstemp(configPath);
  if (configFd < 0) Usage("cannot make a temporary configuration");
  close(configFd);
  if (!platform::SaveSuiteConfig(config, configPath, error)) {
    unlink(configPath);
    Usage(error);
  }

  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) Usage("cannot make the socket");
  fcntl(sockets[0], F_SETFD, FD_CLOEXEC);
  std::FILE* errors = std::tmpfile();

  pid_t parent = getpid();
  pid_t child = fork();
  if (child == 0) {
    // The program goes when quorun goes, as it would when its terminal closed.
    prctl(PR_SET_PDEATHSIG, SIGHUP);
    if (getppid() != parent) _exit(127);
    close(sockets[0]);
    if (errors) dup2(fileno(errors), 2);
    int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, 0);
    setenv(hl::kHeadlessFdVariable, std::to_string(sockets[1]).c_str(), 1);
    setenv("QUORVANE_CONFIG", configPath, 1);
    bool root = options.program == "QUORVANE";
    int code = platform::ExecProgramAt(platform::ProgramDirectory(), options.program,
                                       root ? nullptr : &block, "");
    std::fprintf(stderr, "quorun: %s.EXE cannot be started (error %d)\n",
                 options.program.c_str(), code);
    _exit(127);
  }
  close(sockets[1]);
  Run run(options, std::move(script));
  int status = run.Converse(sockets[0], child);
  unlink(configPath);

  bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::string errorText;
  if (!clean) {
    if (errors) {
      std::fflush(errors);
      std::rewind(errors);
      char buffer[4096];
      std::size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, errors)) > 0) errorText.append(buffer, n);
    }
    if (WIFSIGNALED(status))
      errorText += "quorun: the program ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
    std::cerr << errorText;
  }
  if (!run.WriteResults(errorText)) {
    std::cerr << "quorun: cannot write the results into " << options.out << "\n";
    return 2;
  }
  return clean ? 0 : 1;
}
