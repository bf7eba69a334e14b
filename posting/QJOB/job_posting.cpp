// The job distribution posting: the amount check, the locks, the take-back of changed
// purchases, the new purchases with their phase and budget costs, the general-ledger lines.
#include "posting/QJOB/job_posting.h"

#include <cmath>
#include <optional>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/index/key_search.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/file_locks.h"
#include "platform/files/posting_intent.h"
#include "platform/files/record_files.h"
#include "posting/QJOB/job_files.h"
#include "records/account_lookup.h"
#include "records/batch_posting.h"
#include "records/job_cost_files.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace qjob {
namespace {

using records::JobBudgetRecord;
using records::JobPhaseRecord;
using records::JobPurchaseRecord;

// Reads from the file each time. The posting relies on this, since several steps change the same
// phase or purchase in turn.
template <typename Record>
Record Read(int file, std::int16_t record) {
  std::string bytes;
  platform::GetRecord(file, record, bytes);
  return Record::Decode(bytes);
}

// Writes the whole record, so the caller must hold a fresh copy or it puts back old values in the
// fields it did not mean to change.
template <typename Record>
void Write(int file, std::int16_t record, const Record& r) {
  platform::PutRecord(file, record, r.Encode());
}

// Works for 0 to 99 only: 7 gives "07" and 36 gives "36". PeriodValid tests the range before
// calling it.
std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// A phase as it stood when it was searched for, with its record number. Once a purchase or cost
// has been written the copy is out of date, so later steps read the record again by its number.
struct PhaseAt {
  std::int16_t record = 0;
  JobPhaseRecord phase;
};

// The line's job through JCINDEX (locked around the search) and its phase of that code.
std::optional<PhaseAt> FindJobPhase(const std::string& job, const std::string& phase) {
  platform::LockFile(kJobIndexFile);
  // The count is read under the lock together with the search, so both see the same state of the
  // index.
  std::int16_t count = ReadCount16(kJobIndexFile);
  std::int16_t found = 0, entry = 0, jobRecord = 0;
  if (count > 0)
    SPEBINRY(FirstIndexArea(kJobIndexFile), count, LeftJustify(job, 6), found, entry, jobRecord);
  platform::UnlockFile(kJobIndexFile);
  if (!found || !records::CheckRecordPointer(kJobFile, jobRecord, 2)) return std::nullopt;
  auto j = Read<records::JobRecord>(kJobFile, jobRecord);
  for (std::int16_t r : records::ChainOf(kPhaseFile, j.firstPhaseRecord, records::kNextPhase)) {
    auto p = Read<JobPhaseRecord>(kPhaseFile, r);
    // Codes are compared at their full width of six, so a shorter code has to be padded first. The
    // first match in the chain wins.
    if (p.phaseCode == LeftJustify(phase, 6)) return PhaseAt{r, p};
  }
  return std::nullopt;
}

// The cost c of a purchase on its phase: the first open "P" budget detail referring to the
// vendor and the phase's three totals.
void ApplyCost(std::int16_t phaseRecord, const std::string& vendorCode, double c) {
  auto phase = Read<JobPhaseRecord>(kPhaseFile, phaseRecord);
  for (std::int16_t r :
       records::ChainOf(kBudgetFile, phase.firstBudgetRecord, records::kNextBudgetDetail)) {
    auto d = Read<JobBudgetRecord>(kBudgetFile, r);
    // Only the first six characters of the reference are compared, with the vendor code padded to
    // the same width.
    if (!d.Usable() || d.reference.substr(0, 6) != LeftJustify(vendorCode, 6)) continue;
    d.postedMark = 1.0f;
    d.postedAmount = static_cast<float>(d.postedAmount + c);
    Write(kBudgetFile, r, d);
    // One detail takes the whole cost; later details for the same vendor stay as they are. The
    // phase totals below move even when no detail matched.
    break;
  }
  phase = Read<JobPhaseRecord>(kPhaseFile, phaseRecord);
  // The sign of c sets the direction. A cost of 100 adds 100 to purchasesPosted and raisedTotal
  // and takes 100 from loweredTotal; TakeBack passes -100 and reverses all three.
  phase.purchasesPosted = static_cast<float>(phase.purchasesPosted + c);
  phase.loweredTotal = static_cast<float>(phase.loweredTotal - c);
  phase.raisedTotal = static_cast<float>(phase.raisedTotal + c);
  Write(kPhaseFile, phaseRecord, phase);
}

// Purchase plus overhead, rounded to cents: 100.00 and 15.50 give 115.50. Posting and take-back
// both use it, so what is removed is computed the same way as what was added.
double CostOf(const JobPurchaseRecord& p) {
  return RoundAmount(static_cast<double>(p.purchaseAmount) + p.overheadAmount, 2);
}

// The vendor is padded on the right and the invoice number on the left, just as NewPurchase stores
// them. TakeBack blanks both fields so that this test no longer finds the record.
bool IsPurchaseOf(const JobPurchaseRecord& p, const JobDistributionHandover& h) {
  return p.vendorCode == LeftJustify(h.vendorCode, 6) &&
         p.invoiceNumber == RightJustify(h.invoiceNumber, 6);
}

// Ten characters: six of account, two of division, two of profit centre. LoadedLine cuts the text
// at the same places.
std::string AccountText(const JobDistributionLine& l) {
  return LeftJustify(l.account, 6) + LeftJustify(l.division, 2) + LeftJustify(l.profitCenter, 2);
}

// Rebuilds the grid line from a stored purchase. UnmatchedLines compares it with the edited grid
// by PurchaseKey, so the text fields must keep the format and width the grid uses, or an untouched
// line would count as changed.
JobDistributionLine LoadedLine(const JobPurchaseRecord& p) {
  JobDistributionLine l;
  l.kind = p.chargeKind;
  l.job = p.jobCode;
  l.phase = p.phaseCode;
  l.account = p.accountText.substr(0, 6);
  l.division = p.accountText.substr(6, 2);
  l.profitCenter = p.accountText.substr(8, 2);
  l.debitCredit = p.debitCredit;
  // The record holds a signed amount and the line an unsigned one: -50 with "C" becomes 50. Sign()
  // reads debitCredit, so that field has to be set first.
  l.amount = RoundAmount(static_cast<double>(p.purchaseAmount) * l.Sign(), 2);
  l.markupText = LeftJustify(FormatSingleText(p.markupRate, 8), 8);
  l.chargeText = LeftJustify(FormatDoubleText(RoundAmount(p.jobCharge, 2), 10), 10);
  l.overhead = p.overheadAmount;
  l.comment = p.purchaseComment;
  l.finalAccount = "N";
  return l;
}

// Takes back the purchase of a loaded line: out of its phase's chain, its cost out of the
// phase and the budget detail, its vendor and invoice blanked (it stays in the invoice's
// chain, where nothing counts it any more). Nothing when the job, the phase or the record
// is gone.
void TakeBack(const JobDistributionLine& line, const JobDistributionHandover& h) {
  std::optional<PhaseAt> at = FindJobPhase(line.job, line.phase);
  if (!at) return;
  // Stays 0 while no purchase has been passed, which means the one to remove is the head of the
  // chain.
  std::int16_t previous = 0;
  for (std::int16_t r : records::ChainOf(kPurchaseFile, at->phase.firstPurchaseRecord,
                                         records::kNextPhasePurchase)) {
    auto p = Read<JobPurchaseRecord>(kPurchaseFile, r);
    // Amount and charge are compared in rounded form, because the record keeps them as floats
    // while the line has a double and a text.
    bool same = p.purchaseComment == LeftJustify(line.comment, 30) &&
                p.accountText == AccountText(line) &&
                RoundAmount(p.purchaseAmount, 2) ==
                    RoundAmount(line.amount * (p.debitCredit == "C" ? -1 : 1), 2) &&
                RoundAmount(p.jobCharge, 2) == RoundAmount(Val(line.chargeText), 2) &&
                IsPurchaseOf(p, h);
    if (!same) {
      previous = r;
      continue;
    }
    // Unlinks the purchase. With a chain 57, 40, 12, removing 40 makes 57 point to 12; removing 57
    // makes the phase itself point to 40.
    if (previous == 0) {
      auto phase = Read<JobPhaseRecord>(kPhaseFile, at->record);
      phase.firstPurchaseRecord = p.nextPhasePurchase;
      Write(kPhaseFile, at->record, phase);
    } else {
      auto before = Read<JobPurchaseRecord>(kPurchaseFile, previous);
      before.nextPhasePurchase = p.nextPhasePurchase;
      Write(kPurchaseFile, previous, before);
    }
    // Must run before the vendor code is blanked, since ApplyCost finds the budget detail by it.
    ApplyCost(at->record, p.vendorCode, -CostOf(p));
    p.vendorCode = std::string(6, ' ');
    p.invoiceNumber = std::string(6, ' ');
    Write(kPurchaseFile, r, p);
    // One loaded line takes back one purchase. An identical second line finds its own record on
    // its own call, as the first has left the chain by then.
    return;
  }
}

// Fills everything except the chain links, which PostJobDistribution sets once it knows the record
// number and the phase's current head.
JobPurchaseRecord NewPurchase(const JobDistributionLine& l, const JobDistributionHandover& h) {
  JobPurchaseRecord p;
  p.jobCode = l.job;
  p.phaseCode = l.phase;
  p.vendorCode = LeftJustify(h.vendorCode, 6);
  // Division and profit centre here are those of the invoice; the line's own go into accountText.
  p.division = h.division;
  p.profitCenter = h.profitCenter;
  p.entryDate = h.invoiceDate;
  p.chargeKind = l.kind;
  p.accountText = AccountText(l);
  p.purchaseAmount = static_cast<float>(l.SignedAmount());
  p.markupRate = static_cast<float>(Val(l.markupText));
  p.jobCharge = static_cast<float>(Val(l.chargeText));
  p.debitCredit = l.debitCredit;
  p.overheadAmount = l.overhead;
  // The markup is what remains of the charge after overhead and purchase: a charge of 130 with
  // overhead 15 and amount 100 leaves 15.
  p.markupAmount = static_cast<float>(Val(l.chargeText) - l.overhead - l.SignedAmount());
  p.billedFlag = "N";
  p.finalPostingInvoice = std::string(6, ' ');
  p.purchaseComment = l.comment;
  p.reservedWord = 0;
  p.finalPostingCharge = 0;
  p.invoiceNumber = RightJustify(h.invoiceNumber, 6);
  p.purchaseOrderNumber = h.purchaseOrderNumber.substr(0, 6);
  p.salesTaxCode = " ";
  p.salesTaxPercent = 0;
  return p;
}

// The amount is taken as given and the letter says which side it goes on. An account that is not
// in the index gets an empty description.
records::GlDistributionLine GlLine(const std::string& account, const std::string& division,
                                   const std::string& profitCenter, double amount,
                                   const std::string& letter) {
  records::GlDistributionLine g;
  g.lineAccount = LeftJustify(account, 6);
  std::int16_t record = records::FindAccountRecord(g.lineAccount, kAccountIndexFile);
  g.lineDescription =
      record > 0 ? records::ReadAccountRecord(record, kAccountFile).accountName : "";
  g.lineDivision = division;
  g.lineProfitCenter = profitCenter;
  g.lineAmount = amount;
  g.debitCredit = letter;
  return g;
}

// A blank account is turned away before the index is searched.
bool InGlIndex(const std::string& account) {
  return !records::TrimRight(account).empty() &&
         records::FindAccountRecord(LeftJustify(account, 6), kAccountIndexFile) > 0;
}

// Number and suffix must agree: period 7 is valid only with the suffix "07".
bool PeriodValid(const JobDistributionHandover& h) {
  return h.periodNumber >= 1 && h.periodNumber <= 36 && h.periodSuffix == TwoDigits(h.periodNumber);
}

// Every posting takes the locks in this one order, so two of them cannot each hold a file the
// other is waiting for. Keep the order when adding a file.
void TakeLocks(const JobDistributionHandover& h) {
  platform::LockFile(kAccountIndexFile);
  platform::LockFile(kAccountFile);
  OpenDataFile(kPurchaseFile, "JCPURSER", records::kJobPurchaseRecordLength);
  platform::LockFile(kPurchaseFile);
  platform::LockFile(kPhaseFile);
  platform::LockFile(kBudgetFile);
  OpenDataFile(kAccountTotalsFile, "GLBUDGET", kAccountTotalsLength);
  platform::LockFile(kAccountTotalsFile);
  // "00" is opened only for a posting that writes no batch; one with overhead or final-account
  // lines has already been turned back for its invalid period.
  OpenDataFile(kPeriodBatchFile, "GLBKET" + (PeriodValid(h) ? h.periodSuffix : "00"),
               kPeriodBatchLength);
  platform::LockFile(kPeriodBatchFile);
}

// Releases in the reverse order of TakeLocks. The two general-ledger files opened for the posting
// are also closed, while the purchase file is only unlocked and stays open.
void ReleaseLocks() {
  platform::UnlockFile(kPeriodBatchFile);
  platform::CloseFile(kPeriodBatchFile);
  platform::UnlockFile(kAccountTotalsFile);
  platform::CloseFile(kAccountTotalsFile);
  platform::UnlockFile(kBudgetFile);
  platform::UnlockFile(kPhaseFile);
  platform::UnlockFile(kPurchaseFile);
  platform::UnlockFile(kAccountFile);
  platform::UnlockFile(kAccountIndexFile);
}

}  // namespace

// Tells whether an invoice's purchases are still as they were loaded: same first record, same
// chain, same contents apart from the phase link.
bool InvoicePurchases::SameChain(const InvoicePurchases& other) const {
  if (firstRecord != other.firstRecord || chain != other.chain ||
      chainBytes.size() != other.chainBytes.size())
    return false;
  // The phase link is left out because taking back another invoice's purchase on the same phase
  // can rewrite it in the record before. That says nothing about this invoice, so it must not
  // count as a change.
  auto withoutPhaseLink = [](std::string bytes) {
    JobPurchaseRecord p = JobPurchaseRecord::Decode(bytes);
    p.nextPhasePurchase = 0;
    return p.Encode();
  };
  for (std::size_t i = 0; i < chainBytes.size(); ++i) {
    if (withoutPhaseLink(chainBytes[i]) != withoutPhaseLink(other.chainBytes[i])) return false;
  }
  return true;
}

// Finds the invoice's first purchase by reading through the file, then follows its chain. Without
// a match firstRecord stays 0 and the lists stay empty.
InvoicePurchases LoadInvoicePurchases(const std::string& vendorCode,
                                      const std::string& invoiceNumber) {
  InvoicePurchases loaded;
  // Carries only the two fields IsPurchaseOf looks at.
  JobDistributionHandover h;
  h.vendorCode = vendorCode;
  h.invoiceNumber = invoiceNumber;
  std::vector<std::string> file =
      records::ReadAllRecords(kPurchaseFile, records::kJobPurchaseRecordLength);
  for (std::size_t r = 0; r < file.size(); ++r) {
    auto p = JobPurchaseRecord::Decode(file[r]);
    if (!IsPurchaseOf(p, h)) continue;
    // Records are numbered from 1 and the vector from 0, hence the + 1 here and the - 1 when the
    // chain is followed.
    loaded.firstRecord = static_cast<std::int16_t>(r + 1);
    loaded.division = p.division;
    loaded.profitCenter = p.profitCenter;
    loaded.entryDate = p.entryDate;
    loaded.purchaseOrderNumber = p.purchaseOrderNumber;
    break;
  }
  if (loaded.firstRecord == 0) return loaded;
  loaded.chain =
      records::ChainOf(kPurchaseFile, loaded.firstRecord, records::kNextInvoicePurchase);
  for (std::int16_t r : loaded.chain) {
    const std::string& bytes = file[r - 1];
    // Bytes are kept for the whole chain, including purchases taken back earlier, because
    // SameChain compares all of it. Only those still carrying the invoice number become lines and
    // enter the total.
    loaded.chainBytes.push_back(bytes);
    auto p = JobPurchaseRecord::Decode(bytes);
    if (p.invoiceNumber != RightJustify(invoiceNumber, 6)) continue;
    loaded.lines.push_back(LoadedLine(p));
    loaded.runningTotal += p.purchaseAmount;
  }
  return loaded;
}

// Credits count as negative: a debit of 100 and a credit of 30 give 70.
double SignedTotal(const std::vector<JobDistributionLine>& lines) {
  double total = 0;
  for (const auto& l : lines)
    if (!l.IsEmpty()) total += l.SignedAmount();
  return total;
}

// A job amount that rounds to zero sets no total to reach, so any lines pass. Otherwise both sides
// are compared in whole cents.
bool AmountsAddUp(const std::vector<JobDistributionLine>& lines, double jobAmount) {
  double amount = RoundAmount(jobAmount, 2);
  return amount == 0 || RoundAmount(SignedTotal(lines), 2) == amount;
}

// Runs in a fixed order: checks that need no lock, the locks, checks against the files, then
// take-backs, new purchases and the general-ledger batch. Each refusal comes before the first
// write, so an early return leaves the files as they were.
JobPostingResult PostJobDistribution(const JobPostingRequest& r) {
  JobPostingResult result;
  const JobDistributionHandover& h = r.handover;
  double jobAmount = RoundAmount(h.jobAmount, 2);
  // The lines without the empty ones. The positions in newLines refer to this list and not to
  // r.lines.
  std::vector<JobDistributionLine> lines;
  double overheadTotal = 0;
  bool finalLines = false;
  for (const auto& l : r.lines) {
    if (l.IsEmpty()) continue;
    lines.push_back(l);
    if (jobAmount != 0) overheadTotal += l.overhead;
    finalLines = finalLines || l.finalAccount == "Y";
  }
  if (!AmountsAddUp(lines, jobAmount)) {
    result.outcome = JobPostingOutcome::kAmountsDiffer;
    return result;
  }
  // A batch whose period names no batch file would go to a file nobody reads.
  if (((overheadTotal != 0 && jobAmount != 0) || finalLines) && !PeriodValid(h)) {
    result.outcome = JobPostingOutcome::kPeriodInvalid;
    return result;
  }

  // The writes below reach the disk together or not at all.
  platform::PostingIntent intent(PostingIntentName());
  TakeLocks(h);
  // The purchases are loaded again now that the locks are held. If another workstation changed
  // them since the operator loaded them, the take-backs would work from outdated lines, so the
  // posting stops.
  if (r.adjustMode && !LoadInvoicePurchases(h.vendorCode, h.invoiceNumber).SameChain(r.loaded)) {
    ReleaseLocks();
    result.outcome = JobPostingOutcome::kChainChanged;
    return result;
  }
  std::vector<std::size_t> newLines;
  if (r.adjustMode) {
    // Unchanged lines keep their records. An edited line shows up on both sides: its old form is
    // taken back and its new form is posted here.
    newLines = UnmatchedLines(lines, r.loaded.lines);
  } else {
    for (std::size_t i = 0; i < lines.size(); ++i) newLines.push_back(i);
  }
  std::int32_t count = records::JobPurchaseCount(kPurchaseFile);
  // Tested before the first write and added in 64 bits, so the sum itself cannot overflow.
  if (count + static_cast<std::int64_t>(newLines.size()) > records::kMaxJobPurchaseRecord) {
    // The locks go first, so the files are free again whatever raising the error leads to.
    ReleaseLocks();
    platform::RaiseRunTimeError(platform::error_code::kOverflow,
                                platform::OpenFileName(kPurchaseFile) +
                                    " is full: its records are named by int16 pointers");
    result.outcome = JobPostingOutcome::kFileFull;
    return result;
  }

  // The last record in the invoice's chain that still belongs to it, to which the new ones are
  // attached. At 0 none is left, and the new records form a chain of their own.
  std::int16_t lastRemaining = 0;
  if (r.adjustMode) {
    // The take-backs come before the walk below, which passes over them because their vendor and
    // invoice are blank by then.
    for (std::size_t i : UnmatchedLines(r.loaded.lines, lines)) TakeBack(r.loaded.lines[i], h);
    for (std::int16_t rec :
         records::ChainOf(kPurchaseFile, r.loaded.firstRecord, records::kNextInvoicePurchase)) {
      auto p = Read<JobPurchaseRecord>(kPurchaseFile, rec);
      if (!IsPurchaseOf(p, h)) continue;
      p.salesTaxCode = " ";
      p.salesTaxPercent = 0;
      Write(kPurchaseFile, rec, p);
      lastRemaining = rec;
    }
  }

  std::vector<records::GlDistributionLine> glLines;
  double finalTotal = 0;
  for (std::size_t i : newLines) {
    const JobDistributionLine& l = lines[i];
    // Searched again for each line, even on the same phase: the line before may have become the
    // new head of the phase's chain, and this record has to point to it.
    std::optional<PhaseAt> at = FindJobPhase(l.job, l.phase);
    if (!at) continue;
    // The number is taken only once the phase is found, so the new records follow one another
    // without a gap.
    auto record = static_cast<std::int16_t>(++count);
    JobPurchaseRecord p = NewPurchase(l, h);
    // Points to the next new record before it exists, which works because the numbers are
    // consecutive. The last one is set to 0 after the loop.
    p.nextPurchase = static_cast<std::int16_t>(record + 1);
    // Puts the purchase at the front of the phase's chain: with head 40 and new record 57, 57
    // points to 40 and the phase then to 57.
    p.nextPhasePurchase = at->phase.firstPurchaseRecord;
    // Only a line whose account is in the index is posted to the final account and marked with the
    // invoice and charge; finalTotal covers just these lines, so the offset below matches them.
    if (l.finalAccount == "Y" && InGlIndex(l.account)) {
      glLines.push_back(GlLine(l.account, l.division, l.profitCenter, l.amount, l.debitCredit));
      finalTotal += l.SignedAmount();
      p.finalPostingInvoice = RightJustify(h.invoiceNumber, 6);
      p.finalPostingCharge = p.jobCharge;
    }
    Write(kPurchaseFile, record, p);
    result.newRecords.push_back(record);
    auto phase = Read<JobPhaseRecord>(kPhaseFile, at->record);
    phase.firstPurchaseRecord = record;
    Write(kPhaseFile, at->record, phase);
    // Runs after the new head is on file, because ApplyCost reads the phase again and writes it
    // back whole.
    ApplyCost(at->record, p.vendorCode, CostOf(p));
  }
  if (!result.newRecords.empty()) {
    auto last = Read<JobPurchaseRecord>(kPurchaseFile, result.newRecords.back());
    last.nextPurchase = 0;
    Write(kPurchaseFile, result.newRecords.back(), last);
  }
  if (r.adjustMode && lastRemaining > 0) {
    auto p = Read<JobPurchaseRecord>(kPurchaseFile, lastRemaining);
    // Joins the new records to those that remain, or ends the chain here when there are none.
    // Purchases taken back behind this record are no longer reached from it.
    p.nextPurchase = result.newRecords.empty() ? 0 : result.newRecords.front();
    Write(kPurchaseFile, lastRemaining, p);
  }

  if ((overheadTotal != 0 && jobAmount != 0) || !glLines.empty()) {
    if (InGlIndex(r.wipAccount)) {
      // Balances the batch. With overhead 15 and a final-account debit of 100, d is -85: work in
      // process is credited 85 and the overhead account 15, together the 100 debited.
      double d = overheadTotal - finalTotal;
      glLines.push_back(GlLine(r.wipAccount, r.lastDivision, r.lastProfitCenter, std::fabs(d),
                               d > 0 ? "D" : "C"));
    }
    if (InGlIndex(r.overheadAccount) && overheadTotal != 0)
      glLines.push_back(
          GlLine(r.overheadAccount, r.lastDivision, r.lastProfitCenter, overheadTotal, "C"));
    records::BatchPosting b;
    b.period = h.periodNumber;
    b.entryDate = h.invoiceDate;
    b.vendorCode = LeftJustify(h.vendorCode, 6);
    b.invoiceNumber = RightJustify(h.invoiceNumber, 6);
    b.files = kBatchFiles;
    if (r.onAccount)
      b.onLine = [&](const records::GlDistributionLine& g) { r.onAccount(g.lineAccount); };
    std::vector<records::BatchLine> batch;
    for (const auto& g : glLines) batch.push_back({.line = g});
    result.generalLedgerLines =
        records::PostBatch(records::GeneralJournalPolicy(), b, batch).linesWritten;
  }
  // Committed while the locks are still held, so no other workstation gets at these files before
  // the writes are final.
  intent.Commit();
  ReleaseLocks();
  return result;
}

}  // namespace qjob
