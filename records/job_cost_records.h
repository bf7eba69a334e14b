// The job-cost files that the job distribution QJOB reads and writes. They belong to the
// suite's job-cost module, which creates jobs, phases and budgets; QJOB starts jobs and
// phases, adds purchases to the phase and budget totals and writes one JobPurchaseRecord per
// distributed line. Only the positions below are read or written; every other byte of a
// record is kept as read.
//
// JCINDEX, record length 8: the sorted job index, shaped as APINDEX (count in record 1,
// 6-character job code and the job's JCMASTER record).
//
// JCMASTER, record length 250. Record 1 JobControlRecord:
//   offset size  meaning
//   1      2     jobCount          int16
//   3      2     secondCount       int16   read, not used
//   5      1     jobCostingFlag            "Y": invoice lines on the work-in-process account
//                                          go to jobs without asking
//   7      1     secondFlag                read, not used
// JobRecord:
//   1      6     jobCode
//   7      30    jobName
//   117    1     jobStatus                 "Q" quotation, "U" unstarted, "S" started,
//                                          "F" finished
//   211    2     firstPhaseRecord  int16   first JCPHASES record of the job's phases
//
// JCPHASES, record length 200; record 1 holds two int16 counts at 1-2 and 3-4. JobPhaseRecord:
//   1      6     jobCode
//   7      6     phaseCode
//   13     30    phaseDescription
//   138    2     nextPhase         int16   next phase of the same job, 0 = last
//   140    2     firstBudgetRecord int16   first JCBUDDET record of the phase
//   146    2     firstPurchaseRecord int16 newest JCPURSER record of the phase, 0 = none
//   148    6     startedBy                 written when the phase is started
//   160    4     purchasesPosted   single  raised by each purchase's cost
//   168    4     loweredTotal      single  lowered by each purchase's cost
//   172    1     phaseStatus               "U" unstarted, "S" started, "F" finished
//   181    4     raisedTotal       single  raised by each purchase's cost
//
// JCBUDDET, record length 100; record 1 holds the int16 count at 1-2. JobBudgetRecord, chained
// per phase:
//   19     1     detailType                only "P" details are used
//   64     4     overheadRate      single  fraction of the purchase
//   69     4     markupRate        single  fraction of the purchase
//   77     12    reference                 its first 6 characters are compared
//   89     1     closedFlag                "Y": closed, skipped
//   91     4     postedMark        single  1.0 once a purchase is posted against the detail
//   95     2     nextDetail        int16   next detail of the phase, 0 = last
//   97     4     postedAmount      single  raised by each purchase's cost
//
// JCSTDMKP, record length 34, no header (records = file length / 34). StandardMarkupRecord:
//   1      1     markupType                only "P" records are used
//   2      2     divisionPattern           "?" matches any character
//   4      2     profitCenterPattern
//   6      6     phasePattern
//   16     4     overheadRate      single
//   21     4     markupRate        single
//   12-15, 20, 25-34 not used here
//
// JCPURSER, record length 150, no header (records = file length / 150; a new purchase goes
// to count + 1). JobPurchaseRecord, written by QJOB only:
//   1      6     jobCode
//   7      6     phaseCode
//   13     6     vendorCode                blanked when the purchase is taken back
//   19     2     division                  of the invoice's A/P line
//   21     2     profitCenter
//   23     6     entryDate                 invoice date yymmdd
//   29     1     chargeKind                "P" purchase, "C" chargeback
//   30     10    accountText               account (6), division (2), profit centre (2)
//   40     4     purchaseAmount    single  negative for a credit line
//   44     4     markupRate        single
//   48     4     jobCharge         single
//   52     1     debitCredit               "D" or "C"
//   53     4     overheadAmount    single
//   57     4     markupAmount      single  jobCharge - overheadAmount - purchaseAmount
//   61     1     billedFlag                "N"
//   62     6     finalPostingInvoice       the invoice number when posted to a finished
//                                          job's final account, else blank
//   68     2     nextPurchase      int16   next record of the same invoice, 0 = last
//   70     30    purchaseComment
//   100    2     reservedWord      int16   0
//   102    4     finalPostingCharge single the job charge when posted to a final account
//   106    2     nextPhasePurchase int16   the phase's previous newest purchase
//   108    6     invoiceNumber             blanked when the purchase is taken back
//   114    6     purchaseOrderNumber
//   120    1     salesTaxCode              blank
//   121    4     salesTaxPercent   single  0
//   125    26    blank
// A purchase sits in two chains: its phase's, newest first from firstPurchaseRecord through
// nextPhasePurchase, and its invoice's, in the order written, through nextPurchase.
//
//   JobPhaseRecord p = JobPhaseRecord::Decode(bytes);
//   p.purchasesPosted += cost;  PutRecord(file, record, p.Encode());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace records {

inline constexpr int kJobIndexRecordLength = 8;
inline constexpr int kJobMasterRecordLength = 250;
inline constexpr int kJobPhaseRecordLength = 200;
inline constexpr int kJobBudgetRecordLength = 100;
inline constexpr int kStandardMarkupRecordLength = 34;
inline constexpr int kJobPurchaseRecordLength = 150;
// The last JCPURSER record that the int16 chain pointers can name.
inline constexpr int kMaxJobPurchaseRecord = 32767;

struct JobControlRecord {
  std::int16_t jobCount = 0, secondCount = 0;
  std::string jobCostingFlag, secondFlag;
  std::string raw;

  static JobControlRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct JobRecord {
  std::string jobCode, jobName, jobStatus;
  std::int16_t firstPhaseRecord = 0;
  std::string raw;

  static JobRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct JobPhaseRecord {
  std::string jobCode, phaseCode, phaseDescription;
  std::int16_t nextPhase = 0, firstBudgetRecord = 0, firstPurchaseRecord = 0;
  std::string startedBy;
  float purchasesPosted = 0, loweredTotal = 0, raisedTotal = 0;
  std::string phaseStatus;
  std::string raw;

  static JobPhaseRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct JobBudgetRecord {
  std::string detailType;
  float overheadRate = 0, markupRate = 0;
  std::string reference, closedFlag;
  float postedMark = 0;
  std::int16_t nextDetail = 0;
  float postedAmount = 0;
  std::string raw;

  bool Usable() const { return closedFlag != "Y" && detailType == "P"; }
  static JobBudgetRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct StandardMarkupRecord {
  std::string markupType, divisionPattern, profitCenterPattern, phasePattern;
  float overheadRate = 0, markupRate = 0;
  std::string raw;

  static StandardMarkupRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct JobPurchaseRecord {
  std::string jobCode, phaseCode, vendorCode, division, profitCenter, entryDate, chargeKind;
  std::string accountText;
  float purchaseAmount = 0, markupRate = 0, jobCharge = 0;
  std::string debitCredit;
  float overheadAmount = 0, markupAmount = 0;
  std::string billedFlag, finalPostingInvoice;
  std::int16_t nextPurchase = 0;
  std::string purchaseComment;
  std::int16_t reservedWord = 0;
  float finalPostingCharge = 0;
  std::int16_t nextPhasePurchase = 0;
  std::string invoiceNumber, purchaseOrderNumber, salesTaxCode;
  float salesTaxPercent = 0;
  std::string raw;

  static JobPurchaseRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace records
