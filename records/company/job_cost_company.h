// The job-cost files of a company, built in memory and written in one go beside the files of
// the company builder: jobs with their phases and budget details, the standard markup table
// and an empty purchase file. Tests build their job-cost fixtures with it; the demo company
// gets a few jobs from AddDemoJobs.
//
//   JobCostBuilder("/tmp/co")
//       .Job({.code = "J100", .name = "Warehouse", .status = "S",
//             .phases = {{.code = "FRAME", .budget = {{.overheadRate = 0.15f}}}}})
//       .StandardMarkup({.division = "??", .profitCenter = "??", .phase = "??????"})
//       .Build();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/job_cost_records.h"

namespace company {

struct BudgetFields {
  std::string type = "P";
  float overheadRate = 0, markupRate = 0;
  std::string reference{};  // compared with the job code (markup) and vendor code (posting)
  bool closed = false;
};

struct PhaseFields {
  std::string code{}, description{};
  std::string status = "S";
  std::vector<BudgetFields> budget{};
};

struct JobFields {
  std::string code{}, name{};
  std::string status = "S";
  std::vector<PhaseFields> phases{};
};

struct MarkupFields {
  std::string type = "P";
  std::string division{}, profitCenter{}, phase{};
  float overheadRate = 0, markupRate = 0;
};

class JobCostBuilder {
 public:
  explicit JobCostBuilder(std::string dataDir);

  JobCostBuilder& CostingFlag(const std::string& flag);
  JobCostBuilder& Job(const JobFields& job);
  JobCostBuilder& StandardMarkup(const MarkupFields& markup);
  // A purchase already written (adjust-mode fixtures): appended to JCPURSER as given.
  JobCostBuilder& Purchase(const records::JobPurchaseRecord& purchase);

  // Writes JCMASTER, JCINDEX (sorted), JCPHASES, JCBUDDET, JCSTDMKP and JCPURSER.
  void Build();

  // What was built, for tests.
  std::int16_t JobRecordOf(const std::string& job) const;
  std::int16_t PhaseRecordOf(const std::string& job, const std::string& phase) const;
  // The k-th (from 0) budget detail of the phase.
  std::int16_t BudgetRecordOf(const std::string& job, const std::string& phase, int k) const;

 private:
  struct BuiltPhase {
    std::string job, phase;
    std::int16_t record = 0, firstBudget = 0;
  };

  std::string dataDir_;
  std::string costingFlag_ = "Y";
  std::vector<records::JobRecord> jobs_;          // job k at record k + 1
  std::vector<records::JobPhaseRecord> phases_;   // phase k at record k + 1
  std::vector<records::JobBudgetRecord> budget_;  // detail k at record k + 1
  std::vector<records::StandardMarkupRecord> markups_;
  std::vector<records::JobPurchaseRecord> purchases_;
  std::vector<BuiltPhase> builtPhases_;
};

// A few jobs for the demo company: a started job with two phases and budget details, an
// unstarted job of one phase, a quotation and a finished job; a standard markup table.
void AddDemoJobs(const std::string& dataDir);

}  // namespace company
