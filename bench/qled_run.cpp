// bench_qled: QLED's detail ledger over the large company to SCREEN.REP (quorun, QLED, the
// hand-over to REPO), against cat of the company's data files, each a child process as a
// user would run it. The large company's first vendor holds about 8/30 of the entries (8,000
// of the 30,000 by default), which the detail report matches against its items. Run on
// purpose, not by CTest:
//
//   build-rel/bench/bench_qled [--vendors 2000] [--entries 30000] [--runs 7] [--keep]
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/report_runs.h"

namespace {

// Every question at its default (the detail report of the accounting date's month, every
// vendor), then Y at "Are the above correct".
const std::string kQledKeys = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> rest;
  bench::CommonOptions o = bench::ParseCommonOptions(argc, argv, rest);
  if (o.runs < 5) o.runs = 5;
  bench::ReportCompany large(o.company, o.keep);
  const std::vector<std::string> run = large.QuorunRun("QLED", kQledKeys);
  bench::TimeChild(run, large.work);  // the programs and the files in the page cache
  bench::TimeCatOfDataFiles(large);
  std::vector<double> program, cat;
  for (int r = 0; r < o.runs; ++r) {
    program.push_back(bench::TimeChild(run, large.work));
    cat.push_back(bench::TimeCatOfDataFiles(large));
  }
  const bench::Figures qled = bench::Summarize(program), files = bench::Summarize(cat);
  std::printf("QLED detail over %d vendors and %d ledger entries to SCREEN.REP, %d runs each\n",
              o.company.vendors, o.company.entries, o.runs);
  std::printf("  QLED whole run          %s\n", bench::Describe(qled).c_str());
  std::printf("  cat of the .RND files   %s\n", bench::Describe(files).c_str());
  std::printf("  QLED / cat              %s   (target <= 20)\n", bench::Ratio(qled, files).c_str());
  return 0;
}
