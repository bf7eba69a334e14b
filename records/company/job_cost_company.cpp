// The job-cost builder and the demo company's jobs.
#include "records/company/job_cost_company.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "lib/frame/common_functions.h"
#include "lib/index/index_area.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"

using namespace records;

namespace company {
namespace {

void WriteFile(const std::string& path, const std::vector<std::string>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Records are written end to end with nothing between them, so each must already have the exact
  // length of its file. An empty list leaves a file of zero bytes.
  for (const std::string& r : records) out.write(r.data(), static_cast<std::streamsize>(r.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Record 1 of JCPHASES (count at 1-2 and 3-4) and JCBUDDET (count at 1-2), the rest blank.
std::string CountHeader(std::size_t count, int length, bool secondCount = true) {
  std::string b(length, ' ');
  PutInt16(b, 1, static_cast<std::int16_t>(count));
  if (secondCount) PutInt16(b, 3, static_cast<std::int16_t>(count));
  return b;
}

// A new record of a job-cost file: blanks, with NUL bytes where the layout has numbers.
std::string NewRecord(int length, std::initializer_list<std::pair<int, int>> numbers) {
  std::string b(length, ' ');
  // Positions count from 1, so {211, 2} clears the bytes at offsets 210 and 211. Left as blanks, a
  // two-byte number would read as 8224 (hex 2020) instead of 0, and an unset link would seem to
  // point somewhere.
  for (auto [pos, width] : numbers) b.replace(pos - 1, width, width, '\0');
  return b;
}

}  // namespace

JobCostBuilder::JobCostBuilder(std::string dataDir) : dataDir_(std::move(dataDir)) {}

JobCostBuilder& JobCostBuilder::CostingFlag(const std::string& flag) {
  costingFlag_ = flag;
  return *this;
}

JobCostBuilder& JobCostBuilder::Job(const JobFields& job) {
  JobRecord j;
  j.raw = NewRecord(kJobMasterRecordLength, {{211, 2}});
  j.jobCode = LeftJustify(job.code, 6);
  j.jobName = LeftJustify(job.name, 30);
  j.jobStatus = job.status;
  // The record number of the phase before this one in the same job; 0 means none yet. It starts
  // afresh for each job, so chains do not run from one job into another.
  std::int16_t previous = 0;
  for (const PhaseFields& phase : job.phases) {
    JobPhaseRecord p;
    p.raw = NewRecord(kJobPhaseRecordLength,
                      {{138, 2}, {140, 2}, {146, 2}, {160, 4}, {168, 4}, {181, 4}});
    p.jobCode = j.jobCode;
    p.phaseCode = LeftJustify(phase.code, 6);
    p.phaseDescription = LeftJustify(phase.description, 30);
    p.phaseStatus = phase.status;
    // The phases of all jobs share one file, with a header as record 1. In the demo company WH100
    // has phases 2 and 3, and OF200 goes on at 4.
    auto record = static_cast<std::int16_t>(phases_.size() + 2);
    std::int16_t previousDetail = 0;
    for (const BudgetFields& detail : phase.budget) {
      JobBudgetRecord d;
      d.raw = NewRecord(kJobBudgetRecordLength, {{64, 4}, {69, 4}, {91, 4}, {95, 2}, {97, 4}});
      d.detailType = detail.type;
      d.overheadRate = detail.overheadRate;
      d.markupRate = detail.markupRate;
      d.reference = LeftJustify(detail.reference, 12);
      d.closedFlag = detail.closed ? "Y" : "N";
      auto at = static_cast<std::int16_t>(budget_.size() + 2);
      // The first detail is hung on the phase, each later one on the detail before it, found at
      // its record number minus 2. The phase is still a local here and is stored only once its
      // first detail is known.
      if (previousDetail == 0) {
        p.firstBudgetRecord = at;
      } else {
        budget_[previousDetail - 2].nextDetail = at;
      }
      previousDetail = at;
      budget_.push_back(d);
    }
    if (previous == 0) {
      j.firstPhaseRecord = record;
    } else {
      // The earlier phase is already in the list, so its link is filled in afterwards: for WH100,
      // record 2 gets nextPhase 3.
      phases_[previous - 2].nextPhase = record;
    }
    previous = record;
    phases_.push_back(p);
    // Keeps the padded codes with their record numbers, so that PhaseRecordOf and BudgetRecordOf
    // can find them without walking chains.
    builtPhases_.push_back({j.jobCode, p.phaseCode, record, p.firstBudgetRecord});
  }
  jobs_.push_back(j);
  return *this;
}

JobCostBuilder& JobCostBuilder::StandardMarkup(const MarkupFields& markup) {
  StandardMarkupRecord m;
  m.raw = NewRecord(kStandardMarkupRecordLength, {{16, 4}, {21, 4}});
  m.markupType = markup.type;
  // The patterns are padded with blanks to the field width. The demo company's "FRAME?" fills all
  // six places itself, so no blank is added.
  m.divisionPattern = LeftJustify(markup.division, 2);
  m.profitCenterPattern = LeftJustify(markup.profitCenter, 2);
  m.phasePattern = LeftJustify(markup.phase, 6);
  m.overheadRate = markup.overheadRate;
  m.markupRate = markup.markupRate;
  markups_.push_back(m);
  return *this;
}

JobCostBuilder& JobCostBuilder::Purchase(const JobPurchaseRecord& purchase) {
  // Stored just as given: no code is padded and no link is set, so the caller must pass a finished
  // record.
  purchases_.push_back(purchase);
  return *this;
}

void JobCostBuilder::Build() {
  auto path = [&](const std::string& name) { return dataDir_ + "/" + name + ".RND"; };
  JobControlRecord control;
  // The control record is record 1 of JCMASTER and so has the length of a job record, with its own
  // places for numbers.
  control.raw = NewRecord(kJobMasterRecordLength, {{1, 2}, {3, 2}});
  control.jobCount = static_cast<std::int16_t>(jobs_.size());
  control.jobCostingFlag = costingFlag_;
  control.secondFlag = " ";
  std::vector<std::string> master = {control.Encode()};
  std::vector<VendorIndexEntry> index;
  for (std::size_t i = 0; i < jobs_.size(); ++i) {
    master.push_back(jobs_[i].Encode());
    // Job i is record i + 2, the same rule as in JobRecordOf; change both together.
    index.push_back({jobs_[i].jobCode, static_cast<std::int16_t>(i + 2)});
  }
  // Only the index is sorted. The demo jobs, in records 2 to 5 as WH100, OF200, QT300 and FN400,
  // are indexed in the order 5, 3, 4, 2. The stable sort keeps jobs with equal codes in the order
  // added.
  std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) {
    return CompareKeys(a.indexKey, b.indexKey) < 0;
  });
  std::vector<std::string> indexFile = {EncodeIndexCount(static_cast<std::int16_t>(index.size()))};
  for (const auto& e : index) indexFile.push_back(e.Encode());

  std::vector<std::string> phaseFile = {CountHeader(phases_.size(), kJobPhaseRecordLength)};
  for (const auto& p : phases_) phaseFile.push_back(p.Encode());
  std::vector<std::string> budgetFile = {
      CountHeader(budget_.size(), kJobBudgetRecordLength, false)};
  for (const auto& d : budget_) budgetFile.push_back(d.Encode());
  // These two files get no header, so their first entry is record 1. With nothing added they are
  // still written, empty.
  std::vector<std::string> markupFile, purchaseFile;
  for (const auto& m : markups_) markupFile.push_back(m.Encode());
  for (const auto& p : purchases_) purchaseFile.push_back(p.Encode());

  // All records are encoded before the first file is opened. If a write then throws, the files
  // written before it remain.
  WriteFile(path("JCMASTER"), master);
  WriteFile(path("JCINDEX"), indexFile);
  WriteFile(path("JCPHASES"), phaseFile);
  WriteFile(path("JCBUDDET"), budgetFile);
  WriteFile(path("JCSTDMKP"), markupFile);
  WriteFile(path("JCPURSER"), purchaseFile);
}

std::int16_t JobCostBuilder::JobRecordOf(const std::string& job) const {
  // Can be asked before Build, since the numbers follow from the order of the Job calls. The code
  // is padded as it was when stored, so "WH100" finds "WH100 "; 0 means no such job.
  for (std::size_t i = 0; i < jobs_.size(); ++i)
    if (jobs_[i].jobCode == LeftJustify(job, 6)) return static_cast<std::int16_t>(i + 2);
  return 0;
}

std::int16_t JobCostBuilder::PhaseRecordOf(const std::string& job, const std::string& phase) const {
  for (const auto& p : builtPhases_)
    if (p.job == LeftJustify(job, 6) && p.phase == LeftJustify(phase, 6)) return p.record;
  return 0;
}

std::int16_t JobCostBuilder::BudgetRecordOf(const std::string& job, const std::string& phase,
                                            int k) const {
  // k counts from 0. Adding it to the first record works because a phase's details lie next to
  // each other; k is not checked, so it must stay below their number. A phase without details
  // gives 0, like an unknown one.
  for (const auto& p : builtPhases_)
    if (p.job == LeftJustify(job, 6) && p.phase == LeftJustify(phase, 6) && p.firstBudget > 0)
      return static_cast<std::int16_t>(p.firstBudget + k);
  return 0;
}

void AddDemoJobs(const std::string& dataDir) {
  // The calls are chained on one temporary builder, which lives until the statement ends, so Build
  // must come last in the chain. Only phase FOUND has a budget detail, which becomes record 2 of
  // JCBUDDET.
  JobCostBuilder(dataDir)
      .Job({.code = "WH100", .name = "Harbour warehouse extension", .status = "S",
            .phases = {{.code = "FOUND", .description = "Foundations",
                        .budget = {{.overheadRate = 0.15f, .markupRate = 0.10f,
                                    .reference = "WH100"}}},
                       {.code = "FRAME", .description = "Framing and roof", .status = "U"}}})
      .Job({.code = "OF200", .name = "Office refit, second floor", .status = "U",
            .phases = {{.code = "FITOUT", .description = "Fit-out", .status = "U"}}})
      .Job({.code = "QT300", .name = "Loading dock (quotation)", .status = "Q",
            .phases = {{.code = "DOCK", .description = "Dock and ramp", .status = "U"}}})
      .Job({.code = "FN400", .name = "Showroom lighting", .status = "F",
            .phases = {{.code = "LIGHT", .description = "Lighting", .status = "F"}}})
      .StandardMarkup({.division = "??", .profitCenter = "??", .phase = "??????",
                       .overheadRate = 0.05f, .markupRate = 0.10f})
      .StandardMarkup({.division = "01", .profitCenter = "??", .phase = "FRAME?",
                       .overheadRate = 0.08f, .markupRate = 0.12f})
      .Build();
}

}  // namespace company
