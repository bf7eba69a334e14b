// bench_qpst_posting: QPST's locked posting on the large company, without the screens:
// postings per second in one process and in four at once, each posting synced, and the
// invariants checked afterwards. Run on purpose, not by CTest:
//
//   build-rel/bench/bench_qpst_posting [postings]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/posting_runs.h"

int main(int argc, char** argv) {
  int postings = argc > 1 ? std::atoi(argv[1]) : 2000;
  char pattern[] = "/tmp/quorvane-qpst-bench-XXXXXX";
  std::string dir = mkdtemp(pattern);
  std::printf("building the large company in %s ...\n", dir.c_str());
  bench::PostingCompany company(dir);
  double one = company.PostingsPerSecond(1, postings);
  std::printf("one process:    %d postings, %.0f postings/s\n", postings, one);
  double four = company.PostingsPerSecond(4, postings);
  std::printf("four processes: %d postings, %.0f postings/s%s\n", postings, four,
              four > 0 ? "" : " (some were not posted)");
  int failures = company.CheckInvariants();
  return failures == 0 && one > 0 && four > 0 ? 0 : 1;
}
