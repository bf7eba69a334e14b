// The markup lookup of a grid line.
#include "posting/QJOB/markup_lookup.h"

#include "lib/frame/common_functions.h"
#include "platform/files/record_files.h"
#include "posting/QJOB/job_files.h"
#include "records/job_cost_files.h"

namespace qjob {

// Settles a line's rates from three sources in turn, the phase's budget details, the standard
// markups and the typed markup, and then works out its overhead. LookUpMarkup reads JCPHASES and
// JCBUDDET by file number, so both must be open; ProposedCharge only calculates, from the markup
// rate and overhead its caller passes in.
LineMarkup LookUpMarkup(const JobDistributionLine& line, std::int16_t phaseRecord,
                        const std::vector<records::StandardMarkupRecord>& markups,
                        const std::string& division, const std::string& profitCenter) {
  LineMarkup m;
  if (phaseRecord > 0) {
    std::string bytes;
    platform::GetRecord(kPhaseFile, phaseRecord, bytes);
    auto phase = records::JobPhaseRecord::Decode(bytes);
    for (std::int16_t r :
         records::ChainOf(kBudgetFile, phase.firstBudgetRecord, records::kNextBudgetDetail)) {
      platform::GetRecord(kBudgetFile, r, bytes);
      auto d = records::JobBudgetRecord::Decode(bytes);
      if (!d.Usable() || d.reference.substr(0, 6) != LeftJustify(line.job, 6)) continue;
      m.overheadRate = RoundAmount(d.overheadRate, 3);
      m.markupRate = RoundAmount(d.markupRate, 3);
    }
  }
  // Both rates must be 0 before the table is used: a detail with overhead 0.15 and markup 0 keeps
  // both.
  if (m.overheadRate == 0 && m.markupRate == 0) {
    records::MarkupRates standard =
        records::FindStandardMarkup(markups, division, profitCenter, line.phase);
    m.overheadRate = standard.overheadRate;
    m.markupRate = standard.markupRate;
  }
  if (double typed = Val(line.markupText); typed != 0) m.markupRate = typed;
  m.overhead = line.finalAccount == "Y" ? 0 : line.SignedAmount() * m.overheadRate;
  return m;
}

// A 100.00 debit at markup 0.10 with overhead 15.00 gives 125.00; the same credit, with overhead
// -15.00, gives -125.00.
double ProposedCharge(double signedAmount, double markupRate, double overhead) {
  return signedAmount * markupRate + signedAmount + overhead;
}

}  // namespace qjob
