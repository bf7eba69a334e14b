// The report runs that more than one bench command measures: QAGE through quorun to
// SCREEN.REP with cat of the same data files timed in turn, so that both see the same
// page cache and the same load.
//
//   bench::QageFigures f = bench::MeasureQage(company, 7);
//   std::printf("%s\n", bench::Ratio(f.program, f.cat).c_str());
#pragma once

#include <string>

#include "bench/bench_support.h"

namespace bench {

struct QageFigures {
  Figures program, cat;
};
QageFigures MeasureQage(const ReportCompany& company, int runs);

// cat of every data file to /dev/null, as a child process.
double TimeCatOfDataFiles(const ReportCompany& company);

// The full path of a program found on PATH; "" when there is none.
std::string FindOnPath(const std::string& program);

}  // namespace bench
