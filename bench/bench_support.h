// What the bench programs share: a program run as a child process (as a user starts it),
// figures over several runs (median, min, max), and a large company of the company builder
// made ready for a report to the screen (SCREEN.REP) through quorun.
//
//   bench::ReportCompany company = bench::PrepareReportCompany({.vendors = 2000});
//   bench::Figures qage = bench::Measure(5, [&] { return bench::TimeChild(company.QuorunRun(
//       "QAGE", keys), company.work); });
//   std::printf("%s\n", bench::Describe(qage).c_str());
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/company/demo_company.h"

namespace bench {

struct Figures {
  double median = 0, min = 0, max = 0;  // seconds
};
// Each sample once; samples taken by timed() in that many runs.
Figures Measure(int runs, const std::function<double()>& timed);
Figures Summarize(std::vector<double> samples);
// "12.3 ms (min 11.9, max 13.0)"
std::string Describe(const Figures& f);
// "4.1 x (min 3.8, max 4.6)": the medians' ratio, and the ratios of min to min, max to max.
std::string Ratio(const Figures& a, const Figures& b);

// Runs argv[0] (a path) in cwd, its stdout to stdoutPath, stderr to /dev/null, and gives
// the seconds it took from the spawn to the end of the wait; exits the bench when the
// program fails.
double TimeChild(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                 const std::string& stdoutPath = "/dev/null");

// A scratch directory holding a company in DATA and the shared state of a start-up (its
// accounting date that of the company, form printer 1 set to the screen); removed at the
// end unless kept (--keep, for profiling).
class ReportCompany {
 public:
  ReportCompany(const company::LargeCompanyOptions& options, bool keep = false);
  ~ReportCompany();
  ReportCompany(const ReportCompany&) = delete;
  ReportCompany& operator=(const ReportCompany&) = delete;

  // quorun's command line for program with the key text typed, from the saved state.
  std::vector<std::string> QuorunRun(const std::string& program, const std::string& keys) const;
  // The data files (*.RND), for cat.
  std::vector<std::string> DataFiles() const;

  std::filesystem::path work, data, state, programs;
  bool keep;
};

// The program directory of the build.
std::filesystem::path ProgramDirectory();

// The options shared by the bench commands: --vendors N --entries M --runs R --keep.
struct CommonOptions {
  company::LargeCompanyOptions company{.vendors = 2000, .entries = 30000, .seed = 1,
                                       .accountingDate = "910615"};
  int runs = 5;
  bool keep = false;
};
// Leaves options it does not know in rest.
CommonOptions ParseCommonOptions(int argc, char** argv, std::vector<std::string>& rest);

}  // namespace bench
