// Walking the job-cost files (layouts in job_cost_records.h): the links of their chains
// (record_chain.h), the headerless files read whole, and the standard markup lookup. The
// caller holds the files open under its own file numbers.
//
//   std::vector<std::int16_t> phases = ChainOf(phaseFile, job.firstPhaseRecord, kNextPhase);
//   MarkupRates r = FindStandardMarkup(ReadStandardMarkups(markupFile), "01", "01", "PH1   ");
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/job_cost_records.h"
#include "records/record_chain.h"

namespace records {

inline constexpr ChainLink kNextPhase{138, 2};           // JCPHASES
inline constexpr ChainLink kNextBudgetDetail{95, 2};     // JCBUDDET
inline constexpr ChainLink kNextPhasePurchase{106, 1};   // JCPURSER, the phase's chain
inline constexpr ChainLink kNextInvoicePurchase{68, 1};  // JCPURSER, the invoice's chain

// JCPURSER's purchases: the file length / 150, a partial last record not counted.
std::int32_t JobPurchaseCount(int file);
// Every record of a headerless file of recordLength, read in one piece.
std::vector<std::string> ReadAllRecords(int file, int recordLength);
std::vector<StandardMarkupRecord> ReadStandardMarkups(int file);

struct MarkupRates {
  double overheadRate = 0, markupRate = 0;
};

// The standard markup of a line: of the "P" records whose division, profit-centre and phase
// patterns match (a "?" matches any character), the one with the fewest "?" wins; between
// equal counts the lower record number; a match without any "?" met in the walk from the
// last record down ends it at once. The rates rounded to 3 places; 0 and 0 without a match.
MarkupRates FindStandardMarkup(const std::vector<StandardMarkupRecord>& table,
                               const std::string& division, const std::string& profitCenter,
                               const std::string& phaseCode);

}  // namespace records
