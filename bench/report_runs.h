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

// ledger -f JOURNAL bal over the company's vendor ledger written as a journal, when the
// ledger program is installed (scripts/setup.sh --bench); a median of 0 when it is not.
Figures MeasureLedgerBalance(const ReportCompany& company, int runs);

}  // namespace bench
