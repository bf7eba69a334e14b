// JobDistributionLine: one line of the job distribution grid, 85 characters, as the grid
// holds it and as the adjust mode loads an invoice's purchases into it.
//
//   pos  width  content
//   1    1      kind              "P" purchase, "C" chargeback
//   2    6      job code
//   8    6      phase code
//   14   6      account
//   20   2      division
//   22   2      profit centre
//   24   8      amount            double, as entered (not negative)
//   32   8      markup rate       as text
//   40   10     job charge        as text
//   50   1      debitCredit       "D" or "C"
//   51   4      overhead          single, signed (negative on a credit line)
//   55   30     comment
//   85   1      final-account flag  "Y": posted to a finished job's final account
//
// Two lines are the same purchase when their first 84 characters (all but the flag) agree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qjob {

inline constexpr int kJobLineLength = 85;

struct JobDistributionLine {
  std::string kind, job, phase, account, division, profitCenter;
  double amount = 0;
  std::string markupText, chargeText, debitCredit;
  float overhead = 0;
  std::string comment;
  std::string finalAccount = "N";

  // +1 for "D", -1 for "C".
  int Sign() const { return debitCredit == "C" ? -1 : 1; }
  double SignedAmount() const { return amount * Sign(); }
  // A line never filled in (an inserted blank one); the posting drops it.
  bool IsEmpty() const;
  // The 85 characters.
  std::string Encode() const;
  static JobDistributionLine Decode(std::string_view text);
  // The first 84 characters: the line without its final-account flag.
  std::string PurchaseKey() const { return Encode().substr(0, kJobLineLength - 1); }
};

// Pairs the lines of two lists one to one by their purchase key: the positions of `from`
// that no line of `against` answers, each line of `against` answering at most one.
std::vector<std::size_t> UnmatchedLines(const std::vector<JobDistributionLine>& from,
                                        const std::vector<JobDistributionLine>& against);

}  // namespace qjob
