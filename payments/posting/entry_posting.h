// The posting of one payment entry transaction (QPAY, and QMAN through the same steps): under
// the payment locks and a posting intent, the check number when "NEXT #", the vendor's
// balance, the ledger entries of the rows saved in QPAYIV, then (outside ledger-only mode)
// the "CD" batch of the lines in QPAYGL.
//
// Ledger entries, s being -1 for a check reversal and 1 otherwise, c the check text: an
// invoice row gives a cash entry (s x cash, the row's discount taken), a discount entry
// ("DISCOUNT TAKEN $" + discount) and the debit it applies taken from the transaction's
// debit notes in their row order, one type-3 entry per note ("DEBIT APPLIED WITH CK# " + c,
// the note's number); a debit-note row gives the note's use (minus the debit used, or in a
// reversal its cash) linked right after the note. Types: 2 cash, 3 discount and debit
// applied, 4 a note's use; 5 every entry of a check reversal; 7 a deposit, whose single row
// carries "DP" and the vendor's next deposit number.
//
// Batch: the stored value for a "D" line and its negation for a "C" line, a line rounding to
// 0 not written; bank and discount lines at the transaction's exchange rate, the
// accounts-payable, deposits and exchange lines unconverted, the others at the second rate.
//
//   PaymentTransaction t; t.kind = PaymentTransaction::kPayment; t.vendorRecord = 2; ...
//   PaymentEntryResult r = PostPaymentEntry(t, run, rows, glRecords);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "payments/posting/payment_run.h"
#include "payments/posting/preparation_posting.h"
#include "records/payment_work_files.h"
#include "records/vendor_records.h"

namespace payments {

struct PaymentTransaction {
  enum Kind { kPayment, kCheckReversal, kDeposit };
  Kind kind = kPayment;
  std::int16_t vendorRecord = 0;
  std::string checkEntry;        // as typed, or "NEXT #"
  double amount = 0;             // payment or deposit amount
  double discountTotal = 0;
  bool ledgerOnly = false;
  double exchangeRate = 1.0, secondRate = 1.0;
  std::string depositsAccount, exchangeAccount;
};

struct PaymentEntryResult {
  std::string checkNumber;  // as posted
  double vendorBalance = 0;
};

// The deposit's single row: " DEBIT", the date, the vendor's terms, the amount.
records::PaymentEntryRow DepositRow(const std::string& date, const records::VendorRecord& vendor,
                                    double amount);

PaymentEntryResult PostPaymentEntry(const PaymentTransaction& transaction, const PaymentRun& run,
                                    const std::vector<records::PaymentEntryRow>& rows,
                                    const std::vector<records::PaymentGlRecord>& lines,
                                    const PostingProgress& progress = {});

}  // namespace payments
