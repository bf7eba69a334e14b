// The general-ledger batch writer and the journal policies of the posting programs.
#include "records/batch_posting.h"

#include <algorithm>
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "lib/index/index_area.h"
#include "platform/files/record_files.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace records {
namespace {

// Writes a distribution to the period's batch file and carries its amounts into the budget
// records. PostBatch has PeriodBatchIsSound check the targets before it writes, then signs and
// converts each line, finds its account and budget slot, appends a batch record, links it into the
// period's chain and rolls the amount forward. A JournalPolicy from one of the policy functions
// decides how these steps differ between journals. Record 1 is the header, whose counters number
// the postings and whose entry count gives the place of the next record.
bool Contains(const std::vector<std::string>& accounts, const std::string& account) {
  std::string a = TrimRight(account);
  if (a.empty()) return false;
  return std::any_of(accounts.begin(), accounts.end(),
                     [&](const std::string& x) { return TrimRight(x) == a; });
}

// The counter of the journal: "GL", "CD", else the purchase journal's.
template <typename Header>
auto& JournalCounter(Header& h, const std::string& journalCode) {
  // Returned by reference, because PostBatch raises the counter through the result;
  // BuildBatchRecord reads it through a const header.
  if (journalCode == "GL") return h.generalJournalCounter;
  if (journalCode == "CD") return h.cashDisbursementCounter;
  return h.purchaseJournalCounter;
}

GlBatchHeaderRecord NewBatchHeader() {
  GlBatchHeaderRecord h;
  h.raw = std::string(kGlBatchRecordLength, ' ');
  return h;
}

// The amount, discount and debit of one line after the sign rule and the conversion.
struct LineAmounts {
  double amount = 0, discount = 0, debit = 0;
};

LineAmounts SignedAmounts(const JournalPolicy& policy, const BatchPosting& posting,
                          const BatchLine& bl) {
  const GlDistributionLine& l = bl.line;
  bool isDebit = l.debitCredit == "D";
  LineAmounts a{0, bl.discount, bl.debit};
  // The first three signs make a debit of 100 into 100 and a credit of 100 into -100. A negative
  // debit turns positive only where fabs is used; a credit of -100 becomes 100. kAsStored keeps
  // the line's own sign.
  switch (policy.sign) {
    case AmountSign::kRoundedDebitPositive: {
      double x = RoundAmount(l.lineAmount, 2);
      a.amount = isDebit ? std::fabs(x) : -x;
      break;
    }
    case AmountSign::kDebitPositive:
      a.amount = isDebit ? std::fabs(l.lineAmount) : -l.lineAmount;
      break;
    case AmountSign::kStoredDebit:
      a.amount = isDebit ? l.lineAmount : -l.lineAmount;
      // Here only a debit line has its applied debit negated, while kAsStored negates it on both
      // sides.
      if (isDebit) a.debit = -bl.debit;
      break;
    case AmountSign::kAsStored:
      a.amount = l.lineAmount;
      a.debit = -bl.debit;
      break;
  }
  // Unconverted accounts win over transaction-rate accounts when one is in both lists. Rounding
  // follows the multiplication: -100.00 at 1.25 is stored as -125.00.
  if (policy.convert && !Contains(posting.unconvertedAccounts, l.lineAccount)) {
    double rate = Contains(posting.transactionRateAccounts, l.lineAccount)
                      ? posting.transactionRate
                      : posting.rate;
    a.amount = RoundAmount(a.amount * rate, 2);
    a.discount = RoundAmount(a.discount * rate, 2);
    a.debit = RoundAmount(a.debit * rate, 2);
  }
  return a;
}

// The invoice number of a payment line described as vendor code + " inv " + number.
std::string InvoiceOfDescription(const std::string& description) {
  std::string d = SizedRecord(description, 30);
  // Six characters of vendor code and a space put "inv " at index 7 and the number at 11: "ABC123
  // inv 4711" gives "4711" with two spaces before it. Any other description gives six spaces.
  return d.substr(7, 4) == "inv " ? RightJustify(Trim(d.substr(11, 6)), 6) : std::string(6, ' ');
}

// A zero amount is stored as a plain zero: negating an empty discount or debit gives -0.0,
// whose bytes differ from the zero of every other record.
double StoredAmount(double x) { return x == 0 ? 0.0 : x; }

GlBatchRecord BuildBatchRecord(const JournalPolicy& policy, const BatchPosting& posting,
                               const BatchLine& bl, const LineAmounts& a,
                               const GlAccountRecord& account, const SlotChoice& slot,
                               const GlBatchHeaderRecord& h) {
  const GlDistributionLine& l = bl.line;
  const BudgetSlot& s = account.budgetSlots[slot.index];
  std::string vendor = bl.vendorCode.empty() ? posting.vendorCode : bl.vendorCode;
  GlBatchRecord r;
  // The key is account, division and profit centre, 6 + 2 + 2 characters. On a fallback it takes
  // the slot's codes, because the amount goes to that slot's budget record and not to the one the
  // line named.
  r.batchKey = LeftJustify(l.lineAccount, 6) + (slot.fallback ? s.slotDivision : l.lineDivision) +
               (slot.fallback ? s.slotProfitCenter : l.lineProfitCenter);
  r.currencyCode = policy.blankCurrency ? ""
                   : bl.currencyCode.empty() ? posting.currencyCode
                                             : bl.currencyCode;
  r.sourceModule = "AP";
  r.entryDate = posting.entryDate;
  // The posting and journal numbers are read from the header as it stands now, so PostBatch must
  // raise the counters before it builds the line's record.
  r.postingNumber = h.postingCounter;
  r.lineAmount = StoredAmount(a.amount);
  if (policy.describeAsInvoice) {
    r.lineDescription =
        LeftJustify(vendor + " invoice " + posting.invoiceNumber + ".", 30);
  } else {
    r.lineDescription = bl.batchDescription.empty() ? l.lineDescription : bl.batchDescription;
    // Keeps the codes the line asked for when another slot was taken: 24 characters of text and,
    // for division 01 and profit centre 02, "*0102*" make up the thirty.
    if (slot.fallback && policy.markFallbackDescription &&
        !Contains(posting.unmarkedAccounts, l.lineAccount))
      r.lineDescription = LeftJustify(r.lineDescription, 24) + "*" +
                          LeftJustify(l.lineDivision, 2) + LeftJustify(l.lineProfitCenter, 2) +
                          "*";
  }
  r.vendorMarks = policy.marksWithManualCheck ? LeftJustify(vendor, 6) + posting.manualCheck
                                              : LeftJustify(vendor, 6) + LeftJustify(vendor, 6);
  r.journalCode = policy.journalCode;
  r.journalNumber = JournalCounter(h, policy.journalCode);
  r.invoiceNumber = policy.invoiceFromDescription ? InvoiceOfDescription(l.lineDescription)
                                                  : RightJustify(posting.invoiceNumber, 6);
  r.checkNumber =
      RightJustify(Trim(bl.checkNumber.empty() ? posting.checkNumber : bl.checkNumber), 6);
  r.apEntryType = policy.fixedApEntryType != 0 ? policy.fixedApEntryType : posting.apEntryType;
  r.discountAmount = StoredAmount(policy.negateDiscount ? -a.discount : a.discount);
  r.lineReference = bl.reference;
  // The negated amount is already converted and includes the last-line rounding; the line's own
  // originalAmount is stored unconverted.
  r.originalAmount = StoredAmount(policy.originalIsNegatedAmount ? -a.amount : bl.originalAmount);
  r.debitApplied = StoredAmount(a.debit);
  // Marks the end of the chain; LinkAndRollForward overwrites it when a later entry follows in the
  // same period and budget record.
  r.nextBatchEntry = 0;
  return r;
}

double AddToPeriod(const JournalPolicy& policy, double old, double amount) {
  // Only the old total is rounded, which drops the drift it has gathered: 10.004 plus 5 becomes
  // 15.00 instead of 15.004.
  return (policy.roundStoredPeriodAmounts ? RoundAmount(old, 2) : old) + amount;
}

void LinkAndRollForward(const JournalPolicy& policy, int batchFile, int period,
                        std::int32_t record, double amount, const std::string& accountType,
                        GlBudgetRecord& budget) {
  PeriodTotals& t = budget.periods[period];
  // The period's entries form a chain from first to last through nextBatchEntry. An empty chain
  // starts at this record; otherwise the old last entry is read back and pointed at it. The budget
  // changes in memory only, so the caller must write it afterwards.
  if (t.firstBatchEntry == 0) {
    t.firstBatchEntry = record;
  } else {
    std::string bytes;
    platform::GetRecord(batchFile, t.lastBatchEntry, bytes);
    GlBatchRecord last = GlBatchRecord::Decode(bytes);
    last.nextBatchEntry = record;
    platform::PutRecord(batchFile, t.lastBatchEntry, last.Encode());
  }
  t.lastBatchEntry = record;
  t.periodAmount = AddToPeriod(policy, t.periodAmount, amount);
  // Later periods take the amount too, because each total includes the periods before it. A
  // posting to period 5 on an account of type "I" also raises periods 6 to 12.
  for (int q = period + 1; q <= RollForwardLimit(period, accountType); ++q)
    budget.periods[q].periodAmount = AddToPeriod(policy, budget.periods[q].periodAmount, amount);
}

// Where a line posts: its account, the slot and the slot's GLBUDGET record; budgetRecord 0
// when the account or a slot is missing (the line is dropped).
struct LineTarget {
  GlAccountRecord account;
  SlotChoice slot;
  std::int16_t budgetRecord = 0;
};

LineTarget TargetOf(const JournalPolicy& policy, const BatchFiles& files,
                    const GlDistributionLine& l) {
  LineTarget t;
  std::int16_t accountRecord = FindAccountRecord(l.lineAccount, files.accountIndex);
  if (accountRecord <= 0) return t;
  t.account = ReadAccountRecord(accountRecord, files.account);
  t.slot = ChooseBudgetSlot(t.account, l.lineDivision, l.lineProfitCenter, policy.slotFallback);
  if (t.slot.index >= 0) t.budgetRecord = t.account.budgetSlots[t.slot.index].budgetRecord;
  return t;
}

// A period's chain pointers in GLBUDGET: both 0 (no entry yet), or batch records of the file.
bool PeriodChainIsSound(const BatchFiles& files, const GlBudgetRecord& budget,
                        std::int16_t budgetRecord, int period, std::int32_t entryCount) {
  const PeriodTotals& t = budget.periods[period];
  std::string whose = "period " + std::to_string(period) + " of GLBUDGET record " +
                      std::to_string(budgetRecord) + " (" + TrimRight(budget.budgetKey) + ")";
  // One pointer alone at 0 would mislead LinkAndRollForward: with first 0 it would start a new
  // chain over the old one, and with last 0 it would fetch record 0.
  if ((t.firstBatchEntry == 0) != (t.lastBatchEntry == 0)) {
    return RaiseDamagedFile(files.accountTotals,
                            "the first and last batch entries of " + whose + " disagree");
  }
  return CheckRecordPointer(files.periodBatch, t.firstBatchEntry, entryCount,
                            "the first batch entry of " + whose) &&
         CheckRecordPointer(files.periodBatch, t.lastBatchEntry, entryCount,
                            "the last batch entry of " + whose);
}

}  // namespace

// Purchase lines are rounded before conversion, and the last line takes up the cents left over so
// that the batch balances. What a policy function does not set keeps JournalPolicy's default.
JournalPolicy PurchaseJournalPolicy() {
  JournalPolicy p;
  p.journalCode = "PJ";
  p.sign = AmountSign::kRoundedDebitPositive;
  p.lastLineRounding = true;
  return p;
}

JournalPolicy GeneralJournalPolicy() {
  JournalPolicy p;
  p.journalCode = "GL";
  p.sign = AmountSign::kDebitPositive;
  p.convert = false;
  p.slotFallback = SlotFallback::kFirstUsed;
  // With kWithEachLine the raised counters reach the file only together with a written line, so a
  // batch whose lines are all dropped uses up no number.
  p.header = HeaderWrite::kWithEachLine;
  p.flushEachRecord = false;
  p.roundStoredPeriodAmounts = false;
  p.blankCurrency = true;
  p.describeAsInvoice = true;
  p.fixedApEntryType = 9;
  return p;
}

namespace {
// The common base of the three disbursement policies below; a change here reaches all of them,
// except for what each one sets again.
JournalPolicy CashDisbursementPolicy() {
  JournalPolicy p;
  p.journalCode = "CD";
  p.sign = AmountSign::kStoredDebit;
  p.slotFallback = SlotFallback::kSameProfitCenterThenFirstUsed;
  p.markFallbackDescription = true;
  p.marksWithManualCheck = true;
  p.invoiceFromDescription = true;
  p.negateDiscount = true;
  return p;
}
}  // namespace

JournalPolicy PreparationDisbursementPolicy() {
  JournalPolicy p = CashDisbursementPolicy();
  // The stored signs are kept and nothing is converted. kPerVendor gives each run of lines for one
  // vendor its own posting and journal number.
  p.sign = AmountSign::kAsStored;
  p.convert = false;
  p.header = HeaderWrite::kPerVendor;
  return p;
}

JournalPolicy PaymentDisbursementPolicy() {
  JournalPolicy p = CashDisbursementPolicy();
  p.skipZeroLines = true;
  return p;
}

JournalPolicy ManualDisbursementPolicy() {
  JournalPolicy p = CashDisbursementPolicy();
  p.negateDiscount = false;
  // The original amount is derived from the posted amount, so the line's own originalAmount is not
  // used here.
  p.originalIsNegatedAmount = true;
  return p;
}

// A trial run through the same TargetOf that PostBatch uses, made before the first write, so that
// a damaged pointer stops the whole batch and not its second half. Lines without a target are
// passed over, since PostBatch drops them as well.
bool PeriodBatchIsSound(const JournalPolicy& policy, int period,
                        const std::vector<GlDistributionLine>& lines, const BatchFiles& files) {
  std::int32_t entryCount = ReadCount32(files.periodBatch);
  if (entryCount < 0) return false;
  std::int32_t budgetRecords = platform::RecordCount(files.accountTotals);
  for (const GlDistributionLine& l : lines) {
    LineTarget target = TargetOf(policy, files, l);
    if (target.budgetRecord == 0) continue;
    const GlAccountRecord& account = target.account;
    std::int16_t budgetRecord = target.budgetRecord;
    // Checked before the read below, which needs a record that GLBUDGET holds.
    if (budgetRecord > budgetRecords) {
      return RaiseDamagedFile(files.account, "the budget record of account " +
                                                TrimRight(account.accountCode) + " is " +
                                                std::to_string(budgetRecord) + ", GLBUDGET holds " +
                                                std::to_string(budgetRecords));
    }
    std::string bytes;
    platform::GetRecord(files.accountTotals, budgetRecord, bytes);
    if (!PeriodChainIsSound(files, GlBudgetRecord::Decode(bytes), budgetRecord, period,
                            entryCount))
      return false;
  }
  return true;
}

SlotChoice ChooseBudgetSlot(const GlAccountRecord& account, const std::string& division,
                            const std::string& profitCenter, SlotFallback fallback) {
  const auto& slots = account.budgetSlots;
  // An exact match may take a slot with blank codes when the line's codes are blank too; the
  // fallback searches skip such slots. The flag in the result tells BuildBatchRecord whether the
  // slot is a substitute.
  for (int s = 0; s < kBudgetSlots; ++s)
    if (slots[s].budgetRecord > 0 && slots[s].slotDivision == LeftJustify(division, 2) &&
        slots[s].slotProfitCenter == LeftJustify(profitCenter, 2))
      return {s, false};
  auto used = [&](int s) {
    return slots[s].budgetRecord > 0 &&
           TrimRight(slots[s].slotDivision + slots[s].slotProfitCenter) != "";
  };
  // For a line on 02/10 with used slots 02/20 and 01/10, this search takes 01/10 for its profit
  // centre, where kFirstUsed takes 02/20. If nothing shares the profit centre, the search below
  // still runs.
  if (fallback == SlotFallback::kSameProfitCenterThenFirstUsed)
    for (int s = 0; s < kBudgetSlots; ++s)
      if (used(s) && slots[s].slotProfitCenter == LeftJustify(profitCenter, 2)) return {s, true};
  if (fallback != SlotFallback::kNone)
    for (int s = 0; s < kBudgetSlots; ++s)
      if (used(s)) return {s, true};
  return {};
}

int RollForwardLimit(int period, const std::string& accountType) {
  // Type "I" stops at the end of its block of twelve periods: period 14 gives (13 / 12 + 1) * 12 =
  // 24, and period 12 gives 12. Other types run on to period 36.
  return accountType == "I" ? ((period - 1) / 12 + 1) * 12 : 36;
}

BatchResult PostBatch(const JournalPolicy& policy, const BatchPosting& posting,
                      const std::vector<BatchLine>& lines) {
  BatchResult result;
  const BatchFiles& files = posting.files;
  // The period indexes budget.periods, so one outside 1-36 must not get further. This and a failed
  // check return an empty result with nothing written.
  if (lines.empty() || posting.period < 1 || posting.period > 36) return result;
  std::vector<GlDistributionLine> distribution;
  for (const BatchLine& bl : lines) distribution.push_back(bl.line);
  if (!PeriodBatchIsSound(policy, posting.period, distribution, files)) return result;

  bool emptyFile = platform::FileLength(files.periodBatch) == 0;
  GlBatchHeaderRecord h = NewBatchHeader();
  if (!emptyFile) {
    std::string bytes;
    platform::GetRecord(files.periodBatch, 1, bytes);
    h = GlBatchHeaderRecord::Decode(bytes);
  }
  // Changes the header in memory only; until it is written, the file keeps the old numbers.
  auto raiseCounters = [&] {
    h.postingCounter += 1;
    JournalCounter(h, policy.journalCode) += 1;
  };
  auto writeHeader = [&] {
    platform::PutRecord(files.periodBatch, 1, h.Encode());
    if (policy.flushEachRecord) platform::Flush(files.periodBatch);
  };
  // kPerVendor has no branch here, as its counters are raised inside the loop at each change of
  // vendor.
  if (policy.header == HeaderWrite::kOnceBeforeLines) {
    if (emptyFile) platform::PutRecord(files.periodBatch, 1, h.Encode());
    raiseCounters();
    writeHeader();
  } else if (policy.header == HeaderWrite::kWithEachLine) {
    raiseCounters();
  }

  std::string previousVendor;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const BatchLine& bl = lines[i];
    const GlDistributionLine& l = bl.line;
    if (policy.header == HeaderWrite::kPerVendor) {
      // The vendor is read from the first six characters of the description. Only neighbouring
      // lines are compared, so a vendor's lines must stand together: A, A, B, A takes three
      // numbers. A number is used up even if its line is then skipped or dropped.
      std::string vendor = SizedRecord(l.lineDescription, 6);
      if (i == 0 || vendor != previousVendor) {
        raiseCounters();
        writeHeader();
      }
      previousVendor = vendor;
    }
    LineAmounts a = SignedAmounts(policy, posting, bl);
    if (policy.skipZeroLines && RoundAmount(a.amount, 2) == 0) continue;
    // The total holds the amounts written so far. At 125.01 with a last line of -125.00 the gap is
    // 0.01, and the line is posted as -125.01. A gap of 0.50 or more is no rounding difference and
    // stays.
    if (policy.lastLineRounding && i + 1 == lines.size()) {
      double off = std::fabs(a.amount + result.total);
      if (off > 0 && off < 0.5) a.amount = -RoundAmount(result.total, 2);
    }
    // Called before the target is looked up, so it also sees lines that are then dropped, but not
    // the zero lines skipped above.
    if (posting.onLine) posting.onLine(l);

    LineTarget target = TargetOf(policy, files, l);
    if (target.budgetRecord == 0) continue;
    const GlAccountRecord& account = target.account;
    const SlotChoice& slot = target.slot;
    std::int16_t budgetRecord = target.budgetRecord;
    std::string bytes;
    // Read afresh for each line, because an earlier line of this batch may have changed the same
    // budget record.
    platform::GetRecord(files.accountTotals, budgetRecord, bytes);
    GlBudgetRecord budget = GlBudgetRecord::Decode(bytes);

    // The header takes record 1, so entry n stands at record n + 1: a count of 7 becomes 8 and the
    // entry goes to record 9.
    h.entryCount += 1;
    std::int32_t record = h.entryCount + 1;
    platform::PutRecord(files.periodBatch, record,
                        BuildBatchRecord(policy, posting, bl, a, account, slot, h).Encode());
    result.total += a.amount;
    if (policy.flushEachRecord) platform::Flush(files.periodBatch);
    // Entry and header are written before the chain points at the new record, so the entry count
    // already includes it.
    platform::PutRecord(files.periodBatch, 1, h.Encode());

    LinkAndRollForward(policy, files.periodBatch, posting.period, record, a.amount, account.accountType, budget);
    // Saves the chain pointers and totals that LinkAndRollForward changed in memory; without it
    // the new entry could not be reached from its period.
    platform::PutRecord(files.accountTotals, budgetRecord, budget.Encode());
    result.records.push_back(record);
    ++result.linesWritten;
  }
  return result;
}

}  // namespace records
