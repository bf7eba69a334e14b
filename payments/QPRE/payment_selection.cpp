// Building and proposing a cash disbursement preparation.
#include "payments/QPRE/payment_selection.h"

#include <algorithm>
#include <map>

#include "lib/frame/common_functions.h"
#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "lib/index/index_area.h"
#include "lib/index/sorting.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/account_lookup.h"
#include "records/gl_records.h"
#include "records/record_reads.h"
#include "payments/posting/payment_modules.h"
#include "records/record_bytes.h"

namespace payments {
namespace {

using records::PaymentSelectionRow;

// Reads two digits of a yymmdd date: offset 0 is the year, 2 the month, 4 the day. Sizing the text
// to six first keeps substr within range for a blank or short date.
int Digits(const std::string& date, int at) {
  return static_cast<int>(Val(records::SizedRecord(date, 6).substr(at, 2)));
}

// The date days after date (yymmdd), days carried into the following months.
std::string DaysAfter(const std::string& date, int days) {
  // The days are added to the day of the month before the call, so day 20 and 30 days go in as day
  // 50; SPQPAY03 turns that into a real date.
  std::int16_t day = static_cast<std::int16_t>(Digits(date, 4) + days);
  std::int16_t month = static_cast<std::int16_t>(Digits(date, 2));
  std::int16_t year = static_cast<std::int16_t>(Digits(date, 0));
  std::string result;
  SPQPAY03(date, result, static_cast<std::int16_t>(days), day, month, year);
  return result;
}

// Day `day` of the month after date's month.
std::string DayOfNextMonth(const std::string& date, int day) {
  // December moves to January of the next year, and year 99 becomes 00. The day is not fitted to
  // the month, so 31 stays 31 even in a month of 30 days; as text it still sorts after the 30th.
  int month = Digits(date, 2) + 1, year = Digits(date, 0);
  if (month > 12) {
    month = 1;
    year = (year + 1) % 100;
  }
  auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
  return two(year) + two(month) + two(day);
}

std::string NoBlank(double x) { return records::Trim(NumberText(x)); }

// Fits percent and days into six places. Days of 100 or more lose any blanks around them, which
// leaves room for the third digit.
std::string TermsText(const records::LedgerEntry& e) {
  std::string t = NoBlank(RoundAmount(e.discountPercent, 2)) + "%";
  std::string days = NumberText(static_cast<double>(e.discountDays));
  t += e.discountDays < 100 ? days : records::Trim(days);
  return LeftJustify(t, 6);
}

// The discount is worked on the given amount: 2 percent of 500 is 10.00. It stays open for 15 days
// beyond the entry's own discount days, and the check must be dated before that day. With 10
// discount days a check 24 days after the entry still earns it, and one 25 days after does not.
double Discount(const records::LedgerEntry& e, double amount, const SelectionLimits& limits) {
  if (e.entryType != records::entry_type::kInvoice) return 0;
  double percent = RoundAmount(e.discountPercent, 4);
  std::string until = DaysAfter(e.entryDate, e.discountDays + 15);
  return until > limits.checkDate ? RoundAmount(percent * amount / 100, 2) : 0;
}

// An invoice entry opens an item each time. A debit note entry opens one when its reference
// differs from the last note's, and an entry of type 8 when its invoice differs from the last one.
// Since only the last value is remembered, the entries of one item must lie together in the chain.
bool StartsItem(const records::LedgerEntry& e, const std::string& lastReference,
                const std::string& lastInvoice) {
  if (e.entryType == records::entry_type::kInvoice) return true;
  if (e.invoiceNumber == records::kDebitNoteInvoice) return e.referenceNumber != lastReference;
  return e.entryType == 8 && e.invoiceNumber != lastInvoice;
}

}  // namespace

// Folds the vendor's chain into one row per invoice or note. The entry that opens an item creates
// the row, and the entries after it change its balances until the next opening entry. Items
// settled to zero are still returned here; SortSelection drops them.
std::vector<SelectionItem> VendorItems(const records::VendorRecord& vendor,
                                       const std::vector<records::ChainedEntry>& chain,
                                       const SelectionLimits& limits) {
  std::vector<SelectionItem> items;
  std::string lastReference, lastInvoice;
  bool skipping = false;
  for (const records::ChainedEntry& c : chain) {
    const records::LedgerEntry& e = c.entry;
    if (e.IsRemoved()) continue;
    // The ledger's sign is turned so that what is owed is positive: an invoice entry of -500 opens
    // at 500, and a later entry of 200 brings it down to 300.
    double amount = -e.entryAmount;
    if (StartsItem(e, lastReference, lastInvoice)) {
      if (e.invoiceNumber == records::kDebitNoteInvoice) lastReference = e.referenceNumber;
      else lastInvoice = e.invoiceNumber;
      // An item dated after the limit is left out together with the entries that follow it, up to
      // the next opening entry. The last reference or invoice is noted before this, so those
      // entries are still recognized as its own.
      skipping = e.entryDate > limits.dueLimit;
      if (skipping) continue;
      SelectionItem item;
      PaymentSelectionRow& r = item.row;
      r.vendorCode = vendor.vendorCode;
      r.invoiceNumber = e.invoiceNumber;
      r.itemDate = FormatDisplayDate(e.entryDate);
      r.termsText = e.invoiceNumber == records::kDebitNoteInvoice ? e.referenceNumber : TermsText(e);
      r.originalAmount = r.openBalance = r.newBalance = amount;
      // Worked on the original amount, because the later entries of the item have not been read
      // yet; the loop at the end limits it to what is open.
      r.discountAvailable = r.discountToTake = Discount(e, amount, limits);
      r.ledgerRecord = c.record;
      item.entryDate = e.entryDate;
      item.netDays = e.netDays;
      item.dueDayOfMonth = e.dueDayOfMonth;
      items.push_back(item);
      continue;
    }
    // Entries ahead of the first item have no row to change.
    if (skipping || items.empty()) continue;
    PaymentSelectionRow& r = items.back().row;
    r.openBalance = RoundAmount(r.openBalance + amount, 2);
    r.newBalance = RoundAmount(r.newBalance + amount, 2);
  }
  // A partly paid invoice earns no more discount than it has open: never a negative cash.
  for (SelectionItem& i : items) {
    records::PaymentSelectionRow& r = i.row;
    // With 10 available and 4 open, the discount becomes 4. An overpaid invoice with -3 open gets
    // 0.
    if (!r.IsDebitNote() && r.discountAvailable > r.openBalance)
      r.discountAvailable = r.discountToTake = std::max(0.0, RoundAmount(r.openBalance, 2));
  }
  return items;
}

// Drops the items with nothing open and puts the rest in order of vendor and invoice. AutoApply
// uses up debit in this order, so it also decides which invoices the notes pay first.
void SortSelection(std::vector<SelectionItem>& items) {
  std::vector<SelectionItem> open;
  for (const SelectionItem& i : items)
    if (RoundAmount(i.row.openBalance, 2) != 0) open.push_back(i);
  // The record sort on vendor and invoice, " DEBIT" as "~DEBIT" so that notes come last; the
  // position of each item rides along behind the key.
  std::vector<std::string> keys;
  for (std::size_t k = 0; k < open.size(); ++k) {
    std::string invoice = open[k].row.IsDebitNote() ? "~DEBIT" : open[k].row.invoiceNumber;
    // The position starts at offset 12, after six places of vendor and six of invoice, and is read
    // back from there after the sort. The invoice number must therefore fill exactly six places.
    keys.push_back(LeftJustify(open[k].row.vendorCode, 6) + invoice + std::to_string(k));
  }
  SPIHEAPS(1, 12, static_cast<std::int16_t>(keys.size()), keys);
  std::vector<SelectionItem> sorted;
  for (const std::string& key : keys) sorted.push_back(open[std::stoul(key.substr(12))]);
  items = std::move(sorted);
}

// Cash adds up over the invoices alone. A note's debitToApply is what is taken from it, an
// invoice's is what it receives, and the difference is the unapplied debit, which is zero when the
// two sides agree.
SelectionTotals TotalsOf(const std::vector<PaymentSelectionRow>& rows) {
  SelectionTotals t;
  double used = 0, applied = 0;
  for (const PaymentSelectionRow& r : rows) {
    if (r.IsDebitNote()) {
      used = RoundAmount(used + r.debitToApply, 2);
    } else {
      t.cashRequired = RoundAmount(t.cashRequired + r.amountToApply, 2);
      applied = RoundAmount(applied + r.debitToApply, 2);
    }
  }
  t.unappliedDebit = RoundAmount(used - applied, 2);
  return t;
}

// Proposes the payment in three passes: collect each vendor's debit notes, pay the due or
// discounted invoices from that debit and then in cash, and charge the debit used back to the
// notes. With 500 open, a discount of 10 and a note of 100, the invoice takes 100 debit and 390
// cash, and both new balances end at 0. Items without a part in the payment are removed from the
// list.
SelectionTotals AutoApply(std::vector<SelectionItem>& items, const std::string& dueLimit) {
  std::map<std::string, double> pool, used;
  for (SelectionItem& i : items)
    if (i.row.IsDebitNote()) {
      // VendorItems gives a note a negative balance, while the pool and the note's own figures
      // here count the debit as a positive amount.
      i.row.openBalance = std::abs(i.row.openBalance);
      i.row.newBalance = std::abs(i.row.newBalance);
      pool[i.row.vendorCode] = RoundAmount(pool[i.row.vendorCode] + i.row.openBalance, 2);
    }
  std::vector<bool> keep(items.size(), false);
  for (std::size_t k = 0; k < items.size(); ++k) {
    PaymentSelectionRow& r = items[k].row;
    if (r.IsDebitNote()) continue;
    const std::string& dated = items[k].entryDate;
    // Net days come first, then a fixed day of the next month. An invoice with neither has no due
    // date and counts as due at once.
    std::string due = items[k].netDays > 0         ? DaysAfter(dated, items[k].netDays)
                      : items[k].dueDayOfMonth > 0 ? DayOfNextMonth(dated, items[k].dueDayOfMonth)
                                                   : "";
    bool isDue = due.empty() || due <= dueLimit;
    // An invoice not yet due is still paid when it earns a discount. One that is neither due nor
    // discounted keeps false in keep and falls out below.
    if (r.discountAvailable == 0 && !isDue) {
      r.amountToApply = r.discountToTake = r.debitToApply = r.newBalance = 0;
      continue;
    }
    keep[k] = true;
    double discount = r.discountToTake;
    double cash = RoundAmount(r.openBalance - discount, 2);
    // A reference into the map, so what this invoice takes is gone for the vendor's next one. A
    // vendor without notes gets an entry of 0 here and pays in cash alone.
    double& left = pool[r.vendorCode];
    double debit = std::min(cash, left);
    if (left > 0) {
      cash = RoundAmount(cash - debit, 2);
      left = RoundAmount(left - debit, 2);
      used[r.vendorCode] = RoundAmount(used[r.vendorCode] + debit, 2);
    } else {
      debit = 0;
    }
    r.amountToApply = cash;
    r.debitToApply = debit;
    r.newBalance = RoundAmount(r.openBalance - cash - discount - debit, 2);
    // A due invoice shows its payment terms in place of the discount terms, such as NEXT15 or NET
    // 30, within the six places of the field.
    if (isDue)
      r.termsText = items[k].dueDayOfMonth > 0
                        ? LeftJustify("NEXT" + NoBlank(items[k].dueDayOfMonth), 6)
                        : LeftJustify("NET " + NoBlank(items[k].netDays), 6);
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    PaymentSelectionRow& r = items[k].row;
    if (!r.IsDebitNote()) continue;
    double& total = used[r.vendorCode];
    if (total <= 0) continue;
    // Takes the used debit from the notes in list order: with 100 used and notes of 60 and 80, the
    // first gives 60 and the second 40, which leaves 40 open on it. A note reached after the total
    // is used up is not kept.
    r.debitToApply = std::min(r.openBalance, total);
    total = RoundAmount(total - r.debitToApply, 2);
    r.newBalance = RoundAmount(r.openBalance - r.debitToApply, 2);
    keep[k] = r.debitToApply != 0;
  }
  std::vector<SelectionItem> kept;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (keep[k]) kept.push_back(items[k]);
  items = std::move(kept);
  std::vector<PaymentSelectionRow> rows;
  for (const SelectionItem& i : items) rows.push_back(i.row);
  return TotalsOf(rows);
}

// Walks the vendor index in its order, gathers the items of each vendor in range and sorts them at
// the end. The index, vendor and ledger files are locked during the walk, so that the chains do
// not change while being read, and unlocked in reverse order before the sort, which works in
// memory.
std::vector<SelectionItem> BuildSelection(
    const VendorRange& range, const SelectionLimits& limits,
    const std::function<void(const std::string&, const std::string&)>& working) {
  std::vector<SelectionItem> items;
  platform::LockFile(kVendorIndexFile);
  platform::LockFile(kVendorFile);
  platform::LockFile(kVendorLedgerFile);
  IndexArea index = FirstIndexArea(kVendorIndexFile);
  std::string header;
  platform::GetRecord(kVendorIndexFile, 1, header);
  std::int16_t count = records::GetInt16(header, 1);
  std::int32_t inFile = platform::RecordCount(kVendorIndexFile) - 1;
  // Record 1 holds the header, so the file has one entry fewer than records. Taking the smaller of
  // the two counts keeps the walk inside the file when the header claims more.
  for (std::int32_t i = 1; i <= std::min<std::int32_t>(count, inFile); ++i) {
    IndexEntry entry = ReadIndexEntry(index, i);
    std::string code = LeftJustify(entry.key, 6);
    // Both ends of the range belong to it. The cash vendor is passed over, as in QPAY, where it
    // has no items built.
    if (!entry.Live() || code == records::kCashVendorCode ||
        CompareKeys(code, LeftJustify(range.startCode, 6)) < 0 ||
        CompareKeys(code, LeftJustify(range.endCode, 6)) > 0)
      continue;
    records::VendorChain chain = records::ReadVendorChain(entry.recordPointer);
    const records::VendorRecord& v = chain.vendor;
    // Currency "A" takes vendors of any currency; another value must match the vendor's trimmed
    // code, so it has to come without trailing blanks.
    if (v.IsDeleted() || (range.currency != "A" && records::TrimRight(v.currencyCode) != range.currency))
      continue;
    std::vector<SelectionItem> own = VendorItems(v, chain.entries, limits);
    for (const SelectionItem& item : own) {
      if (working) working(v.vendorCode, item.row.invoiceNumber);
      items.push_back(item);
    }
  }
  platform::UnlockFile(kVendorLedgerFile);
  platform::UnlockFile(kVendorFile);
  platform::UnlockFile(kVendorIndexFile);
  SortSelection(items);
  return items;
}

// Adds the amount carried into the period and the period's batch lines dated up to the check date,
// over the slots that match the division and profit centre. An unknown account or a period outside
// 1 to 36 gives 0, the same as an empty balance.
double BankBalance(const std::string& bankAccount, const std::string& division,
                   const std::string& profitCenter, int period, const std::string& checkDate) {
  std::int16_t record = records::FindAccountRecord(LeftJustify(bankAccount, 6));
  if (record <= 0 || period < 1 || period > 36) return 0;
  records::GlAccountRecord account = records::ReadAccountRecord(record);
  // Accounts of type "B" bring their balance forward into each period. Others start again from
  // zero at periods 1, 13 and 25, the first of each twelve.
  bool carried = account.accountType == "B" || (period != 1 && period != 13 && period != 25);
  std::string code = (period < 10 ? "0" : "") + std::to_string(period);
  // The period batch file number serves one period at a time, so it is closed before the file of
  // the wanted period is opened under it.
  platform::CloseFile(kPeriodBatchFile);
  OpenPeriodBatch(code);
  std::int32_t batchRecords = platform::RecordCount(kPeriodBatchFile);
  double balance = 0;
  for (const records::BudgetSlot& slot : account.budgetSlots) {
    if (slot.budgetRecord <= 0 || slot.slotDivision != LeftJustify(division, 2) ||
        slot.slotProfitCenter != LeftJustify(profitCenter, 2))
      continue;
    std::string bytes;
    platform::GetRecord(kAccountTotalsFile, slot.budgetRecord, bytes);
    records::GlBudgetRecord budget = records::GlBudgetRecord::Decode(bytes);
    // Period 1 has no period before it and starts from the opening balance; period 5 starts from
    // the amount held for period 4.
    if (carried)
      balance = RoundAmount(balance + (period == 1 ? budget.openingBalance
                                                   : budget.periods[period - 1].periodAmount),
                            2);
    // A chain that visits each record once cannot be longer than the file, so this count stops one
    // that runs in a circle.
    std::int32_t steps = batchRecords;
    std::int32_t r = budget.periods[period].firstBatchEntry;
    for (; r > 1 && r <= batchRecords && steps-- > 0;) {
      platform::GetRecord(kPeriodBatchFile, r, bytes);
      records::GlBatchRecord line = records::GlBatchRecord::Decode(bytes);
      // A line dated after the check is left out, but the walk goes on, so the chain need not be
      // in date order.
      if (line.entryDate <= checkDate) balance = RoundAmount(balance + line.lineAmount, 2);
      r = line.nextBatchEntry;
    }
    // The walk stopped at a pointer outside the batch file, or went round a loop.
    if (r != 0) {
      // A chain ends at 0. Any other value here, record 1 included, stops the work instead of
      // returning a balance made from part of the lines.
      RaiseDamagedFile(kPeriodBatchFile, "the period " + std::to_string(period) +
                                             " chain of GLBUDGET record " +
                                             std::to_string(slot.budgetRecord) +
                                             " leads to record " + std::to_string(r));
    }
  }
  platform::CloseFile(kPeriodBatchFile);
  return balance;
}

}  // namespace payments
