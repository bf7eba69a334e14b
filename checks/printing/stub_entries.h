// The stub entries of a check: the vendor-ledger entries that one bank line of the check
// pays or applies, as 16-character texts that sort an invoice's own entry ("01") before its
// payment ("02") and adjustments.
//
// A stub entry
//   offset size  meaning
//   1      6     reference        the bank line's invoiceNumber, "DBNOTE" for a deposit
//   7      2     entry type       two digits, "01" to "09"
//   9      6     referenceNumber  of the ledger entry
//   15     2     record           int16: the entry's record in APBKET
//
//   GatherStubEntries(ChainEntries(vendor.ledgerHead), "   100", check);
//   SPIHEAPS(1, 14, count, check.stubEntries);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "records/gl_records.h"
#include "records/ledger_chain.h"
#include "records/ledger_records.h"
#include "records/vendor_records.h"

inline constexpr std::string_view kDepositReference = "DBNOTE";
inline constexpr std::string_view kDebitAppliedText = "DEBIT APPLIED WITH CK#";

// One check as the check run found it: the key of its bank lines, its amount, its first
// bank line, its vendor, and its stub entries with the ledger entries they name.
struct CheckToPrint {
  std::string checkNumber, vendorCode, checkDate;  // right-justified, 6, yymmdd
  double checkAmount = 0;
  records::GlBatchRecord bankLine;
  bool vendorFound = false;
  records::VendorRecord vendor;
  std::vector<std::string> stubEntries;
  std::map<std::int16_t, records::LedgerEntry> ledgerEntries;  // by APBKET record

  bool IsCashVendor() const { return vendorCode == records::kCashVendorCode; }
};

// The check number that a ledger entry belongs to: characters 24-29 of the description of a
// debit applied with a check, else its referenceNumber.
std::string EntryCheckReference(const records::LedgerEntry& entry);
bool IsDebitApplied(const records::LedgerEntry& entry);

// Adds the entries of the vendor's chain (in chain order; removed entries never) that the bank
// line with this reference pays: those of the invoice that are the invoice itself or belong
// to the check, dated on or before the check date; for "DBNOTE" also the deposits (type 7)
// of " DEBIT" so dated.
void GatherStubEntries(const std::vector<records::ChainedEntry>& chain, const std::string& reference,
                       CheckToPrint& check);
