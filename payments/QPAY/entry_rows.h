// The rows of the payment entry: one PaymentEntryRow per item of the vendor (an invoice with
// its payments and adjustments, a debit note, a deposit), built from the vendor's ledger
// chain into QPAYIV, and the automatic application of cash, discount and debit notes of the
// methods "Pay all invoices" and "Due invoices".
//
// The rows are records::PaymentEntryRow (records/payment_work_files.h) with the due date the
// automatic application needs.
//
//   VendorItems items = BuildEntryRows(records::ChainEntries(head), 'P', "910615");
//   AppliedRows a = ApplyAutomatically(items.rows, 'P', "910615");
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/ledger_chain.h"
#include "records/payment_work_files.h"

namespace qpay {

struct EntryRow : records::PaymentEntryRow {
  // Not stored: the due date of an invoice row (yymmdd, "" when its terms give none).
  std::string dueDate;

  bool IsDeposit() const { return termsText.rfind("DP #", 0) == 0; }
  // The debit note's number: positions 19-24 of the row.
  std::string NoteNumber() const { return (termsText + std::string(12, ' ')).substr(4, 6); }
};

struct VendorItems {
  std::vector<EntryRow> rows;
  double ledgerTotal = 0;  // the chain's amounts with the sign turned, type 9 left out
  int openInvoices = 0;
};

// transactionType "P" payment, "C" check reversal, "D" deposit; a check reversal keeps the
// items with a zero balance. The discount is the one the terms allow at transactionDate.
VendorItems BuildEntryRows(const std::vector<records::ChainedEntry>& chain, char transactionType,
                           const std::string& transactionDate);

struct AppliedRows {
  std::vector<EntryRow> rows;
  double paymentAmount = 0;
  double debitPool = 0;  // debit taken from the notes and not applied to an invoice
};

// method 'P' takes every invoice, 'D' the invoices due before transactionDate or without a
// due date.
AppliedRows ApplyAutomatically(std::vector<EntryRow> rows, char method,
                               const std::string& transactionDate);

// The payment (cash of the invoice rows, and in a check reversal of the deposit rows) and the
// debit pool (debit of the note rows less that of the invoice rows), rounded to 2 places.
void RowTotals(const std::vector<EntryRow>& rows, bool checkReversal, double& paymentAmount,
               double& debitPool);

}  // namespace qpay
