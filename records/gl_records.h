// The general-ledger files that payables postings read and append to: the account master
// GLACCTS, the period totals GLBUDGET, the period batch files GLBKET01-GLBKET36, and the
// 49-character distribution line the posting screens hold (GLINDEX is an index file of the
// same shape as APINDEX).
//
// GLACCTS, record length 253, GlAccountRecord
//   offset size  meaning
//   1      6     accountCode
//   7      30    accountName
//   37     1     accountKind               "H" heading, "T" total, else a posting account
//   38     3     accountFlags              kept as read
//   41     1     accountType               "I" income statement, else balance sheet
//   42     8     kept as read
//   50     204   budgetSlots               34 slots of 6 at 50 + 6(s-1):
//                                            slotDivision (2), slotProfitCenter (2),
//                                            budgetRecord int16 (GLBUDGET record; <= 0 unused)
//
// GLBUDGET, record length 800, no header, GlBudgetRecord
//   1      10    budgetKey                 account + division + profit centre
//   11     8     openingBalance    double
//   19     192   periods 1-12, 16 each at 19 + 16(p-1):
//                  periodAmount double, firstBatchEntry int32, lastBatchEntry int32
//   211    576   periods 13-36, 24 each at 211 + 24(p-13):
//                  periodBudget double, periodAmount double, firstBatchEntry int32,
//                  lastBatchEntry int32
//   787    14    unused, kept as read
// periodAmount is cumulative to the end of the year ("I" accounts) or to period 36.
//
// GLBKET + "01".."36", record length 160. Record 1 GlBatchHeaderRecord, entry k record k + 1.
// GlBatchHeaderRecord
//   1      4     entryCount        int32
//   5      4     postingCounter    single  raised for each posting
//   9      4     generalJournalCounter     single  journal "GL"
//   13     8     otherJournalCounters1     two singles, not written here
//   21     4     purchaseJournalCounter    single  journal "PJ"
//   25     4     cashDisbursementCounter   single  journal "CD"
//   29     4     otherJournalCounter2      single  not written here
//   33     128   kept as read
//
// GlBatchRecord
//   1      10    batchKey                  account + division + profit centre
//   11     2     currencyCode
//   13     2     sourceModule              "AP"
//   15     6     entryDate                 yymmdd
//   21     4     postingNumber     single
//   25     8     lineAmount        double  home currency, debit positive
//   33     30    lineDescription
//   63     12    vendorMarks               code twice; "CD": code, manualCheck, checkPrinted
//   75     2     journalCode               "PJ", "GL", "CD" ("PR" payroll)
//   77     4     journalNumber     single
//   81     6     invoiceNumber             right-justified
//   87     6     checkNumber               right-justified
//   93     2     apEntryType       int16
//   95     8     discountAmount    double
//   103    6     lineReference
//   109    8     originalAmount    double
//   117    8     debitApplied      double
//   125    8     spareAmount1      double
//   133    8     spareAmount2      double
//   141    10    blank
//   151    4     nextBatchEntry    int32   next entry of the key in this period, 0 = end
//   155    6     unused, kept as read
//
// GlDistributionLine (49 characters, in memory and in the payment work files)
//   1      6     lineAccount
//   7      30    lineDescription
//   37     2     lineDivision
//   39     2     lineProfitCenter
//   41     8     lineAmount        double  entered positive
//   49     1     debitCredit               "D" or "C"
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records {

inline constexpr int kGlAccountRecordLength = 253;
inline constexpr int kGlBudgetRecordLength = 800;
inline constexpr int kGlBatchRecordLength = 160;
inline constexpr int kGlDistributionLineLength = 49;
inline constexpr int kBudgetSlots = 34;

struct BudgetSlot {
  std::string slotDivision, slotProfitCenter;
  std::int16_t budgetRecord = 0;
};

struct GlAccountRecord {
  std::string accountCode, accountName, accountKind, accountFlags, accountType;
  std::array<BudgetSlot, kBudgetSlots> budgetSlots;  // slot 1 at [0]
  std::string raw;

  static GlAccountRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct PeriodTotals {
  double periodBudget = 0;  // periods 13-36 only
  double periodAmount = 0;
  std::int32_t firstBatchEntry = 0, lastBatchEntry = 0;
};

struct GlBudgetRecord {
  std::string budgetKey;
  double openingBalance = 0;
  std::array<PeriodTotals, 37> periods;  // periods[1] .. periods[36]; [0] unused
  std::string raw;

  static GlBudgetRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct GlBatchHeaderRecord {
  std::int32_t entryCount = 0;
  float postingCounter = 0, generalJournalCounter = 0;
  std::array<float, 2> otherJournalCounters1{};
  float purchaseJournalCounter = 0, cashDisbursementCounter = 0, otherJournalCounter2 = 0;
  std::string raw;

  static GlBatchHeaderRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct GlBatchRecord {
  std::string batchKey, currencyCode, sourceModule, entryDate;
  float postingNumber = 0;
  double lineAmount = 0;
  std::string lineDescription, vendorMarks, journalCode;
  float journalNumber = 0;
  std::string invoiceNumber, checkNumber;
  std::int16_t apEntryType = 0;
  double discountAmount = 0;
  std::string lineReference;
  double originalAmount = 0, debitApplied = 0, spareAmount1 = 0, spareAmount2 = 0;
  std::int32_t nextBatchEntry = 0;
  std::string raw;

  static GlBatchRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct GlDistributionLine {
  std::string lineAccount, lineDescription, lineDivision, lineProfitCenter;
  double lineAmount = 0;
  std::string debitCredit;

  static GlDistributionLine Decode(std::string_view text);
  std::string Encode() const;
};

// Splits line k (1-based) of the program's line array into its six text parts; an empty
// (or missing) line gives six empty parts.
void SplitDistributionLine(const std::vector<std::string>& lines, int k, std::string& account,
                           std::string& description, std::string& division,
                           std::string& profitCenter, std::string& amountBytes,
                           std::string& debitCredit);

}  // namespace records
