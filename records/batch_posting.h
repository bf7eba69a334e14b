// The one writer of general-ledger batches: a list of distribution lines appended to the
// period's batch file GLBKET + period (file 10) as GlBatchRecords, each linked into the
// period chain of its account, division and profit centre in GLBUDGET (file 9), with the
// period amounts rolled forward. The caller holds GLINDEX (6), GLACCTS (8), GLBUDGET and the
// batch file open (under those numbers unless BatchPosting::files names others) and locked as
// its posting requires.
//
// The posting programs differ in how they write a batch; a JournalPolicy holds those
// differences, and the presets below are the policies of the programs:
//
//                     PurchaseJournal   GeneralJournal    CashDisbursement (CD)
//                     (QPST, "PJ")      (QJOB, "GL")      QPRE / QPAY / QMAN
//   sign              D +|x|, C -x,     D +|x|, C -x,     QPRE as stored; QPAY, QMAN the
//                     x rounded         as stored         stored value for D, negated else
//   conversion        all but A/P and   none              QPRE none; QPAY bank, discount at
//                     exchange accounts                   the rate, others at a second
//                                                         rate; QMAN all but A/P, exchange
//                                                         and bank
//   last-line rounding yes              no                no
//   slot fallback     none              first used slot   same profit centre, then first
//                                                         used slot, "*dvpc*" marked
//   header            once, first       with each line    QPAY, QMAN once; QPRE per vendor
//   flush per record  yes               no                yes
//   period amounts    stored rounded    added as they are stored rounded
//
// Before the first write the batch file's count, the GLBUDGET record of each line and its
// chain pointers for the period are checked against the files: a damaged one raises the
// damaged-file error (lib/frame/damaged_file.h) and nothing is written.
//
//   BatchPosting p; p.period = 14; p.entryDate = "910615"; ...
//   BatchResult r = PostBatch(PurchaseJournalPolicy(), p, lines);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lib/frame/data_files.h"
#include "records/gl_records.h"

namespace records {

enum class AmountSign {
  kRoundedDebitPositive,  // "D" +|x|, else -x, x the line amount rounded to 2 places
  kDebitPositive,         // "D" +|x|, else -x, x as stored
  kStoredDebit,           // "D" the stored value, else its negation; the debit negated for "D"
  kAsStored,              // the stored value; already signed
};

enum class SlotFallback {
  kNone,                         // no slot of the line's division and profit centre: dropped
  kFirstUsed,                    // the first used slot
  kSameProfitCenterThenFirstUsed,
};

enum class HeaderWrite {
  kOnceBeforeLines,  // counters raised and the header rewritten before the first line
  kPerVendor,        // raised before each line whose vendor differs from the previous line's
  kWithEachLine,     // raised in memory; the header is rewritten after each record
};

struct JournalPolicy {
  std::string journalCode;  // "PJ", "GL", "CD"
  AmountSign sign = AmountSign::kRoundedDebitPositive;
  bool convert = true;           // apply the posting's rates (BatchPosting)
  bool lastLineRounding = false;  // the last line takes up a difference below 0.50
  bool skipZeroLines = false;     // a line whose amount rounds to 0 is not written
  SlotFallback slotFallback = SlotFallback::kNone;
  bool markFallbackDescription = false;  // first 24 characters + "*" + dv + pc + "*"
  HeaderWrite header = HeaderWrite::kOnceBeforeLines;
  bool flushEachRecord = true;
  bool roundStoredPeriodAmounts = true;  // RoundStoredAmount(old, 2) + amount

  // Field values.
  bool blankCurrency = false;          // GL: currencyCode blank
  bool describeAsInvoice = false;      // GL: vendor + " invoice " + invoice + "."
  bool marksWithManualCheck = false;   // CD: vendor code + manualCheck, rest blank
  bool invoiceFromDescription = false; // CD: characters 12-17 after "inv " at 8-11
  std::int16_t fixedApEntryType = 0;   // GL: 9; 0 takes the posting's
  bool negateDiscount = false;         // QPRE, QPAY: discountAmount = -discount
  bool originalIsNegatedAmount = false;  // QMAN: originalAmount = -lineAmount
};

JournalPolicy PurchaseJournalPolicy();   // QPST
JournalPolicy GeneralJournalPolicy();    // QJOB
JournalPolicy PreparationDisbursementPolicy();  // QPRE
JournalPolicy PaymentDisbursementPolicy();      // QPAY
JournalPolicy ManualDisbursementPolicy();       // QMAN

// One line to post: the distribution line and the payment fields that travel with it.
struct BatchLine {
  GlDistributionLine line;
  double discount = 0, debit = 0, originalAmount = 0;
  std::string reference{};    // lineReference
  std::string checkNumber{};  // per line (QPRE); "" takes the posting's
  std::string vendorCode{};   // per line (QPRE); "" takes the posting's
  std::string currencyCode{}; // per line (QPRE); "" takes the posting's
  // Written in place of the line's description (QMAN's cash vendor bank line: the name);
  // the invoice number is still read from the line's own description.
  std::string batchDescription{};
};

// The file numbers the batch writer works on; the module's plan by default (QJOB has its own).
struct BatchFiles {
  int accountIndex = kAccountIndexFile;  // GLINDEX
  int account = kAccountFile;            // GLACCTS
  int accountTotals = kAccountTotalsFile;  // GLBUDGET
  int periodBatch = kPeriodBatchFile;    // GLBKET + period
};

// What all lines of one transaction share.
struct BatchPosting {
  int period = 0;  // 1-36
  std::string entryDate, vendorCode, currencyCode, invoiceNumber, checkNumber;
  std::int16_t apEntryType = 0;
  std::string manualCheck = "N";  // CD: "N" printed by the check program, "Y" by hand
  // Conversion: accounts not converted, accounts at the transaction rate, the rest at rate.
  std::vector<std::string> unconvertedAccounts;
  std::vector<std::string> transactionRateAccounts;
  double transactionRate = 1.0;
  double rate = 1.0;
  // Accounts whose lines keep their description when posted through a fallback slot.
  std::vector<std::string> unmarkedAccounts;
  // Shown before each line is written (the program's progress message).
  std::function<void(const GlDistributionLine&)> onLine;
  BatchFiles files;
};

struct BatchResult {
  int linesWritten = 0;
  double total = 0;                    // of the amounts written
  std::vector<std::int32_t> records;   // batch records written, in order
};

BatchResult PostBatch(const JournalPolicy& policy, const BatchPosting& posting,
                      const std::vector<BatchLine>& lines);

// The check PostBatch makes before its first write, for a posting that writes other files
// first: the batch file's count, and for each line the GLBUDGET record its slot names and
// that record's chain pointers of period. A damaged one is raised, and then false.
bool PeriodBatchIsSound(const JournalPolicy& policy, int period,
                        const std::vector<GlDistributionLine>& lines,
                        const BatchFiles& files = {});

// The slot a line posts to: the first slot of the line's division and profit centre with a
// budget record above 0, else the policy's fallback. index is -1 when there is none.
struct SlotChoice {
  int index = -1;
  bool fallback = false;
};
SlotChoice ChooseBudgetSlot(const GlAccountRecord& account, const std::string& division,
                            const std::string& profitCenter, SlotFallback fallback);

// The last period that a posting in period rolls forward to.
int RollForwardLimit(int period, const std::string& accountType);

}  // namespace records
