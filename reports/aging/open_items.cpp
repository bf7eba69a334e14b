// Grouping a vendor's ledger chain into open items.
#include "reports/aging/open_items.h"

#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/files/record_files.h"
#include "records/ledger_chain.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"

namespace {

using records::LedgerEntry;
namespace type = records::entry_type;

class ItemCollector {
 public:
  ItemCollector(const AgingOptions& options, const std::string& countryCode,
                const OpenItemVisitor& visit)
      : options_(options), countryCode_(countryCode), visit_(visit) {}

  void Take(std::int16_t record, const LedgerEntry& entry);
  void Finish() { CloseItem(); }

 private:
  bool TakesPart() const;
  bool OpensItem(const LedgerEntry& entry) const;
  bool Foreign() const { return itemCurrency_ != countryCode_; }
  void CloseItem();
  void Add(double amount);

  const AgingOptions& options_;
  const std::string& countryCode_;
  const OpenItemVisitor& visit_;
  double net_ = 0, foreign_ = 0;
  std::string previousInvoice_, previousReference_, itemCurrency_;
  bool deposit_ = false;
  // An opening entry of another division was ignored: what applies to it is ignored too,
  // until the next opening entry that is taken.
  bool ignoring_ = false;
  OpenItem item_;  // the item being built; its lead's storage is kept from item to item
};

bool ItemCollector::TakesPart() const {
  const std::string& kinds = options_.itemKinds;
  return kinds == "B" || (kinds == "D" && deposit_) || (kinds == "P" && !deposit_);
}

bool ItemCollector::OpensItem(const LedgerEntry& e) const {
  if (e.entryType == type::kInvoice) return true;
  if (e.invoiceNumber == records::kDebitNoteInvoice && e.referenceNumber != previousReference_)
    return true;
  return e.entryType == type::kNsfCheck && e.invoiceNumber != previousInvoice_ &&
         options_.itemKinds != "D";
}

// An item within 0.009 of zero is not closed: what is left of it (rounding noise) stays in
// the running values and carries into the next item.
void ItemCollector::CloseItem() {
  if (std::fabs(net_) <= 0.009) return;
  item_.amount = net_ + (options_.closingRate - 1) * foreign_;
  visit_(item_);
  net_ = 0;
  foreign_ = 0;
}

void ItemCollector::Add(double amount) {
  net_ -= amount;
  if (Foreign()) foreign_ -= amount;
}

void ItemCollector::Take(std::int16_t record, const LedgerEntry& e) {
  if (e.referenceNumber != previousReference_) deposit_ = false;
  if (e.entryType == type::kDeposit) deposit_ = true;
  if (TakesPart()) {
    double amount = RoundAmount(e.entryAmount, 2);
    if (OpensItem(e)) {
      if (options_.divisionChoice != "><" && options_.divisionChoice != e.division) {
        ignoring_ = true;
      } else {
        ignoring_ = false;
        CloseItem();
        previousInvoice_ = e.invoiceNumber;
        item_.leadRecord = record;
        itemCurrency_ = records::TrimRight(e.currencyCode);
        Add(amount);
        item_.lead = e;
      }
    } else if (!ignoring_ &&
               (e.invoiceNumber == previousInvoice_ ||
                (e.invoiceNumber == records::kDebitNoteInvoice &&
                 e.referenceNumber == previousReference_))) {
      Add(amount);
    }
  }
  if (e.invoiceNumber == records::kDebitNoteInvoice) previousReference_ = e.referenceNumber;
}

}  // namespace

void VisitOpenItems(const AgingOptions& options, const std::string& countryCode,
                    const records::VendorRecord& vendor, const OpenItemVisitor& visit) {
  ItemCollector collector(options, countryCode, visit);
  double reportDate = Val(options.reportDate);
  std::string bytes;
  LedgerEntry entry;
  // A damaged pointer or a loop stops the walk (and says so).
  records::ChainSteps steps(vendor.ledgerHead);
  for (std::int16_t r = vendor.ledgerHead; r != 0 && steps.Allows(r); r = entry.nextEntry) {
    platform::GetRecord(kVendorLedgerFile, r, bytes);
    LedgerEntry::Decode(bytes, entry);
    bool skipped = entry.IsRemoved() || entry.vendorCode != vendor.vendorCode ||
                   Val(entry.entryDate) > reportDate;
    if (!skipped) collector.Take(r, entry);
  }
  collector.Finish();
}
