// The posting of the job distribution: the confirmed grid written to the job-cost files and,
// for the overhead and the lines posted to a finished job's final account, to the period's
// general-ledger batch (journal "GL"). In adjust mode it first takes back the purchases of the
// invoice that the user removed or changed. No screen: the program shows the outcome.
//
// The posting runs under a posting intent (platform/files/posting_intent.h): the company's
// posting lock first, then the locks, each of the whole file, in this order, released in
// the reverse order: GLINDEX, GLACCTS, JCPURSER, JCPHASES, JCBUDDET, GLBUDGET, the batch file
// (JCINDEX is taken and released around each job search inside them). Its writes reach the
// disk together at the commit, or not at all. The invoice posting takes GLINDEX and GLACCTS
// before GLBUDGET too, so no posting holds GLBUDGET while it waits for the other two.
//
//   JobPostingRequest r; r.handover = handover; r.lines = gridLines; ...
//   JobPostingResult result = PostJobDistribution(r);   // kPosted, or why nothing was written
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "posting/QJOB/job_line.h"
#include "posting/common/job_distribution_handover.h"

namespace qjob {

// An invoice's purchases in JCPURSER as the adjust mode loads them: the first record of the
// invoice's chain (the first record of the file with its vendor and invoice number), the
// chain's records with their bytes, and the loaded lines of the records still on the invoice.
struct InvoicePurchases {
  std::int16_t firstRecord = 0;  // 0: the invoice has no job purchases
  std::string division, profitCenter, entryDate, purchaseOrderNumber;
  std::vector<std::int16_t> chain;
  std::vector<std::string> chainBytes;
  std::vector<JobDistributionLine> lines;
  double runningTotal = 0;

  // Whether the invoice's chain still holds the same records with the same bytes, the link
  // of each record's phase chain aside: another invoice's purchase taken back on the same
  // phase relinks that chain, which this invoice's posting walks afresh anyway.
  bool SameChain(const InvoicePurchases& other) const;
};

// JCPURSER (file 5) open; the file read in one piece.
InvoicePurchases LoadInvoicePurchases(const std::string& vendorCode,
                                      const std::string& invoiceNumber);

struct JobPostingRequest {
  JobDistributionHandover handover;
  bool adjustMode = false;
  std::vector<JobDistributionLine> lines;  // the grid's lines
  InvoicePurchases loaded;                 // adjust mode: the invoice as it was loaded
  std::string wipAccount, overheadAccount;
  std::string lastDivision, lastProfitCenter;
  // Shown before each general-ledger line is written.
  std::function<void(const std::string& account)> onAccount;
};

enum class JobPostingOutcome {
  kPosted,
  kAmountsDiffer,   // the lines do not add up to jobAmount
  kPeriodInvalid,   // general-ledger lines to post, but no period 1-36 with its suffix
  kChainChanged,    // adjust mode: another user posted to the invoice since it was loaded
  kFileFull,        // JCPURSER cannot take the new purchases (error 6 was raised)
};

struct JobPostingResult {
  JobPostingOutcome outcome = JobPostingOutcome::kPosted;
  std::vector<std::int16_t> newRecords;  // JCPURSER records written
  int generalLedgerLines = 0;
};

// The signed sum of the lines' amounts (debit positive), not rounded.
double SignedTotal(const std::vector<JobDistributionLine>& lines);
// Whether the lines add up to the work-in-process amount (always, when it is 0).
bool AmountsAddUp(const std::vector<JobDistributionLine>& lines, double jobAmount);

JobPostingResult PostJobDistribution(const JobPostingRequest& request);

}  // namespace qjob
