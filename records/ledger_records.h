// The vendor ledger APBKET and the purchase-history files APPURC + year code.
//
// APBKET, record length 128. Record 1: the int16 count of entries at 1-2 (a writer rewrites
// 1-6 as the count and four blanks, the rest kept); entry k is record k + 1, chained per
// vendor from the vendor's ledgerHead.
//
// LedgerEntry
//   offset size  meaning
//   1      6     vendorCode
//   7      6     secondVendorCode          the code again; not read
//   13     2     division
//   15     2     profitCenter
//   17     3     currencyCode              the currency letter in the first position
//   20     6     entryDate                 yymmdd
//   26     2     entryType         int16   1 invoice, 2 payment, 3 Dr adj, 4 Cr adj,
//                                          5 check reversal, 6 overpayment, 7 deposit,
//                                          8 NSF check, 9 removed (every reader skips it)
//   28     6     invoiceNumber             right-justified; " DEBIT" for a debit note
//   34     7     purchaseOrderNumber
//   41     6     referenceNumber           right-justified: debit note, check, deposit
//   47     8     entryAmount       double  change of the vendor's balance (invoices -)
//   55     8     secondAmount      double  written 0
//   63     30    entryDescription
//   93     3     reservedCode              written blank
//   96     8     discountTaken     double
//   104    2     nextEntry         int16   next entry of the vendor's chain, 0 = end
//   106    4     discountPercent   single  terms at posting
//   110    2     discountDays      int16
//   112    2     netDays           int16
//   114    2     dueDayOfMonth     int16
//   116    13    unused, kept as read
//
// APPURC + yearCode, record length 116. Record 1: the int16 count and 114 blanks; record k+1
// is the PurchaseHistoryRecord of one vendor for the file's fiscal year.
//
// PurchaseHistoryRecord
//   1      6     vendorCode
//   7      6     secondVendorCode
//   13     8     previousYearTotal double  purchases of the year before the file's year
//   21     96    periodPurchases   12 doubles, period p at 21 + 8(p-1)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace records {

inline constexpr int kLedgerRecordLength = 128;
inline constexpr int kPurchaseHistoryRecordLength = 116;
inline constexpr std::string_view kDebitNoteInvoice = " DEBIT";

namespace entry_type {
inline constexpr std::int16_t kInvoice = 1;
inline constexpr std::int16_t kPayment = 2;
inline constexpr std::int16_t kDebitAdjustment = 3;
inline constexpr std::int16_t kCreditAdjustment = 4;
inline constexpr std::int16_t kCheckReversal = 5;
inline constexpr std::int16_t kOverPayment = 6;
inline constexpr std::int16_t kDeposit = 7;
inline constexpr std::int16_t kNsfCheck = 8;
inline constexpr std::int16_t kRemoved = 9;
}  // namespace entry_type

struct LedgerEntry {
  std::string vendorCode, secondVendorCode, division, profitCenter, currencyCode, entryDate;
  std::int16_t entryType = 0;
  std::string invoiceNumber, purchaseOrderNumber, referenceNumber;
  double entryAmount = 0, secondAmount = 0;
  std::string entryDescription, reservedCode;
  double discountTaken = 0;
  std::int16_t nextEntry = 0;
  float discountPercent = 0;
  std::int16_t discountDays = 0, netDays = 0, dueDayOfMonth = 0;
  std::string raw;

  static LedgerEntry Decode(std::string_view bytes);
  // The same into an entry that a walk reuses, whose texts keep their storage.
  static void Decode(std::string_view bytes, LedgerEntry& into);
  std::string Encode() const;
  bool IsRemoved() const { return entryType == entry_type::kRemoved; }
};

struct PurchaseHistoryRecord {
  std::string vendorCode, secondVendorCode;
  double previousYearTotal = 0;
  std::array<double, 12> periodPurchases{};  // period 1 at [0]
  std::string raw;

  static PurchaseHistoryRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Record 1 of APBKET as a writer leaves it: count, four blanks, bytes 7-128 of old kept.
std::string EncodeLedgerCount(std::int16_t count, std::string_view old);
// Record 1 of an APPURC file: the count and 114 blanks.
std::string EncodePurchaseHistoryCount(std::int16_t count);

}  // namespace records
