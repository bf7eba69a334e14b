// QPST's locked posting: the locks, the re-check, the writes in their order, the release.
#include "posting/QPST/invoice_posting.h"

#include <limits>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "platform/files/file_locks.h"
#include "platform/files/posting_intent.h"
#include "platform/files/record_files.h"
#include "records/account_lookup.h"
#include "records/batch_posting.h"
#include "records/ledger_chain.h"
#include "records/ledger_records.h"
#include "records/purchase_history_held.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/vendor_records.h"

namespace qpst {
namespace {

using records::GlDistributionLine;

// Always two digits: 7 gives "07" and 36 gives "36". It holds for 0 to 99 only.
std::string PeriodSuffix(int period) {
  return std::string(1, static_cast<char>('0' + period / 10)) +
         static_cast<char>('0' + period % 10);
}

// Trailing blanks do not matter. A blank account matches nothing, so without a GST account no line
// is taken for a GST line.
bool IsAccount(const std::string& line, const std::string& account) {
  std::string a = records::TrimRight(account);
  return !a.empty() && records::TrimRight(line) == a;
}

// The longest text, the credit adjustment's, takes 6 + 16 + 6 = 28 places with a six-place invoice
// number and so fits the 30 of a line description.
std::string BlankCommentDescription(const PostingRequest& r) {
  std::string code = LeftJustify(r.vendorCode, 6);
  switch (r.entryType) {
    case records::entry_type::kCreditAdjustment:
      return code + " cr adj for inv " + r.invoiceNumber;
    case records::entry_type::kDebitAdjustment:
      return code + " dr adj " + r.debitNoteNumber;
    default:
      return code + " inv " + r.invoiceNumber;
  }
}

// The raw record starts as blanks at full length before the fields are set. nextEntry stays 0
// here; the entry's place in the chain is given to InsertLedgerEntry separately.
records::LedgerEntry NewLedgerEntry(const PostingRequest& r, double amount,
                                    const std::string& division, const std::string& profitCenter,
                                    const std::string& description) {
  records::LedgerEntry e;
  e.raw = std::string(records::kLedgerRecordLength, ' ');
  e.vendorCode = e.secondVendorCode = r.vendorCode;
  e.division = division;
  e.profitCenter = profitCenter;
  e.currencyCode = r.currencyCode;
  e.entryDate = r.entryDate;
  e.entryType = r.entryType;
  e.invoiceNumber = r.invoiceNumber;
  e.purchaseOrderNumber = r.purchaseOrderNumber;
  // Six blanks stand for no debit note. The chain query in PostTransaction uses the same form, so
  // the place it finds fits the entry written.
  e.referenceNumber = r.debitNoteNumber.empty() ? std::string(6, ' ') : r.debitNoteNumber;
  e.entryAmount = amount;
  e.secondAmount = 0;
  e.entryDescription = description;
  e.reservedCode = "   ";
  e.discountTaken = 0;
  e.nextEntry = 0;
  e.discountPercent = r.discountPercent;
  e.discountDays = r.discountDays;
  e.netDays = r.netDays;
  e.dueDayOfMonth = r.dueDayOfMonth;
  return e;
}

// What the posting holds locked; released in the reverse order of taking.
struct HeldFiles {
  // Records whether the general ledger files were taken, so Release gives back just what TakeLocks
  // took.
  bool general = false;
  records::HeldPurchaseHistory purchases;

  // No destructor calls this: each way out of PostTransaction has to, after its last use of the
  // files.
  void Release() {
    records::ReleasePurchaseHistory(purchases);
    platform::UnlockFile(kVendorLedgerFile);
    platform::UnlockFile(kVendorFile);
    if (general) {
      platform::UnlockFile(kPeriodBatchFile);
      platform::CloseFile(kPeriodBatchFile);
      platform::UnlockFile(kAccountTotalsFile);
      platform::UnlockFile(kAccountFile);
      platform::UnlockFile(kAccountIndexFile);
    }
  }
};

// The order is fixed: general ledger files, vendor files, then purchase history. Taking them in
// another order could leave two postings waiting for each other. A ledger-only posting takes just
// the vendor file and its ledger.
HeldFiles TakeLocks(const PostingRequest& r) {
  HeldFiles held;
  if (!r.ledgerOnly) {
    held.general = true;
    platform::LockFile(kAccountIndexFile);
    platform::LockFile(kAccountFile);
    platform::LockFile(kAccountTotalsFile);
    // The batch file belongs to the period, so it is opened here before it can be locked, and
    // Release closes it again.
    OpenPeriodBatch(PeriodSuffix(r.period));
    platform::LockFile(kPeriodBatchFile);
  }
  platform::LockFile(kVendorFile);
  platform::LockFile(kVendorLedgerFile);
  if (!r.ledgerOnly)
    held.purchases = records::HoldPurchaseHistory(r.period, r.yearCodes, kPurchaseHistoryFile,
                                                  kFollowingPurchaseHistoryFile);
  return held;
}

// The re-check under the locks: the invoice as the screens saw it.
PostingOutcome Recheck(const PostingRequest& r, const records::ChainPosition& at) {
  // kPosted means here only that the posting may go on; nothing has been written yet. An invoice
  // must still be new, a credit adjustment must still find its invoice, and other types need the
  // invoice or postToDebit.
  bool exists = at.invoiceExists;
  switch (r.entryType) {
    case records::entry_type::kInvoice:
      return exists ? PostingOutcome::kInvoiceExists : PostingOutcome::kPosted;
    case records::entry_type::kCreditAdjustment:
      return exists ? PostingOutcome::kPosted : PostingOutcome::kInvoiceMissing;
    default:
      return exists || r.postToDebit ? PostingOutcome::kPosted : PostingOutcome::kInvoiceMissing;
  }
}

bool LedgerHasRoom() {
  std::int16_t count = ReadCount16(kVendorLedgerFile);
  // A count of 32765 still passes, as 32765 + 2 = 32767 is the largest int16. A negative count is
  // refused.
  return count >= 0 && count < 32766;  // the new entry's record count + 2 fits an int16
}

// The batch's records follow its count, and their numbers (also the chain pointers of
// GLBUDGET) must fit an int32.
bool BatchHasRoom(std::size_t lines) {
  if (lines == 0) return true;
  std::int32_t count = ReadCount32(kPeriodBatchFile);
  // Added as int64 so the sum itself cannot overflow. With 3 lines the highest count that passes
  // is 2147483643.
  return count >= 0 && static_cast<std::int64_t>(count) + static_cast<std::int64_t>(lines) <
                           std::numeric_limits<std::int32_t>::max();
}

// The posting's period must lie in a fiscal year that SYSPARAM sets up.
bool PeriodIsSetUp(const PostingRequest& r) {
  // The range is tested first because it guards the index: periods 1-12 use year code 0, 13-24 use
  // 1 and 25-36 use 2.
  if (r.period >= 1 && r.period <= 36 && !r.yearCodes[(r.period - 1) / 12].empty()) return true;
  return RaiseDamagedFileNamed(BuildDataFileName("SYSPARAM"),
                               "period " + std::to_string(r.period) +
                                   " lies in no fiscal year it sets up");
}

// An empty list passes, which is what a ledger-only posting brings.
bool EveryLineHasSlot(const std::vector<GlDistributionLine>& lines) {
  for (const auto& l : lines)
    if (!AccountHasSlot(l.lineAccount, l.lineDivision, l.lineProfitCenter)) return false;
  return true;
}

}  // namespace

// The account is padded to six places for the lookup, and a record number of 0 or less means it is
// not there. With SlotFallback::kNone no other slot may stand in for the division and profit
// centre asked for.
bool AccountHasSlot(const std::string& account, const std::string& division,
                    const std::string& profitCenter) {
  std::int16_t record = records::FindAccountRecord(LeftJustify(account, 6));
  if (record <= 0) return false;
  records::GlAccountRecord a = records::ReadAccountRecord(record);
  return records::ChooseBudgetSlot(a, division, profitCenter, records::SlotFallback::kNone)
             .index >= 0;
}

// The order is grid lines, A/P line, then the exchange line if there is one. All lines but the GST
// ones get the same description, the comment or a text built from the vendor and number, in place
// of the account name shown in the grid.
std::vector<GlDistributionLine> BatchLinesOf(const PostingRequest& r) {
  std::vector<GlDistributionLine> lines = r.gridLines;
  lines.push_back(r.apLine);
  if (r.hasExchangeLine) lines.push_back(r.exchangeLine);
  bool blankComment = records::TrimRight(r.comment).empty();
  std::string description =
      LeftJustify(blankComment ? BlankCommentDescription(r) : r.comment, 30);
  for (auto& l : lines)
    if (!IsAccount(l.lineAccount, r.gstAccount)) l.lineDescription = description;
  return lines;
}

// Only the grid lines count, not the A/P or exchange line: 100.00 D, 5.00 D and 20.00 C give
// 85.00. The result is in the entry's currency; the caller applies the rate.
double NetPurchaseAmount(const PostingRequest& r) {
  if (!r.purchaseHistoryAffected) return 0;
  double net = 0;
  for (const auto& l : r.gridLines)
    net = RoundAmount(l.debitCredit == "D" ? net + l.lineAmount : net - l.lineAmount, 2);
  return net;
}

// Takes the locks, reads the chain under them, runs each check and only then writes, so a refusal
// has no half-written posting to undo. The result carries the outcome, the vendor's balance and,
// when posted, the new ledger record.
PostingResult PostTransaction(const PostingRequest& r) {
  PostingResult result;
  platform::PostingIntent intent(PostingIntentName());
  HeldFiles held = TakeLocks(r);

  records::VendorChain ownChain;
  // A caller's chain is updated in place, so the screens see the new entry and balance. It is
  // merely refreshed when it is this vendor's; otherwise the whole chain is read.
  records::VendorChain& chain = r.chain ? *r.chain : ownChain;
  if (r.chain && chain.vendorRecord == r.vendorRecord) records::RefreshVendorChain(chain);
  else chain = records::ReadVendorChain(r.vendorRecord);
  records::VendorRecord& vendor = chain.vendor;
  records::ChainQuery query;
  query.order = records::ChainOrder::kInvoiceThenReference;
  query.invoiceNumber = r.invoiceNumber;
  query.referenceNumber = r.debitNoteNumber.empty() ? std::string(6, ' ') : r.debitNoteNumber;
  query.existence =
      r.ledgerOnly ? records::InvoiceExistence::kLedgerOnly : records::InvoiceExistence::kPosting;
  records::ChainPosition at = records::WalkLedgerChain(chain, query);

  result.outcome = Recheck(r, at);
  // Another user may have deleted the vendor meanwhile, and a new vendor may hold its record;
  // a deleted or blank record is never posted to, whatever index entry led to it.
  if (vendor.vendorCode != LeftJustify(r.vendorCode, 6) || !vendor.IsLive() ||
      !at.whole)
    result.outcome = PostingOutcome::kCannotPost;
  std::vector<GlDistributionLine> lines;
  if (result.outcome == PostingOutcome::kPosted) {
    if (!r.ledgerOnly) lines = BatchLinesOf(r);
    // The tests stop at the first failure. The period is tested before the purchase history and
    // batch checks that depend on it.
    bool room = LedgerHasRoom() &&
                (r.ledgerOnly || (PeriodIsSetUp(r) &&
                                  records::PurchaseHistoryHasRoom(held.purchases, vendor) &&
                                  BatchHasRoom(lines.size()) &&
                                  records::PeriodBatchIsSound(records::PurchaseJournalPolicy(),
                                                              r.period, lines)));
    if (!room || !EveryLineHasSlot(lines)) result.outcome = PostingOutcome::kCannotPost;
  }
  if (result.outcome != PostingOutcome::kPosted) {
    // A refusal also returns the balance just read under the locks, which may differ from the one
    // on screen.
    result.vendorBalance = vendor.vendorBalance;
    held.Release();
    return result;
  }

  // From here on the posting is written to its end.
  bool home = records::TrimRight(r.currencyCode) == records::TrimRight(r.countryCode);
  // In the home currency the rate is 1, whatever the request holds.
  double rate = home ? 1.0 : r.rate;
  double amount;
  records::LedgerEntry entry;
  if (r.ledgerOnly) {
    amount = r.ledgerAmount;
    entry = NewLedgerEntry(r, amount, r.division, r.profitCenter, std::string(30, ' '));
  } else {
    // The purchase history gets the converted amount, rounded to cents: 85.00 at 1.35 adds 114.75.
    // The ledger entry and vendor balance below stay in the vendor's currency.
    records::AddToHeldPurchaseHistory(held.purchases, r.vendorRecord, vendor,
                                      RoundAmount(rate * NetPurchaseAmount(r), 2));
    amount = -r.total;
    entry = NewLedgerEntry(r, amount, r.apLine.lineDivision, r.apLine.lineProfitCenter,
                           LeftJustify(r.comment, 30));
  }
  // vendor refers into chain, so the new balance must be set before InsertLedgerEntry is handed
  // the chain.
  vendor.vendorBalance = RoundAmount(vendor.vendorBalance, 2) + amount;
  result.ledgerRecord = records::InsertLedgerEntry(chain, entry, at.insertAfter);
  result.vendorBalance = vendor.vendorBalance;

  if (!r.ledgerOnly) {
    records::BatchPosting p;
    p.period = r.period;
    p.entryDate = r.entryDate;
    p.vendorCode = LeftJustify(r.vendorCode, 6);
    p.currencyCode = r.currencyCode;
    p.invoiceNumber = entry.invoiceNumber;
    // An invoice has no number to give here, so six blanks go in; adjustments pass their
    // debit-note number.
    p.checkNumber = r.entryType == records::entry_type::kInvoice ? std::string(6, ' ')
                                                                 : r.debitNoteNumber;
    p.apEntryType = r.entryType;
    // The A/P and exchange accounts are named here so that PostBatch leaves their lines out of the
    // conversion by rate.
    p.unconvertedAccounts = {r.apAccount, r.exchangeAccount};
    p.rate = rate;
    p.onLine = r.onLine;
    std::vector<records::BatchLine> batch;
    for (const auto& l : lines) batch.push_back({.line = l});
    records::PostBatch(records::PurchaseJournalPolicy(), p, batch);
  }
  // Comes after the last write and before the locks go, so the intent is closed while no one else
  // can change these files.
  intent.Commit();
  held.Release();
  return result;
}

}  // namespace qpst
