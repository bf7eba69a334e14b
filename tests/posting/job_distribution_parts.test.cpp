// The pieces of the job distribution that the grid relies on: the markup lookup of a line
// from the phase's budget details or the standard markup table, the proposed job charge,
// and the grid line's text.
#include <gtest/gtest.h>

#include "posting/QJOB/markup_lookup.h"
#include "records/job_cost_files.h"
#include "tests/posting/job_cost_fixture.h"

namespace {

class MarkupLookup : public JobCostTest {
 protected:
  void SetUp() override {
    JobCostTest::SetUp();
    AddJobCostCompany();
    jobs.StandardMarkup({.division = "01", .profitCenter = "??", .phase = "FRAME?",
                         .overheadRate = 0.08f, .markupRate = 0.12f});
  }
  qjob::LineMarkup Look(const qjob::JobDistributionLine& line, const char* phase) {
    return qjob::LookUpMarkup(line, jobs.PhaseRecordOf(line.job, phase),
                              records::ReadStandardMarkups(qjob::kMarkupFile), "01", "01");
  }
};

TEST_F(MarkupLookup, BudgetDetailOfTheJobGivesTheRatesOnDebitAndCreditLines) {
  Open();
  for (const char* letter : {"D", "C"}) {
    qjob::JobDistributionLine line = JobLine("J100", "FOUND", "5000", 100, letter);
    qjob::LineMarkup m = Look(line, "FOUND");
    double sign = std::string(letter) == "C" ? -1 : 1;
    EXPECT_DOUBLE_EQ(m.overheadRate, 0.15);
    EXPECT_DOUBLE_EQ(m.markupRate, 0.10);
    EXPECT_DOUBLE_EQ(m.overhead, 15 * sign);
    EXPECT_DOUBLE_EQ(qjob::ProposedCharge(line.SignedAmount(), m.markupRate, m.overhead),
                     125 * sign);
  }
}

TEST_F(MarkupLookup, StandardMarkupTypedMarkupAndFinalAccount) {
  Open();
  qjob::JobDistributionLine line = JobLine("J100", "FRAME", "5000", 100, "D");
  // No detail for the phase: the standard markup of its pattern.
  qjob::LineMarkup m = Look(line, "FRAME");
  EXPECT_DOUBLE_EQ(m.overheadRate, 0.08);
  EXPECT_DOUBLE_EQ(m.markupRate, 0.12);
  // A markup typed in the line stands; a line on a final account carries no overhead.
  line.markupText = "0.3";
  line.finalAccount = "Y";
  m = Look(line, "FRAME");
  EXPECT_DOUBLE_EQ(m.markupRate, 0.3);
  EXPECT_DOUBLE_EQ(m.overhead, 0);
}

TEST(JobDistributionLine, TextIsEightyFiveCharactersAndKeysLeaveOutTheFlag) {
  qjob::JobDistributionLine l;
  l.kind = "P";
  l.job = "J100";
  l.amount = 12.5;
  l.debitCredit = "C";
  l.overhead = -1.25f;
  l.comment = "Bolts";
  l.finalAccount = "Y";
  std::string text = l.Encode();
  ASSERT_EQ(text.size(), 85u);
  EXPECT_EQ(text.substr(0, 7), "PJ100  ");
  EXPECT_EQ(text.substr(49, 1), "C");
  EXPECT_EQ(text.substr(84), "Y");
  qjob::JobDistributionLine back = qjob::JobDistributionLine::Decode(text);
  EXPECT_EQ(back.Encode(), text);
  EXPECT_EQ(back.SignedAmount(), -12.5);
  back.finalAccount = "N";
  EXPECT_EQ(back.PurchaseKey(), l.PurchaseKey());
}

}  // namespace
