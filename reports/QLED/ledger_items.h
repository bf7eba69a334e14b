// The payables ledger report's item list for one vendor: the items of the vendor's chain
// (an invoice, debit note, overpayment or deposit with what was applied to it), each with
// its balance at the end date and the date of its last payment, reduced to those open at
// the end date or active in the period, and on request to payables or deposits only.
//
// The chain is read once; the list lives in memory for the vendor and is written to the
// work file QLED + runTag + ".NEW" (36-byte LedgerWorkRecord) as it stands for printing.
//
// LedgerWorkRecord
//   offset size  meaning
//   1      6     invoiceNumber     of the item's lead entry (" DEBIT" for debit notes,
//                                  overpayments and deposits)
//   7      6     referenceNumber   of the lead entry
//   13     6     entryDate         of the lead entry, yymmdd
//   19     8     itemBalance       double, the negated sum of the item's entries up to the
//                                  end date; "*ACTIVE*" while the list is being marked
//   27     8     lastPaymentText   the latest payment's date in display order, or "  (none)"
//   35     2     leadRecord        int16, the lead entry's APBKET record
//
//   VendorLedger ledger(options, records::ChainEntries(vendor.ledgerHead), "U", "  (none)");
//   ledger.BuildLedgerItems(); ledger.MarkActiveItems();
//   ledger.KeepDepositItems(); ledger.KeepPayableItems();
//   for (const LedgerWorkRecord& item : ledger.Items()) ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/ledger_chain.h"

namespace qled {

inline constexpr int kLedgerWorkRecordLength = 36;
inline constexpr std::string_view kActiveMarker = "*ACTIVE*";

struct LedgerOptions {
  std::string reportStyle = "D";  // "D" detail, "S" summary
  std::string itemKinds = "B";    // "B" both, "P" payables only, "D" deposits only
  std::string divisionChoice = "><";
  std::string startDate, endDate;  // yymmdd
  std::string onlyPeriodPostings = "N";
};

struct LedgerWorkRecord {
  std::string invoiceNumber, referenceNumber, entryDate;
  std::string balanceBytes = std::string(8, '\0');  // the double, or "*ACTIVE*"
  std::string lastPaymentText;
  std::int16_t leadRecord = 0;
  // Kept beside the record, not in the file: the lead entry's place in the chain and the
  // latest payment's date as yymmdd, which is what payment dates are compared by.
  std::size_t leadIndex = 0;
  std::string lastPaymentDate;

  double Balance() const;
  void SetBalance(double balance);
  bool IsActive() const { return balanceBytes == kActiveMarker; }
  std::string Encode() const;
  static LedgerWorkRecord Decode(std::string_view bytes);
};

// Whether the entry starts a new item, judged with the invoice number and reference of the
// item before it.
bool OpensItem(const records::LedgerEntry& e, const std::string& previousInvoice,
               const std::string& previousReference);
// An invoice, or a " DEBIT" entry of type 3, 6 or 7: the entries that have terms and can be
// past due.
bool HasTerms(const records::LedgerEntry& e);
bool IsDeposit(const records::LedgerEntry& e);
// Days past due of a lead entry at the end date: by its net days, its due day of the month
// after its own, or from its date; 0 for an entry without terms.
int DaysPastDue(const records::LedgerEntry& lead, const std::string& endDate);
// The entry's amount as the report reads it: rounded to 2 places, negated.
double SignedAmount(const records::LedgerEntry& e);

class VendorLedger {
 public:
  VendorLedger(const LedgerOptions& options, std::vector<records::ChainedEntry> chain,
               std::string countryCode, std::string noPaymentText);

  void BuildLedgerItems();
  void MarkActiveItems();
  void KeepDepositItems();
  void KeepPayableItems();

  const std::vector<records::ChainedEntry>& Chain() const { return chain_; }
  // The qualifying entries (dated up to the end date, not removed, of the division chosen),
  // as places in the chain.
  const std::vector<std::size_t>& Qualifying() const { return qualifying_; }
  const std::vector<LedgerWorkRecord>& Items() const { return items_; }
  // The items (places in Items()) an entry belongs to: by invoice number, or for " DEBIT"
  // by reference number.
  const std::vector<std::size_t>& ItemsOf(const records::LedgerEntry& e) const;
  double ForeignAmount() const { return foreignAmount_; }

 private:
  bool OfChosenKind(const records::LedgerEntry& e) const;
  void IndexItems();

  const LedgerOptions& options_;
  std::vector<records::ChainedEntry> chain_;
  std::string countryCode_, noPaymentText_;
  std::vector<std::size_t> qualifying_;
  std::vector<LedgerWorkRecord> items_;
  double foreignAmount_ = 0;
  std::unordered_map<std::string, std::vector<std::size_t>> byInvoice_, byReference_;
};

}  // namespace qled
