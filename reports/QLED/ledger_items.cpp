// Building, marking and filtering one vendor's ledger items.
#include "reports/QLED/ledger_items.h"

#include <algorithm>

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"

namespace qled {
namespace {

using records::LedgerEntry;
namespace type = records::entry_type;

// Turns a vendor's chain of ledger entries into items with balances, then cuts the list down to
// what is to be printed. The constructor picks the qualifying entries, BuildLedgerItems opens
// items and applies later entries to them, MarkActiveItems drops settled items that had no
// activity in the period, and the Keep methods filter by kind. Marking has to follow building
// because it reads the finished balances. Items refer to the chain by position and the lookup maps
// refer to items by position, so the maps are rebuilt once items have been erased.
bool IsDebit(const LedgerEntry& e) { return e.invoiceNumber == records::kDebitNoteInvoice; }

// Debit entries share one invoice number, so they can be told apart by reference number alone.
bool BelongsTo(const LedgerEntry& e, const LedgerWorkRecord& item) {
  return IsDebit(e) ? item.referenceNumber == e.referenceNumber
                    : item.invoiceNumber == e.invoiceNumber;
}

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

double LedgerWorkRecord::Balance() const { return records::GetDouble(balanceBytes, 1); }

// Starting from eight fresh bytes also wipes out the active marker, which shares this field with
// the double.
void LedgerWorkRecord::SetBalance(double balance) {
  balanceBytes = std::string(8, '\0');
  records::PutDouble(balanceBytes, 1, balance);
}

std::string LedgerWorkRecord::Encode() const {
  std::string b(kLedgerWorkRecordLength, ' ');
  records::PutText(b, 1, 6, invoiceNumber);
  records::PutText(b, 7, 6, referenceNumber);
  records::PutText(b, 13, 6, entryDate);
  // std::string counts from 0, so 18 here is the same place as offset 19 in the record layout,
  // where the Put helpers count from 1.
  b.replace(18, 8, balanceBytes);
  records::PutText(b, 27, 8, lastPaymentText);
  records::PutInt16(b, 35, leadRecord);
  return b;
}

// leadIndex and lastPaymentDate are not in the record, so a decoded item has them at 0 and empty
// and cannot be traced back to its chain.
LedgerWorkRecord LedgerWorkRecord::Decode(std::string_view bytes) {
  const std::string b = records::SizedRecord(bytes, kLedgerWorkRecordLength, '\0');
  LedgerWorkRecord r;
  r.invoiceNumber = records::GetText(b, 1, 6);
  r.referenceNumber = records::GetText(b, 7, 6);
  r.entryDate = records::GetText(b, 13, 6);
  r.balanceBytes = b.substr(18, 8);
  r.lastPaymentText = records::GetText(b, 27, 8);
  r.leadRecord = records::GetInt16(b, 35);
  return r;
}

// A debit entry with the reference of the last debit item does not open a second one unless it is
// of the invoice type. An NSF check opens an item when its invoice is not the one last opened, and
// otherwise is applied to that invoice.
bool OpensItem(const LedgerEntry& e, const std::string& previousInvoice,
               const std::string& previousReference) {
  return e.entryType == type::kInvoice ||
         (IsDebit(e) && e.referenceNumber != previousReference) ||
         (e.entryType == type::kNsfCheck && e.invoiceNumber != previousInvoice);
}

bool HasTerms(const LedgerEntry& e) {
  return e.entryType == type::kInvoice ||
         (IsDebit(e) && (e.entryType == type::kDebitAdjustment ||
                         e.entryType == type::kOverPayment || e.entryType == type::kDeposit));
}

bool IsDeposit(const LedgerEntry& e) { return IsDebit(e) && e.entryType == type::kDeposit; }

// Net days win over a due day of the month. With net 30 and 45 days from entry to end date the
// result is 15. With due day 10, an entry dated 991215 goes to month 13, which wraps to month 1 of
// year 00, so the days are counted from 000110.
int DaysPastDue(const LedgerEntry& lead, const std::string& endDate) {
  if (!HasTerms(lead)) return 0;
  std::int16_t days = 0;
  if (lead.netDays > 0) {
    SPDAYS(lead.entryDate, endDate, days, 0);
    return days - lead.netDays;
  }
  if (lead.dueDayOfMonth != 0) {
    int yy = static_cast<int>(Val(lead.entryDate.substr(0, 2)));
    int mm = static_cast<int>(Val(lead.entryDate.substr(2, 2))) + 1;
    if (mm > 12) {
      mm = 1;
      yy = (yy + 1) % 100;
    }
    SPDAYS(TwoDigits(yy) + TwoDigits(mm) + TwoDigits(lead.dueDayOfMonth), endDate, days, 0);
    return days;
  }
  SPDAYS(lead.entryDate, endDate, days, 0);
  return days;
}

double SignedAmount(const LedgerEntry& e) { return -RoundAmount(e.entryAmount, 2); }

// The options are held by reference, so the caller's LedgerOptions must outlive this object.
// Entries before the start date still qualify, because an item's balance at the end date needs its
// whole history.
VendorLedger::VendorLedger(const LedgerOptions& options, std::vector<records::ChainedEntry> chain,
                           std::string countryCode, std::string noPaymentText)
    : options_(options),
      chain_(std::move(chain)),
      countryCode_(records::TrimRight(countryCode)),
      noPaymentText_(std::move(noPaymentText)) {
  for (std::size_t i = 0; i < chain_.size(); ++i) {
    const LedgerEntry& e = chain_[i].entry;
    if (options_.endDate < e.entryDate || e.IsRemoved()) continue;
    if (options_.divisionChoice != "><" && options_.divisionChoice != e.division) continue;
    qualifying_.push_back(i);
  }
}

bool VendorLedger::OfChosenKind(const LedgerEntry& e) const {
  return options_.itemKinds == "B" || (options_.itemKinds == "D" && IsDeposit(e)) ||
         (options_.itemKinds == "P" && !IsDeposit(e));
}

// Items of both kinds are built whatever the choice; the kind matters here just for the currency,
// and the Keep methods remove the unwanted items later.
void VendorLedger::BuildLedgerItems() {
  items_.clear();
  foreignAmount_ = 0;
  std::string previousInvoice, previousReference, itemCurrency;
  for (std::size_t i : qualifying_) {
    const LedgerEntry& e = chain_[i].entry;
    const double signedAmount = SignedAmount(e);
    const bool opens = OpensItem(e, previousInvoice, previousReference);
    // Only an entry of the pending item's own invoice (or reference) is applied to it, as
    // the aging applies them: under a division choice the entries of an invoice of
    // another division must not land on the item before it, nor in its conversion.
    const bool applied = !opens && !items_.empty() && BelongsTo(e, items_.back());
    if (opens && OfChosenKind(e)) itemCurrency = records::TrimRight(e.currencyCode);
    if ((opens || applied) && !itemCurrency.empty() && itemCurrency != countryCode_) {
      foreignAmount_ = RoundAmount(foreignAmount_ + signedAmount, 4);
    }
    if (opens) {
      LedgerWorkRecord item;
      item.invoiceNumber = e.invoiceNumber;
      item.referenceNumber = e.referenceNumber;
      item.entryDate = e.entryDate;
      item.SetBalance(signedAmount);
      item.lastPaymentText = noPaymentText_;
      item.leadRecord = chain_[i].record;
      item.leadIndex = i;
      // The key is remembered apart for debits and invoices, so a debit item in between does not
      // make OpensItem forget the last invoice.
      items_.push_back(item);
      (IsDebit(e) ? previousReference : previousInvoice) =
          IsDebit(e) ? e.referenceNumber : e.invoiceNumber;
    } else if (applied) {
      LedgerWorkRecord& item = items_.back();
      // Amounts arrive negated: an invoice stored as -500.00 opens at 500.00, and a payment stored
      // as 200.00 brings it to 300.00.
      item.SetBalance(RoundAmount(item.Balance(), 2) + signedAmount);
      // Compared as yymmdd, since the display text would not sort by date. The empty starting
      // value is less than a filled-in date, so the first payment is taken.
      if (e.entryType == type::kPayment && e.entryDate > item.lastPaymentDate) {
        item.lastPaymentDate = e.entryDate;
        item.lastPaymentText = FormatDisplayDate(e.entryDate);
      }
    }
  }
  IndexItems();
}

// An item at zero survives if one of its entries falls within the period; an item with a balance
// survives without that, unless the debit rule below removes it.
void VendorLedger::MarkActiveItems() {
  double debitSum = 0;
  bool debitActivity = false;
  for (std::size_t i : qualifying_) {
    const LedgerEntry& e = chain_[i].entry;
    if (IsDebit(e)) debitSum = RoundAmount(debitSum + RoundAmount(e.entryAmount, 2), 2);
    if (e.entryDate < options_.startDate || options_.endDate < e.entryDate) continue;
    for (std::size_t k : ItemsOf(e)) {
      if (IsDebit(e)) debitActivity = true;
      LedgerWorkRecord& item = items_[k];
      // The marker test comes first because the bytes of a marked item are text and would decode
      // to a meaningless balance.
      if (!item.IsActive() && RoundAmount(item.Balance(), 2) == 0) {
        item.balanceBytes = std::string(kActiveMarker);
      }
    }
  }
  // Debit items that cancel out as a group go together, even when single balances are not zero:
  // 100.00 on one reference and -100.00 on another are both dropped if neither had activity in the
  // period.
  if (debitSum == 0 && !debitActivity) {
    std::erase_if(items_, [](const LedgerWorkRecord& r) {
      return r.invoiceNumber == records::kDebitNoteInvoice;
    });
  }
  // Marked items get their zero balance back and stay; unmarked items at zero go.
  std::erase_if(items_, [](LedgerWorkRecord& r) {
    if (r.IsActive()) {
      r.SetBalance(0.0);
      return false;
    }
    return RoundAmount(r.Balance(), 2) == 0;
  });
  IndexItems();
}

void VendorLedger::KeepDepositItems() {
  if (options_.itemKinds != "D") return;
  // Judged by the lead entry alone, so the entries applied to an item do not change its kind.
  std::erase_if(items_, [this](const LedgerWorkRecord& r) {
    return !IsDeposit(chain_[r.leadIndex].entry);
  });
  IndexItems();
}

void VendorLedger::KeepPayableItems() {
  if (options_.itemKinds != "P") return;
  std::erase_if(items_, [this](const LedgerWorkRecord& r) {
    return IsDeposit(chain_[r.leadIndex].entry);
  });
  IndexItems();
}

// A number can lead to several items, so each key holds a list of positions, in item order.
void VendorLedger::IndexItems() {
  byInvoice_.clear();
  byReference_.clear();
  for (std::size_t k = 0; k < items_.size(); ++k) {
    byInvoice_[items_[k].invoiceNumber].push_back(k);
    byReference_[items_[k].referenceNumber].push_back(k);
  }
}

// The result refers into the maps, or to a shared empty list when nothing matches, so it must not
// be kept across a call to IndexItems.
const std::vector<std::size_t>& VendorLedger::ItemsOf(const LedgerEntry& e) const {
  static const std::vector<std::size_t> none;
  const auto& index = IsDebit(e) ? byReference_ : byInvoice_;
  const auto found = index.find(IsDebit(e) ? e.referenceNumber : e.invoiceNumber);
  return found == index.end() ? none : found->second;
}

}  // namespace qled
