// The markup lookup of a grid line: the overhead rate, markup rate and overhead that the job
// distribution proposes, from the phase's budget details or else the standard markup table.
//
//   LineMarkup m = LookUpMarkup(line, phaseRecord, markups, handover.division,
//                               handover.profitCenter);
//   // budget detail of the line's job with 0.15 / 0.10, 100.00 debit: overhead 15.00
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "posting/QJOB/job_line.h"
#include "records/job_cost_records.h"

namespace qjob {

struct LineMarkup {
  double overheadRate = 0, markupRate = 0, overhead = 0;
};

// phaseRecord 0: no phase taken. The budget details are read from JCBUDDET and the phase
// from JCPHASES (QJOB's files). The last open "P" detail whose reference begins with the
// line's job code gives the rates; with both 0 the standard markup of the invoice's division
// and profit centre and the line's phase; a markup typed in the line (not 0) replaces the
// rate found. The overhead is the signed amount x the overhead rate, 0 on a line posted to a
// final account.
LineMarkup LookUpMarkup(const JobDistributionLine& line, std::int16_t phaseRecord,
                        const std::vector<records::StandardMarkupRecord>& markups,
                        const std::string& division, const std::string& profitCenter);

// The job charge proposed: signed amount x markup + signed amount + overhead.
double ProposedCharge(double signedAmount, double markupRate, double overhead);

}  // namespace qjob
