// The work files of a payment run, in the data directory with the run's runTag and ".NEW":
// QPRE's QPREIV (file 11, one PaymentSelectionRow per open item) and QPREGL (file 12, one
// PaymentGlLine per pending general-ledger line); QPAY's (and QMAN's) QPAYIV (file 11, one
// PaymentEntryRow per item of the vendor) and QPAYGL (file 12, one PaymentGlRecord per line).
// No header record: record k is row or line k. Doubles "d" (IEEE, little-endian), "i2"
// int16; texts left-justified and blank-padded unless right-justified.
//
// PaymentSelectionRow (QPREIV, 90)        PaymentEntryRow (QPAYIV, 84)
//   1   6 vendorCode                        1   6 invoiceNumber      right-justified
//   7   6 invoiceNumber   right-justified   7   8 itemDate           display form
//   13  8 itemDate        display form      15  12 termsText
//   21  6 termsText       a note's number   27  8 originalAmount     d
//   27  8 originalAmount  d                 35  8 openBalance        d
//   35  8 openBalance     d                 43  8 amountToApply      d
//   43  8 amountToApply   d                 51  8 discountAvailable  d
//   51  8 discountAvailable d               59  8 discountToTake     d
//   59  8 discountToTake  d                 67  8 debitToApply       d
//   67  8 debitToApply    d                 75  8 newBalance         d
//   75  8 newBalance      d                 83  2 rowKind            i2: 0 saved from the grid,
//   83  6 checkNumber     "000000" until set          7 a deposit, blank (8224) while built
//   89  2 ledgerRecord    i2
//
// PaymentGlLine (QPREGL, 85)                PaymentGlRecord (QPAYGL, 79)
//   1   6 lineAccount                       1   49 a GlDistributionLine (amount with its
//   7   30 lineDescription (vendor first)          sign turned; "D" posted as stored, "C"
//   37  2 lineDivision                             negated)
//   39  2 lineProfitCenter                  50  8 lineDiscount       d
//   41  8 lineAmount      d, debit positive 58  8 lineDebit          d
//   49  6 checkNumber     right-justified   66  6 lineReference
//   55  1 debitCredit                       72  8 originalAmount     d
//   56  8 lineDiscount    d
//   64  8 lineDebit       d
//   72  6 lineReference
//   78  8 originalAmount  d
// A line without item data ends in two zero doubles, "000000" and a zero double.
//
//   OpenSelectionWorkFile();  LockWorkFiles(kSelectionFiles);  ...
//   EndWorkFiles(kSelectionFiles);   // unlock, close, reopen, close, delete
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/gl_records.h"

namespace records {

inline constexpr int kSelectionRowLength = 90;
inline constexpr int kSelectionGlLineLength = 85;
inline constexpr int kPaymentEntryRowLength = 84;
inline constexpr int kPaymentGlRecordLength = 79;
// rowKind while QPAY builds its file: two blanks read as an int16.
inline constexpr std::int16_t kRowKindBeingBuilt = 0x2020;
inline constexpr std::int16_t kRowKindDeposit = 7;

struct PaymentSelectionRow {
  std::string vendorCode, invoiceNumber, itemDate, termsText;
  double originalAmount = 0, openBalance = 0, amountToApply = 0, discountAvailable = 0,
         discountToTake = 0, debitToApply = 0, newBalance = 0;
  std::string checkNumber = "000000";
  std::int16_t ledgerRecord = 0;

  bool IsDebitNote() const { return invoiceNumber == " DEBIT"; }
  static PaymentSelectionRow Decode(std::string_view bytes);
  std::string Encode() const;
};

struct PaymentGlLine {
  std::string lineAccount, lineDescription, lineDivision, lineProfitCenter;
  double lineAmount = 0;
  std::string checkNumber, debitCredit;
  double lineDiscount = 0, lineDebit = 0;
  std::string lineReference = "000000";
  double originalAmount = 0;

  static PaymentGlLine Decode(std::string_view bytes);
  std::string Encode() const;
};

struct PaymentEntryRow {
  std::string invoiceNumber, itemDate, termsText;
  double originalAmount = 0, openBalance = 0, amountToApply = 0, discountAvailable = 0,
         discountToTake = 0, debitToApply = 0, newBalance = 0;
  std::int16_t rowKind = 0;

  bool IsDebitNote() const { return invoiceNumber == " DEBIT"; }
  static PaymentEntryRow Decode(std::string_view bytes);
  std::string Encode() const;
};

struct PaymentGlRecord {
  GlDistributionLine line;
  double lineDiscount = 0, lineDebit = 0;
  std::string lineReference = "000000";
  double originalAmount = 0;

  static PaymentGlRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// QPREIV and QPREGL + runTag as files 11 and 12 (QPAY's pair: lib/frame/data_files.h).
bool OpenSelectionWorkFile();
bool OpenSelectionGlWorkFile();

// The end of a run for the work files of those numbers: each unlocked, closed, opened again
// (so that a missing file exists), closed and deleted.
void EndWorkFiles(std::initializer_list<int> numbers);

}  // namespace records
