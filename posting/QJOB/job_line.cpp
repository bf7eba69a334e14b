// The grid line's text and the one-to-one matching of loaded and grid lines.
#include "posting/QJOB/job_line.h"

#include <map>

#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"

namespace qjob {

// Division, profit centre, comment and overhead do not count: a line holding only a comment is
// still empty, while an amount alone makes it filled.
bool JobDistributionLine::IsEmpty() const {
  return records::TrimRight(kind + job + phase + account).empty() && amount == 0;
}

// Positions count from 1. The amount takes bytes 24 to 31 and the overhead 51 to 54 in binary, so
// PurchaseKey, which compares these bytes, needs equal numbers and not just equal printed text.
// The flag must stay last, because PurchaseKey cuts off the final character.
std::string JobDistributionLine::Encode() const {
  std::string t(kJobLineLength, ' ');
  records::PutText(t, 1, 1, kind);
  records::PutText(t, 2, 6, job);
  records::PutText(t, 8, 6, phase);
  records::PutText(t, 14, 6, account);
  records::PutText(t, 20, 2, division);
  records::PutText(t, 22, 2, profitCenter);
  records::PutDouble(t, 24, amount);
  records::PutText(t, 32, 8, markupText);
  records::PutText(t, 40, 10, chargeText);
  records::PutText(t, 50, 1, debitCredit);
  records::PutSingle(t, 51, overhead);
  records::PutText(t, 55, 30, comment);
  records::PutText(t, 85, 1, finalAccount);
  return t;
}

// The text is brought to the full length first, so the fixed positions below exist even for a
// short input.
JobDistributionLine JobDistributionLine::Decode(std::string_view text) {
  std::string t = records::SizedRecord(text, kJobLineLength);
  JobDistributionLine l;
  l.kind = records::GetText(t, 1, 1);
  l.job = records::GetText(t, 2, 6);
  l.phase = records::GetText(t, 8, 6);
  l.account = records::GetText(t, 14, 6);
  l.division = records::GetText(t, 20, 2);
  l.profitCenter = records::GetText(t, 22, 2);
  l.amount = records::GetDouble(t, 24);
  l.markupText = records::GetText(t, 32, 8);
  l.chargeText = records::GetText(t, 40, 10);
  l.debitCredit = records::GetText(t, 50, 1);
  l.overhead = records::GetSingle(t, 51);
  l.comment = records::GetText(t, 55, 30);
  l.finalAccount = records::GetText(t, 85, 1);
  return l;
}

std::vector<std::size_t> UnmatchedLines(const std::vector<JobDistributionLine>& from,
                                        const std::vector<JobDistributionLine>& against) {
  // Counts how many lines carry each key, so duplicates pair off singly: two equal lines in `from`
  // against one in `against` leave the second one unmatched.
  std::map<std::string, int> answers;
  for (const auto& l : against) ++answers[l.PurchaseKey()];
  std::vector<std::size_t> unmatched;
  for (std::size_t i = 0; i < from.size(); ++i) {
    auto found = answers.find(from[i].PurchaseKey());
    if (found != answers.end() && found->second > 0) {
      --found->second;
    } else {
      unmatched.push_back(i);
    }
  }
  return unmatched;
}

}  // namespace qjob
