// QAGE and cat, timed in turn.
#include "bench/report_runs.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "records/company/ledger_journal.h"

namespace bench {
namespace {

// Every question of QAGE's options screen answered with its default, then Y to print.
const std::string kQageKeys =
    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y";

}  // namespace

double TimeCatOfDataFiles(const ReportCompany& company) {
  std::vector<std::string> argv{"/bin/cat"};
  for (const std::string& file : company.DataFiles()) argv.push_back(file);
  return TimeChild(argv, company.work);
}

QageFigures MeasureQage(const ReportCompany& company, int runs) {
  std::vector<std::string> argv = company.QuorunRun("QAGE", kQageKeys);
  TimeChild(argv, company.work);  // the programs and the files in the page cache
  // Both warm-up times are thrown away; only the rounds in the loop are summarized.
  TimeCatOfDataFiles(company);
  std::vector<double> program, cat;
  for (int r = 0; r < runs; ++r) {
    program.push_back(TimeChild(argv, company.work));
    cat.push_back(TimeCatOfDataFiles(company));
  }
  return {Summarize(program), Summarize(cat)};
}

namespace {

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  // An unset PATH is read as an empty one, so the search finds nothing instead of building a
  // string from null.
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = dir + "/" + program;
    // The first match wins, as in a shell, but an empty element is skipped:
    // "/usr/local/bin::/usr/bin" tries two directories, not the current one.
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace

Figures MeasureLedgerBalance(const ReportCompany& company, int runs) {
  std::string ledger = FindOnPath("ledger");
  std::string journal = (company.work / "ledger.journal").string();
  // The journal is written once, outside the timed runs, and not at all when the program was not
  // found. The empty result has a median of 0, which bench_qage takes as not installed.
  if (ledger.empty() || !::company::WriteLedgerJournal(company.data.string(), journal)) return {};
  return Measure(runs, [&] { return TimeChild({ledger, "-f", journal, "bal"}, company.work); });
}

}  // namespace bench
