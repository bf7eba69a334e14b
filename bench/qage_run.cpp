// bench_qage: QAGE's whole run over the large company to SCREEN.REP (quorun, QAGE, the
// hand-over to REPO), against cat of the company's data files and against a general-purpose
// ledger program's balance report over the same entries (ledger -f JOURNAL bal, when it is
// installed: scripts/setup.sh --bench), each a child process as a user would run it, and
// QAGE's run on an empty company (the fixed cost). Run on purpose, not by CTest:
//
//   build-rel/bench/bench_qage [--vendors 2000] [--entries 30000] [--runs 7] [--keep]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/report_runs.h"

int main(int argc, char** argv) {
  std::vector<std::string> rest;
  bench::CommonOptions o = bench::ParseCommonOptions(argc, argv, rest);
  if (o.runs < 5) o.runs = 5;
  bench::ReportCompany large(o.company, o.keep);
  bench::QageFigures qage = bench::MeasureQage(large, o.runs);

  bench::Figures ledger = bench::MeasureLedgerBalance(large, o.runs);

  bench::ReportCompany empty({.vendors = 1, .entries = 0, .seed = 1,
                              .accountingDate = o.company.accountingDate});
  bench::Figures fixed = bench::MeasureQage(empty, o.runs).program;

  std::printf("QAGE over %d vendors and %d ledger entries to SCREEN.REP, %d runs each\n",
              o.company.vendors, o.company.entries, o.runs);
  std::printf("  QAGE whole run          %s\n", bench::Describe(qage.program).c_str());
  std::printf("  cat of the .RND files   %s\n", bench::Describe(qage.cat).c_str());
  std::printf("  QAGE / cat              %s   (target <= 5)\n",
              bench::Ratio(qage.program, qage.cat).c_str());
  if (ledger.median > 0) {
    std::printf("  ledger -f journal bal   %s\n", bench::Describe(ledger).c_str());
    std::printf("  ledger / QAGE           %s   (target >= 20)\n",
                bench::Ratio(ledger, qage.program).c_str());
  } else {
    std::printf("  ledger                  not installed (scripts/setup.sh --bench installs it)\n");
  }
  std::printf("  QAGE on an empty company %s   (target < 10 ms)\n",
              bench::Describe(fixed).c_str());
  return 0;
}
