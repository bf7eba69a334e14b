// bench_limits: the system at the data files' limits, each figure a ratio to a yardstick
// measured in the same run (median, min and max over the runs). Run on purpose, not by CTest:
//
//   build-rel/bench/bench_limits [--vendors 2000] [--entries 30000] [--runs 5] [--keep]
//
//   P1  a MENU -> program -> MENU transfer through quorun    vs a spawn of /bin/true
//   P2  QLED's detail report to SCREEN.REP                   vs cat of the data files
//   P3  QAGE's whole run to SCREEN.REP                       vs cat, and a ledger program
//   P4  QPST's postings a second, one process and eight      vs the posting's syncs alone
//   P5  a key through the field editor and through a grid    (target 1 ms a key, drawn)
//
// A report program not built yet is named and left out; a new one is a line of kReports.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/posting_runs.h"
#include "bench/report_runs.h"

namespace fs = std::filesystem;

namespace {

std::string Repeat(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// The cost of what keys add to a run that starts with prefix: (t(prefix + keys x n) -
// t(prefix)) / (n x per), for each run.
bench::Figures Added(const bench::ReportCompany& company, const std::string& program,
                     const std::string& prefix, const std::string& keys, int n, int per,
                     int runs) {
  std::vector<double> samples;
  auto time = [&](const std::string& typed) {
    return bench::TimeChild(company.QuorunRun(program, typed), company.work);
  };
  time(prefix);
  for (int r = 0; r < runs; ++r) {
    double base = time(prefix);
    double with = time(prefix + Repeat(keys, n));
    samples.push_back((with - base) / (n * per));
  }
  return bench::Summarize(samples);
}

void Line(const char* name, const std::string& what, const std::string& figure,
          const std::string& target) {
  std::printf("%-3s %-44s %s   %s\n", name, what.c_str(), figure.c_str(), target.c_str());
}

// The report programs set against cat: P2 and P3.
struct ReportRun {
  const char* name;
  const char* program;
  const char* keys;  // to the report on SCREEN.REP
  double target;     // times cat at most
};
constexpr ReportRun kReports[] = {
    {"P2", "QLED", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y", 20},
};

void MeasureReports(const bench::ReportCompany& company, int runs) {
  for (const ReportRun& r : kReports) {
    if (!fs::exists(company.programs / (std::string(r.program) + ".EXE"))) {
      Line(r.name, std::string(r.program) + " to SCREEN.REP / cat", "not built yet", "");
      continue;
    }
    std::vector<std::string> argv = company.QuorunRun(r.program, r.keys);
    std::vector<double> program, cat;
    bench::TimeChild(argv, company.work);
    for (int i = 0; i < runs; ++i) {
      program.push_back(bench::TimeChild(argv, company.work));
      cat.push_back(bench::TimeCatOfDataFiles(company));
    }
    Line(r.name, std::string(r.program) + " to SCREEN.REP / cat",
         bench::Ratio(bench::Summarize(program), bench::Summarize(cat)),
         "(target <= " + std::to_string(static_cast<int>(r.target)) + ")");
  }
  bench::QageFigures qage = bench::MeasureQage(company, runs);
  Line("P3", "QAGE to SCREEN.REP / cat", bench::Ratio(qage.program, qage.cat), "(target <= 5)");
  bench::Figures bal = bench::MeasureLedgerBalance(company, runs);
  if (bal.median > 0)
    Line("P3", "ledger -f journal bal / QAGE", bench::Ratio(bal, qage.program), "(target >= 20)");
  else
    Line("P3", "ledger -f journal bal / QAGE", "ledger not installed", "(scripts/setup.sh --bench)");
}

// pwrite and fdatasync of one record, as often as count postings sync, in dir.
double SyncsAlonePerSecond(const fs::path& dir, int count, int syncsPerPosting) {
  fs::path file = dir / "SYNCONLY.RND";
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  char record[128] = {};
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count * syncsPerPosting; ++i) {
    if (pwrite(fd, record, sizeof record, (i % 64) * 128) != sizeof record) break;
    fdatasync(fd);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(fd);
  fs::remove(file);
  return count / seconds;
}

void MeasurePostings(int runs) {
  char pattern[] = "/tmp/quorvane-bench-postings-XXXXXX";
  std::string dir = mkdtemp(pattern);
  bench::PostingCompany company(dir);
  const int count = 200;  // a run: the ledger has room for about 4,700 postings
  int syncs = company.SyncsPerPosting();
  std::vector<double> alone, one, eight;
  for (int r = 0; r < std::min(runs, 5); ++r) {
    alone.push_back(SyncsAlonePerSecond(dir, count, syncs));
    one.push_back(company.PostingsPerSecond(1, count));
    eight.push_back(company.PostingsPerSecond(8, count));
  }
  bench::Figures a = bench::Summarize(alone), o = bench::Summarize(one),
                 e = bench::Summarize(eight);
  char text[160];
  std::snprintf(text, sizeof text, "%.0f postings/s, %.0f with eight at once; %d syncs a posting",
                o.median, e.median, syncs);
  Line("P4", "QPST postings", text, "");
  Line("P4", "one process / its syncs alone", bench::Ratio(o, a), "(target >= 0.5)");
  Line("P4", "eight at once / one process", bench::Ratio(e, o), "(target >= 1)");
  if (company.CheckInvariants() != 0) std::printf("P4  the postings broke the files' invariants\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> rest;
  bench::CommonOptions o = bench::ParseCommonOptions(argc, argv, rest);
  if (o.runs < 5) o.runs = 5;
  std::printf("%d vendors, %d ledger entries; %d runs each (ratio: median, min, max)\n",
              o.company.vendors, o.company.entries, o.runs);
  bench::ReportCompany company(o.company, o.keep);

  bench::Figures exec = bench::Measure(100, [&] {
    return bench::TimeChild({"/bin/true"}, company.work);
  });
  bench::Figures transfer = Added(company, "MENU", "", "R{Esc}", 50, 2, o.runs);
  Line("P1", "MENU <-> QLST transfer / exec of /bin/true", bench::Ratio(transfer, exec),
       "(target <= 2; " + bench::Describe(transfer) + " a transfer)");

  MeasureReports(company, o.runs);
  MeasurePostings(o.runs);

  bench::Figures field = Added(company, "QLST", "", "A{BS}", 1000, 2, o.runs);
  Line("P5", "a key in the field editor (QLST)", bench::Describe(field), "(target <= 1 ms)");
  bench::Figures grid =
      Added(company, "QPST", "V00001{Enter}{Enter}900{Enter}{PgDn}", " ", 600, 1, o.runs);
  Line("P5", "a page of QPST's ledger window", bench::Describe(grid), "(target <= 1 ms)");
  return 0;
}
