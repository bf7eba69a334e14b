// A small job-cost company for the job distribution's tests: the posting company with the
// overhead-applied account and a final-cost account, two jobs (J100 started, with the phases
// FOUND and FRAME; J200 finished, with the phase LIGHT) and the files opened under QJOB's own
// numbers. FOUND has a budget detail for the job (rates 0.15 / 0.10) and one for the vendor
// V001, which the posting charges.
#pragma once

#include <string>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "posting/QJOB/job_files.h"
#include "posting/QJOB/job_line.h"
#include "posting/common/job_distribution_handover.h"
#include "records/company/job_cost_company.h"
#include "records/job_cost_records.h"
#include "tests/posting/posting_fixture.h"

// Adds a job-cost builder to the company's own; both work in the same directory. A test calls
// AddJobCostCompany, adds what else it needs to the builders and then calls Open.
class JobCostTest : public CompanyTest {
 protected:
  void AddJobCostCompany() {
    AddPostingCompany(company);
    company.Account("5800", "Overhead applied", "I", {{"01", "01"}})
        .Account("6000", "Final job costs", "I", {{"01", "01"}})
        .SpecialAccount(31, "5800");
    // The order of FOUND's budget details matters, since Detail counts them from 0: 0 is the job's
    // own with the rates, 1 is the vendor's.
    jobs.Job({.code = "J100", .name = "Warehouse",
              .phases = {{.code = "FOUND", .description = "Foundations",
                          .budget = {{.overheadRate = 0.15f, .markupRate = 0.10f,
                                      .reference = "J100"},
                                     {.reference = "V001"}}},
                         {.code = "FRAME", .description = "Framing"}}})
        .Job({.code = "J200", .name = "Showroom", .status = "F",
              .phases = {{.code = "LIGHT", .description = "Lighting", .status = "F"}}});
  }

  // Builds both and opens the files as QJOB does for a posting.
  void Open() {
    // Both builders must have written their files before any is opened.
    Build();
    jobs.Build();
    OpenFiles();
  }
  // Opens without building. The batch file and GLBUDGET are not among these, so tests read them
  // from disk by path.
  void OpenFiles() {
    OpenDataFile(qjob::kAccountIndexFile, "GLINDEX", kAccountIndexLength);
    OpenDataFile(qjob::kAccountFile, "GLACCTS", kAccountLength);
    OpenDataFile(qjob::kPurchaseFile, "JCPURSER", records::kJobPurchaseRecordLength);
    OpenDataFile(qjob::kJobIndexFile, "JCINDEX", records::kJobIndexRecordLength);
    OpenDataFile(qjob::kJobFile, "JCMASTER", records::kJobMasterRecordLength);
    OpenDataFile(qjob::kPhaseFile, "JCPHASES", records::kJobPhaseRecordLength);
    OpenDataFile(qjob::kMarkupFile, "JCSTDMKP", records::kStandardMarkupRecordLength);
    OpenDataFile(qjob::kBudgetFile, "JCBUDDET", records::kJobBudgetRecordLength);
  }

  // jobAmount is what the lines must add up to: 60 and 40 pass for 100, 60 and 50 do not. With 0
  // the tests also post lines of other totals.
  static JobDistributionHandover Handover(double jobAmount) {
    JobDistributionHandover h;
    h.vendorCode = "V001  ";
    h.division = "01";
    h.profitCenter = "01";
    h.invoiceDate = "910615";
    h.vendorName = "First Vendor";
    h.invoiceNumber = "   100";
    h.purchaseOrderNumber = "PO1234 ";
    h.jobAmount = jobAmount;
    h.periodNumber = 18;
    // Must match the period number when the posting makes general-ledger lines; 18 with "19" is
    // refused.
    h.periodSuffix = "18";
    return h;
  }

  // The amount is given without a sign and the letter decides it, but overhead is taken as it
  // stands, so a credit line needs a negative one.
  static qjob::JobDistributionLine JobLine(const std::string& job, const std::string& phase,
                                           const std::string& account, double amount,
                                           const std::string& letter, float overhead = 0,
                                           const std::string& charge = "",
                                           const std::string& comment = "Lumber") {
    qjob::JobDistributionLine l;
    l.kind = "P";
    l.job = LeftJustify(job, 6);
    l.phase = LeftJustify(phase, 6);
    l.account = LeftJustify(account, 6);
    l.division = "01";
    l.profitCenter = "01";
    l.amount = amount;
    l.markupText = LeftJustify("0", 8);
    double signedAmount = letter == "C" ? -amount : amount;
    // Without a given charge the line is charged its signed amount plus overhead, with no markup.
    // The first character of the number's text, the place of the sign, is dropped unless the sum
    // is negative: a debit of 100 with 10 overhead gives "110", a credit of 20 gives "-20".
    l.chargeText = LeftJustify(charge.empty() ? NumberText(signedAmount + overhead).substr(
                                                    signedAmount + overhead < 0 ? 0 : 1)
                                              : charge,
                               10);
    l.debitCredit = letter;
    l.overhead = overhead;
    l.comment = LeftJustify(comment, 30);
    return l;
  }

  // Reads through the open purchase file, so it needs Open first.
  static records::JobPurchaseRecord Purchase(int record) {
    return records::JobPurchaseRecord::Decode(Record(qjob::kPurchaseFile, record));
  }
  // The record number comes from the builder, not from a search in the files.
  records::JobPhaseRecord Phase(const std::string& job, const std::string& phase) {
    return records::JobPhaseRecord::Decode(Record(qjob::kPhaseFile, jobs.PhaseRecordOf(job, phase)));
  }
  records::JobBudgetRecord Detail(const std::string& job, const std::string& phase, int k) {
    return records::JobBudgetRecord::Decode(
        Record(qjob::kBudgetFile, jobs.BudgetRecordOf(job, phase, k)));
  }

  // dir comes from the base class, so it already exists when this initialiser runs.
  company::JobCostBuilder jobs{dir.path()};
};
