// The job-cost chains, the whole-file reads and the standard markup lookup.
#include "records/job_cost_files.h"

#include "lib/frame/common_functions.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"

namespace records {
namespace {

// Fills the "?" of pattern from value and counts them; false when the filled-in pattern is
// not value.
bool PatternMatches(const std::string& pattern, const std::string& value, int& wildcards) {
  // Characters are compared one for one, so both strings need the same width: a longer pattern
  // keeps its tail and fails the compare.
  std::string filled = pattern;
  for (std::size_t i = 0; i < filled.size() && i < value.size(); ++i)
    if (filled[i] == '?') {
      filled[i] = value[i];
      // The count adds to what the caller passes in, which lets three calls share one total.
      ++wildcards;
    }
  return filled == value;
}

}  // namespace

// Integer division drops a partial tail: 449 bytes give 2 purchases.
std::int32_t JobPurchaseCount(int file) {
  std::int64_t length = platform::FileLength(file);
  return length <= 0 ? 0 : static_cast<std::int32_t>(length / kJobPurchaseRecordLength);
}

std::vector<std::string> ReadAllRecords(int file, int recordLength) {
  std::int64_t length = platform::FileLength(file);
  std::vector<std::string> records;
  if (length <= 0) return records;
  std::int64_t count = length / recordLength;
  std::string bytes;
  // Only whole records are asked for, so a partial tail never reaches the cutting loop below.
  platform::ReadFileBytes(file, 0, static_cast<std::size_t>(count * recordLength), bytes);
  for (std::int64_t r = 0; r < count; ++r)
    records.push_back(bytes.substr(static_cast<std::size_t>(r * recordLength), recordLength));
  return records;
}

// Entry 0 of the table is record 1; FindStandardMarkup relies on this file order to settle ties.
std::vector<StandardMarkupRecord> ReadStandardMarkups(int file) {
  std::vector<StandardMarkupRecord> table;
  for (const std::string& bytes : ReadAllRecords(file, kStandardMarkupRecordLength))
    table.push_back(StandardMarkupRecord::Decode(bytes));
  return table;
}

MarkupRates FindStandardMarkup(const std::vector<StandardMarkupRecord>& table,
                               const std::string& division, const std::string& profitCenter,
                               const std::string& phaseCode) {
  // Brings the codes to the widths of the pattern fields, since PatternMatches compares blanks
  // too.
  const std::string dv = LeftJustify(division, 2), pc = LeftJustify(profitCenter, 2),
                    phase = LeftJustify(phaseCode, 6);
  const StandardMarkupRecord* best = nullptr;
  int bestWildcards = 0;
  for (auto r = table.rbegin(); r != table.rend(); ++r) {
    if (r->markupType != "P") continue;
    int wildcards = 0;
    if (!PatternMatches(r->divisionPattern, dv, wildcards) ||
        !PatternMatches(r->profitCenterPattern, pc, wildcards) ||
        !PatternMatches(r->phasePattern, phase, wildcards))
      continue;
    // The walk runs downwards, so "<=" hands a tie to the lower record: with two wildcards each in
    // records 3 and 7, record 7 is taken first and record 3 replaces it.
    if (!best || wildcards <= bestWildcards) {
      best = &*r;
      bestWildcards = wildcards;
    }
    if (wildcards == 0) break;
  }
  if (!best) return {};
  // Rounding also removes the noise of widening a float: 0.15 stored as a single reads as
  // 0.150000006 and comes back as 0.15.
  return {RoundAmount(best->overheadRate, 3), RoundAmount(best->markupRate, 3)};
}

}  // namespace records
