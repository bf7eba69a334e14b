// QJOB through its screens, headless: the invoice mode after QPST with the hand-over, the
// adjust mode from the job-cost menu, the exits and the callerProgram they leave, the job
// and phase status rules of the grid and the end of the grid's 360 lines.
#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "records/company/job_cost_company.h"
#include "records/job_cost_records.h"
#include "records/record_bytes.h"
#include "tests/posting/posting_fixture.h"
#include "tests/posting/qpst_scenario.h"

using namespace records;

namespace {

std::vector<std::pair<std::string, std::filesystem::path>> JobPrograms() {
  return {{"QJOB.EXE", std::filesystem::path(QUORVANE_PROGRAM_DIR) / "QJOB.EXE"}};
}

// The posting company with a vendor whose purchases go to work in process, the overhead
// applied account, and the jobs of the job-cost fixture.
void AddJobCompany(company::CompanyBuilder& c) {
  AddPostingCompany(c);
  c.Account("5800", "Overhead applied", "I", {{"01", "01"}})
      .SpecialAccount(31, "5800")
      .Vendor({.code = "V002", .name = "Job Supplier", .expenseAccount = "1400"});
}

company::JobCostBuilder Jobs(const QpstScenario& run) {
  company::JobCostBuilder jobs(run.DataDir().string());
  jobs.Job({.code = "J100", .name = "Warehouse",
            .phases = {{.code = "FOUND", .description = "Foundations",
                        .budget = {{.overheadRate = 0.15f, .markupRate = 0.10f,
                                    .reference = "J100"}}},
                       {.code = "FRAME", .description = "Framing", .status = "U"}}})
      .Job({.code = "J300", .name = "Quoted dock", .status = "Q",
            .phases = {{.code = "DOCK", .description = "Dock"}}})
      .Job({.code = "J400", .name = "New office", .status = "U",
            .phases = {{.code = "FIT", .description = "Fit-out", .status = "U"}}})
      .Job({.code = "J500", .name = "No phases yet"})
      .Job({.code = "J600", .name = "Finished hall", .status = "F",
            .phases = {{.code = "HALL", .description = "Hall", .status = "F"}}});
  return jobs;
}

void JobCostState(SharedState& s) { s.jobCostInstalled = "Y"; }

// QPST's invoice of amount on V002's work-in-process line, up to the transfer to QJOB.
std::string InvoiceToJobs(const std::string& number, const std::string& amount) {
  return "V002{Enter}{Enter}" + number + "{Enter}{Enter}{Enter}{Enter}" + amount +
         "{Enter}{Enter}" + amount + "{Enter}{F10}{Enter}{Enter}{Enter}YY";
}

JobPurchaseRecord PurchaseOf(const QpstScenario& run, int record) {
  return JobPurchaseRecord::Decode(
      RecordOfFile(run.DataFile("JCPURSER.RND"), kJobPurchaseRecordLength, record));
}

TEST(QjobScreens, InvoiceFromQpstIsDistributedToAJobAndQpstTakesOver) {
  QpstScenario run("qjob-invoice", JobPrograms());
  AddJobCompany(run.company);
  run.Build("9", JobCostState);
  Jobs(run).Build();
  // The line: purchase, job J100, phase FOUND from the list, account 5000 (one slot), 40.00,
  // the proposed markup and charge, the vendor's name as comment; then F10 and the posting.
  ASSERT_EQ(run.Run(InvoiceToJobs("55", "40") + "{snap grid}PJ100{Enter}FOUND{Enter}"
                    "5000{Enter}40{Enter}{snap markup}{Enter}{snap charge}{Enter}{Enter}"
                    "{snap line}{F10}YY{snap back}{F10}"),
            0);
  EXPECT_TRUE(Shows(run.Transfers(), "QPST QJOB QPST\nQJOB QPST QJOB\n")) << run.Transfers();
  std::string grid = run.Snap("grid");
  EXPECT_TRUE(Shows(run.Row("grid", 7), "Work in process amount")) << grid;
  EXPECT_TRUE(Shows(run.Row("grid", 7), "40.00")) << grid;
  EXPECT_TRUE(Shows(run.Row("grid", 24), "Enter 'P'urchase or 'C'hargeback")) << grid;
  EXPECT_TRUE(Shows(run.Row("markup", 24), "Enter markup rate for job.")) << run.Snap("markup");
  EXPECT_TRUE(Shows(run.Row("charge", 23), " Overhead        6.00")) << run.Snap("charge");
  EXPECT_TRUE(Shows(run.Row("line", 11), "50.00")) << run.Snap("line");
  EXPECT_TRUE(Shows(run.Row("back", 24), "Enter vendor code")) << run.Snap("back");

  // The purchase carries the hand-over: vendor, invoice, date, the A/P line's division.
  JobPurchaseRecord p = PurchaseOf(run, 1);
  EXPECT_EQ(p.vendorCode + p.invoiceNumber + p.entryDate, "V002      55910615");
  EXPECT_EQ(p.jobCode + p.phaseCode + p.accountText, "J100  FOUND 5000  0101");
  EXPECT_EQ(p.purchaseAmount, 40.0f);
  EXPECT_EQ(p.overheadAmount, 6.0f);
  EXPECT_EQ(p.jobCharge, 50.0f);
  EXPECT_EQ(p.purchaseComment, LeftJustify("Job Supplier", 30));
  // QPST's purchase journal lines, then QJOB's overhead: work in process +6, applied -6.
  auto batch = [&](int record) {
    return GlBatchRecord::Decode(
        RecordOfFile(run.DataFile("GLBKET18.RND"), kGlBatchRecordLength, record));
  };
  EXPECT_EQ(batch(4).journalCode + batch(4).batchKey, "GL1400  0101");
  EXPECT_EQ(batch(4).lineAmount, 6.0);
  EXPECT_EQ(batch(5).batchKey, "5800  0101");
  EXPECT_EQ(batch(5).lineAmount, -6.0);
}

TEST(QjobScreens, ExitsReturnWhereTheRunCameFromWithTheirCallerProgram) {
  // From the job-cost menu: QPST, its invoice to QJOB, QJOB left without posting back to QPST
  // with "QJBM" as caller, so that QPST returns to the job-cost menu; then the adjust mode,
  // left at its explanation, back to the menu with "QJOB".
  QpstScenario run("qjob-exits", JobPrograms());
  AddJobCompany(run.company);
  run.Build("9", [](SharedState& s) {
    s.jobCostInstalled = "Y";
    s.callerProgram = "MENU" + s.programSuffix;
  });
  Jobs(run).Build();
  ASSERT_EQ(run.Run("1" + InvoiceToJobs("56", "40") + "{F10}NN{F10}2{snap explain}N{Esc}", "QJBM"),
            0);
  EXPECT_EQ(run.Transfers(),
            "QJBM QPST QJBM\nQPST QJOB QPST\nQJOB QPST QJBM\nQPST QJBM QPST\n"
            "QJBM QJOB QJBM\nQJOB QJBM QJOB\nQJBM MENU QJBM\n");
  std::string explain = run.Snap("explain");
  EXPECT_TRUE(Shows(run.Row("explain", 2), "Adjust Job Purchases")) << explain;
  EXPECT_TRUE(Shows(run.Row("explain", 6), "accounts for Work in Process, Inventroy")) << explain;
  EXPECT_TRUE(Shows(run.Row("explain", 24), "Do you wish to proceed")) << explain;
  // From the payables menu QJOB goes back to QPST with its own code.
  QpstScenario plain("qjob-exits-menu", JobPrograms());
  AddJobCompany(plain.company);
  plain.Build("9", JobCostState);
  Jobs(plain).Build();
  ASSERT_EQ(plain.Run(InvoiceToJobs("57", "40") + "{F10}NN{F10}"), 0);
  EXPECT_EQ(plain.Transfers(), "QPST QJOB QPST\nQJOB QPST QJOB\nQPST MENU QPST\n");
}

TEST(QjobScreens, AdjustModeFindsTheInvoiceAndTheJobFieldKeepsItsStatusRules) {
  QpstScenario run("qjob-adjust", JobPrograms());
  AddJobCompany(run.company);
  run.company.Entry({.vendor = "V001", .invoice = "100", .date = "910601", .amount = -80});
  run.Build("9", JobCostState);
  Jobs(run).CostingFlag("N").Build();
  ASSERT_EQ(run.Run("2{snap vendor}V001{Enter}200{Enter}{snap missing} V001{Enter}100{Enter}"
                    "{snap grid}PJ300{Enter}{snap quoted} J500{Enter}{snap nophases} "
                    "J600{Enter}{snap finished} J400{Enter}{snap started}{F10}NN{F10}{Esc}",
                    "QJBM"),
            0);
  // No explanation without the job-costing flag: the vendor prompt at once.
  EXPECT_TRUE(Shows(run.Row("vendor", 24), "Press <f3> and <f4> to scroll vendor file."))
      << run.Snap("vendor");
  EXPECT_TRUE(Shows(run.Row("vendor", 1), "Adjust Job Purchases")) << run.Snap("vendor");
  EXPECT_TRUE(Shows(run.Snap("missing"), "Vendor invoice number not found."))
      << run.Snap("missing");
  // The invoice of the ledger: its date at row 7 above an empty grid.
  EXPECT_TRUE(Shows(run.Row("grid", 7), "Invoice Date: 06.01.91")) << run.Snap("grid");
  EXPECT_TRUE(Shows(run.Snap("quoted"), "This is a quotation.")) << run.Snap("quoted");
  EXPECT_TRUE(Shows(run.Snap("nophases"), "This job has no phases.")) << run.Snap("nophases");
  EXPECT_TRUE(Shows(run.Snap("finished"), "This job is completed.")) << run.Snap("finished");
  // J400 and its single phase are started as soon as they are taken, and stay started
  // though the grid was left without posting.
  EXPECT_TRUE(Shows(run.Row("started", 11), "J400  │FIT")) << run.Snap("started");
  company::JobCostBuilder built = Jobs(run);
  JobRecord j400 = JobRecord::Decode(RecordOfFile(run.DataFile("JCMASTER.RND"),
                                                  kJobMasterRecordLength,
                                                  built.JobRecordOf("J400")));
  EXPECT_EQ(j400.jobStatus, "S");
  JobPhaseRecord fit = JobPhaseRecord::Decode(RecordOfFile(run.DataFile("JCPHASES.RND"),
                                                           kJobPhaseRecordLength,
                                                           built.PhaseRecordOf("J400", "FIT")));
  EXPECT_EQ(fit.phaseStatus + fit.startedBy, "SJ400  ");
  EXPECT_EQ(std::filesystem::file_size(run.DataFile("JCPURSER.RND")), 0u);
  EXPECT_EQ(run.Transfers(), "QJBM QJOB QJBM\nQJOB QJBM QJOB\nQJBM MENU QJBM\n");
}

TEST(QjobScreens, TheGridEndsAfterItsThreeHundredSixtiethLine) {
  QpstScenario run("qjob-360", JobPrograms());
  AddJobCompany(run.company);
  run.company.Entry({.vendor = "V001", .invoice = "100", .date = "910601", .amount = -360});
  run.Build("9", JobCostState);
  company::JobCostBuilder jobs = Jobs(run);
  jobs.CostingFlag("N");
  for (int r = 1; r <= 360; ++r) {
    JobPurchaseRecord p;
    p.jobCode = "J100";
    p.phaseCode = "FOUND";
    p.vendorCode = "V001";
    p.division = p.profitCenter = "01";
    p.entryDate = "910601";
    p.chargeKind = "P";
    p.accountText = "5000  0101";
    p.purchaseAmount = p.jobCharge = 1;
    p.debitCredit = "D";
    p.nextPurchase = static_cast<std::int16_t>(r < 360 ? r + 1 : 0);
    p.purchaseComment = "Line " + std::to_string(r);
    p.invoiceNumber = "   100";
    jobs.Purchase(p);
  }
  jobs.Build();
  ASSERT_EQ(run.Run("2V001{Enter}100{Enter}{snap first}{End}{snap last}{Down}{snap ended}NN{F10}",
                    "QJBM"),
            0);
  EXPECT_TRUE(Shows(run.Row("first", 22), "360.00")) << run.Snap("first");
  EXPECT_TRUE(Shows(run.Row("last", 7), "Page   36")) << run.Snap("last");
  EXPECT_TRUE(Shows(run.Row("last", 20), "J100")) << run.Snap("last");
  EXPECT_TRUE(Shows(run.Row("ended", 24), "Are the above correct")) << run.Snap("ended");
  // The question stands alone on its row: the prompt of the field left is gone.
  EXPECT_FALSE(Shows(run.Row("ended", 24), "Enter 'P'urchase")) << run.Snap("ended");
}

TEST(QjobScreens, AFinishedJobsFinalAccountNeedsTheWorkInProcessAccount) {
  // Assigned to jobs by the question (no work-in-process amount), without a work-in-process
  // account: the final account of a finished job is refused, for its lines would go into
  // the batch without their offset.
  QpstScenario run("qjob-final", JobPrograms());
  AddJobCompany(run.company);
  run.company.SpecialAccount(30, "");
  run.company.Vendor({.code = "V003", .name = "Supplies", .expenseAccount = "5000"});
  run.Build("9", JobCostState);
  Jobs(run).CostingFlag("N").Build();
  ASSERT_EQ(run.Run("V003{Enter}{Enter}58{Enter}{Enter}{Enter}{Enter}40{Enter}{Enter}40{Enter}"
                    "{F10}{Enter}{Enter}{Enter}YYY{snap grid}PJ600{Enter}{snap refused}"),
            0);
  EXPECT_TRUE(Shows(run.Row("grid", 7), "Invoice Date: 06.15.91")) << run.Snap("grid");
  EXPECT_TRUE(Shows(run.Snap("refused"), "Work in process account has not been set up."))
      << run.Snap("refused");
  EXPECT_FALSE(Shows(run.Snap("refused"), "post to final GL account")) << run.Snap("refused");
}

TEST(QjobScreens, PhaseStatusRulesInInvoiceMode) {
  // An invoice assigned to jobs by the question: a finished job asks for its final account
  // and then lets its finished phase through; an unstarted phase chosen from the list is
  // started with the invoice date; a finished phase of a started job is refused.
  QpstScenario run("qjob-phases", JobPrograms());
  AddJobCompany(run.company);
  run.company.Vendor({.code = "V003", .name = "Supplies", .expenseAccount = "5000"});
  run.Build("9", JobCostState);
  company::JobCostBuilder jobs = Jobs(run);
  jobs.CostingFlag("N")
      .Job({.code = "J700", .name = "Half done",
            .phases = {{.code = "DONE", .description = "Done part", .status = "F"},
                       {.code = "OPEN", .description = "Open part"}}})
      .Build();
  ASSERT_EQ(run.Run("V003{Enter}{Enter}59{Enter}{Enter}{Enter}{Enter}40{Enter}{Enter}40{Enter}"
                    "{F10}{Enter}{Enter}{Enter}YYY"
                    "PJ600{Enter}{snap final}Y{snap hall}{Up}"
                    "PJ100{Enter}FRAME{Enter}{snap frame}{Up}"
                    "PJ700{Enter}DONE{Enter}{snap done} {snap again}{F10}NN"),
            0);
  EXPECT_TRUE(Shows(run.Row("final", 24), "Job is completed, post to final GL account"))
      << run.Snap("final");
  EXPECT_TRUE(Shows(run.Row("hall", 11), "J600  │HALL")) << run.Snap("hall");
  EXPECT_FALSE(Shows(run.Snap("hall"), "This phase is completed.")) << run.Snap("hall");
  JobPhaseRecord frame = JobPhaseRecord::Decode(
      RecordOfFile(run.DataFile("JCPHASES.RND"), kJobPhaseRecordLength,
                   jobs.PhaseRecordOf("J100", "FRAME")));
  EXPECT_EQ(frame.phaseStatus + frame.startedBy, "S910615");
  EXPECT_TRUE(Shows(run.Snap("done"), "This phase is completed.")) << run.Snap("done");
  // The list is offered again.
  EXPECT_TRUE(Shows(run.Row("again", 11), "J700  │")) << run.Snap("again");
  EXPECT_FALSE(Shows(run.Snap("again"), "Are the above correct")) << run.Snap("again");
}

TEST(QjobScreens, AWorkInProcessAmountNeedsTheOverheadAppliedAccount) {
  // Without the overhead-applied account QJOB says so, runs no grid and goes back to QPST,
  // whose posting stands.
  QpstScenario run("qjob-overhead", JobPrograms());
  AddJobCompany(run.company);
  run.company.SpecialAccount(31, "");
  run.Build("9", JobCostState);
  Jobs(run).Build();
  ASSERT_EQ(run.Run(InvoiceToJobs("61", "40") + "{snap missing} {snap back}{F10}"), 0);
  EXPECT_TRUE(Shows(run.Row("missing", 24), "Overhead applied account has not been set up."))
      << run.Snap("missing");
  EXPECT_TRUE(Shows(run.Row("back", 24), "Enter vendor code")) << run.Snap("back");
  EXPECT_TRUE(Shows(run.Transfers(), "QPST QJOB QPST\nQJOB QPST QJOB\n")) << run.Transfers();
  EXPECT_EQ(std::filesystem::file_size(run.DataFile("JCPURSER.RND")), 0u);
}

}  // namespace
