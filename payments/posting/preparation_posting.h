// PostPayments, the posting of a cash disbursement preparation (QPRE): the rows of QPREIV,
// in grid order, become one check per vendor, its general-ledger work lines in QPREGL, the
// payment, discount and debit entries in the vendors' chains with their balances, and a "CD"
// batch in the period's GLBKET. Under the payment locks, before anything is written, every
// vendor's chain is read again: a row whose invoice another user paid meanwhile (or whose
// debit note was used meanwhile) is dropped, with the vendor's other rows when debit notes tie
// them together, so that no invoice is paid twice; the caller tells the user.
//
// A report run (reportRun) only numbers the checks, without storing the slot, and builds the
// work lines, for the preparation report.
//
//   PreparationResult r = PostPayments(rows, run, false, show);
//   for (const auto& row : r.dropped) ...   // "paid by another user"
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "payments/posting/payment_run.h"
#include "records/payment_work_files.h"

namespace payments {

struct PostingProgress {
  std::function<void(int)> checkNumber;               // each number stored (row 4)
  std::function<void(const std::string&)> invoice;    // "Saving invoice [      ]"
  std::function<void(const records::GlDistributionLine&)> account;  // "Saving G/L [      ]"
};

struct PreparationResult {
  std::vector<records::PaymentSelectionRow> rows;  // posted, with their check numbers
  std::vector<records::PaymentGlLine> glLines;
  std::vector<records::PaymentSelectionRow> dropped;
};

PreparationResult PostPayments(std::vector<records::PaymentSelectionRow> rows,
                               const PaymentRun& run, bool reportRun,
                               const PostingProgress& progress = {});

// The work lines of the rows (numbered): bank and discount lines per invoice row, and an
// accounts-payable line per vendor with the cash and discounts of its rows.
std::vector<records::PaymentGlLine> SelectionGlLines(
    const std::vector<records::PaymentSelectionRow>& rows, const PaymentRun& run);

}  // namespace payments
