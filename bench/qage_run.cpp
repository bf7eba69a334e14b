// bench_qage: QAGE over the large company to SCREEN.REP, timed as whole program runs
// (quorun, QAGE, the hand-over to REPO) and compared with one read of the same data files.
// Run on purpose, not by CTest:
//
//   build/bench/bench_qage [--vendors 2000] [--entries 30000] [--runs 5]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/frame/shared_state.h"
#include "lib/print/form_printer_table.h"
#include "lib/print/printer_catalog.h"
#include "platform/transfer/transfer_block.h"
#include "records/company/demo_company.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

int Run(const std::vector<std::string>& argv, const fs::path& cwd) {
  pid_t child = fork();
  if (child == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(126);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One read of every .RND file of the data directory, as cat to /dev/null does it.
double ReadFilesOnce(const fs::path& data) {
  auto start = Clock::now();
  std::vector<char> buffer(1 << 16);
  for (const auto& file : fs::directory_iterator(data)) {
    if (file.path().extension() != ".RND") continue;
    int fd = open(file.path().c_str(), O_RDONLY);
    while (read(fd, buffer.data(), buffer.size()) > 0) {
    }
    close(fd);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  int vendors = 2000, entries = 30000, runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    int value = std::atoi(argv[i + 1]);
    if (option == "--vendors") vendors = value;
    else if (option == "--entries") entries = value;
    else if (option == "--runs") runs = value;
  }
  fs::path bin = QUORVANE_PROGRAM_DIR;
  fs::path work = fs::temp_directory_path() / ("bench-qage-" + std::to_string(getpid()));
  fs::create_directories(work);
  fs::path data = work / "DATA";
  company::CreateLargeCompany(data.string(), {.vendors = vendors, .entries = entries, .seed = 1,
                                              .accountingDate = "910615"});
  setenv("QUORVANE_CONFIG", (work / "quorvane.cfg").c_str(), 1);
  std::string quorun = (bin / "quorun").string(), state = (work / "state.blk").string();
  Run({quorun, "--data", data.string(), "--program", "QAGE", "--save-state", state}, work);
  auto block = platform::DecodeTransferBlock(Bytes(state));
  SharedState s;
  if (!block || !DecodeSharedState(block->sharedState, s)) {
    std::cerr << "bench_qage: no shared state\n";
    return 1;
  }
  s.accountingDate = "910615";
  WriteFormSlot(s.formPrinterTable, 1, {kPrintToScreen, 1});
  block->sharedState = EncodeSharedState(s);
  std::ofstream(state, std::ios::binary | std::ios::trunc) << platform::EncodeTransferBlock(*block);

  const std::string keys = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y";
  std::vector<double> program, read;
  ReadFilesOnce(data);  // the files in the page cache for both measures
  for (int r = 0; r < runs; ++r) {
    auto start = Clock::now();
    Run({quorun, "--data", data.string(), "--program", "QAGE", "--state", state, "--out",
         (work / "out").string(), "--type", keys},
        work);
    program.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    read.push_back(ReadFilesOnce(data));
  }
  std::sort(program.begin(), program.end());
  std::sort(read.begin(), read.end());
  double p = program[program.size() / 2], f = read[read.size() / 2];
  std::uintmax_t reportSize = fs::file_size(work / "SCREEN.REP");
  std::printf("QAGE, %d vendors, %d ledger entries: program run %.1f ms (median of %d), "
              "one read of the .RND files %.2f ms, ratio %.1f; SCREEN.REP %ju bytes\n",
              vendors, entries, p * 1000, runs, f * 1000, p / f, reportSize);
  fs::remove_all(work);
  return 0;
}
