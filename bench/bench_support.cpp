// The bench programs' shared helpers.
#include "bench/bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "lib/frame/shared_state.h"
#include "lib/print/form_printer_table.h"
#include "lib/print/printer_catalog.h"
#include "platform/transfer/transfer_block.h"

namespace fs = std::filesystem;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A file that cannot be opened gives an empty string, not an error, so the caller has to judge
// what it gets.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

fs::path ScratchDirectory() {
  // mkdtemp replaces the six X's in place, so the pattern must be a writable string; afterwards it
  // holds the path that is returned.
  std::string pattern = (fs::temp_directory_path() / "quorvane-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::cerr << "bench: cannot make a scratch directory\n";
    std::exit(1);
  }
  return pattern;
}

}  // namespace

// Takes the samples by value because it sorts them. No samples give all zeros; an even count
// averages the middle two: 10, 1, 3, 2 sorts to 1, 2, 3, 10, with median 2.5, min 1 and max 10.
Figures Summarize(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  std::size_t n = samples.size();
  double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  return {median, samples.front(), samples.back()};
}

Figures Measure(int runs, const std::function<double()>& timed) {
  std::vector<double> samples;
  for (int r = 0; r < runs; ++r) samples.push_back(timed());
  return Summarize(std::move(samples));
}

std::string Describe(const Figures& f) {
  char text[96];
  auto ms = [](double s) { return s * 1000; };
  std::snprintf(text, sizeof text, "%.2f ms (min %.2f, max %.2f)", ms(f.median), ms(f.min),
                ms(f.max));
  return text;
}

// Min and max here are not the extremes of run-by-run ratios, so min can exceed max: medians 4 and
// 2, mins 3 and 1, maxes 6 and 3 give "2.00 x (min 3.00, max 2.00)".
std::string Ratio(const Figures& a, const Figures& b) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2f x (min %.2f, max %.2f)", a.median / b.median,
                a.min / b.min, a.max / b.max);
  return text;
}

double TimeChild(const std::vector<std::string>& argv, const fs::path& cwd,
                 const std::string& stdoutPath) {
  // Spawned as a shell starts a program: no copy of this process's memory on the way.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the order added, so a relative stdoutPath is resolved inside cwd.
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  // The pointers borrow from argv's strings, which outlive the spawn; the cast only meets
  // posix_spawn's signature.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  auto start = Clock::now();
  pid_t child = -1;
  int status = 0;
  // posix_spawn returns an error number, zero for success. Passing environ hands on the
  // QUORVANE_CONFIG that ReportCompany sets.
  bool started = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ) == 0;
  // Without a started child the pid is still -1, which would make waitpid wait for any child.
  if (started) waitpid(child, &status, 0);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  // A child ended by a signal counts as failed too. The status printed is the raw wait status, so
  // on Linux an exit code of 1 shows as 256.
  if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << "bench: " << argv[0] << " failed (status " << status << ")\n";
    std::exit(1);
  }
  return seconds;
}

fs::path ProgramDirectory() { return QUORVANE_PROGRAM_DIR; }

// Members are initialised in declaration order, and data and state are built from work, so work
// must stay declared first.
ReportCompany::ReportCompany(const company::LargeCompanyOptions& options, bool keepIt)
    : work(ScratchDirectory()),
      data(work / "DATA"),
      state(work / "state.blk"),
      programs(ProgramDirectory()),
      keep(keepIt) {
  company::CreateLargeCompany(data.string(), options);
  // Set before the first quorun starts, so that this run and the later ones inherit it. It belongs
  // to the whole process: a second company would replace it.
  setenv("QUORVANE_CONFIG", (work / "quorvane.cfg").c_str(), 1);
  TimeChild({(programs / "quorun").string(), "--data", data.string(), "--program", "MENU",
             "--save-state", state.string()},
            work);
  auto block = platform::DecodeTransferBlock(Bytes(state));
  SharedState s;
  if (!block || !DecodeSharedState(block->sharedState, s)) {
    std::cerr << "bench: quorun saved no shared state\n";
    std::exit(1);
  }
  s.accountingDate = options.accountingDate;
  WriteFormSlot(s.formPrinterTable, 1, {kPrintToScreen, 1});
  block->sharedState = EncodeSharedState(s);
  // The temporary stream closes at the end of this statement, so the whole block is written out
  // before a later run reads it.
  std::ofstream(state, std::ios::binary | std::ios::trunc) << platform::EncodeTransferBlock(*block);
}

ReportCompany::~ReportCompany() {
  if (keep) {
    std::printf("kept %s\n", work.c_str());
    return;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(work, ignored);
}

std::vector<std::string> ReportCompany::QuorunRun(const std::string& program,
                                                  const std::string& keys) const {
  return {(programs / "quorun").string(), "--data", data.string(), "--program", program,
          "--state", state.string(), "--out", (work / "out").string(), "--type", keys};
}

std::vector<std::string> ReportCompany::DataFiles() const {
  std::vector<std::string> files;
  for (const auto& file : fs::directory_iterator(data))
    if (file.path().extension() == ".RND") files.push_back(file.path().string());
  // Directory iteration has no set order; sorting gives the same list each time.
  std::sort(files.begin(), files.end());
  return files;
}

// A known option's value is consumed with it; a missing or non-numeric one reads as 0, which
// --runs raises to 1. An unknown option's value lands in rest right after its name, so "--postings
// 240" leaves two neighbouring entries for the caller to pair.
CommonOptions ParseCommonOptions(int argc, char** argv, std::vector<std::string>& rest) {
  CommonOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    auto value = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
    if (option == "--vendors") o.company.vendors = value();
    else if (option == "--entries") o.company.entries = value();
    else if (option == "--runs") o.runs = std::max(1, value());
    else if (option == "--keep") o.keep = true;
    else rest.push_back(option);
  }
  return o;
}

}  // namespace bench
