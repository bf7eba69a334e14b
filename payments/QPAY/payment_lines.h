// The general-ledger lines of a payment entry transaction, as QPAY writes them to QPAYGL for
// the "CD" batch: accounts payable or deposits, the deposit applied, overdue interest, the
// bank's deposit line, the exchange line and, per saved row, the bank and discount lines. A
// line's amount is stored with its sign turned; "D" lines post the stored value, "C" lines its
// negation. The exchange line takes the difference that the converted lines leave, so that
// the batch of a foreign payment sums to zero.
//
//   PaymentLineInput in; in.kind = 'P'; in.payment = 30; ...
//   std::vector<records::PaymentGlRecord> lines = PaymentGlLines(in);
#pragma once

#include <string>
#include <vector>

#include "payments/QPAY/entry_rows.h"
#include "records/payment_work_files.h"

namespace qpay {

struct PaymentLineInput {
  char kind = 'P';  // "P" payment, "C" check reversal, "D" deposit
  std::string vendorCode, vendorName;
  double payment = 0, discountTotal = 0, depositApplied = 0, reversedDeposit = 0, interest = 0;
  std::string apAccount, depositsAccount, interestAccount, bankAccount, discountAccount,
      exchangeAccount;
  std::string apDivision, apProfitCenter, bankDivision, bankProfitCenter;
  double exchangeRate = 1.0, secondRate = 1.0;  // 1.0 and 1.0 for the home currency
  std::vector<EntryRow> rows;                   // the rows saved from the grid
};

std::vector<records::PaymentGlRecord> PaymentGlLines(const PaymentLineInput& in);

// Whether the transaction's batch is written: some line, and a payment (with discount) or a
// deposit applied from a deposits account of its own.
bool WritesBatch(const PaymentLineInput& in, std::size_t lines);

// What a line adds to the batch once converted: bank and discount lines at the exchange rate,
// accounts payable, deposits and exchange lines as they are, the others at the second rate.
double PostedAmount(const PaymentLineInput& in, const records::PaymentGlRecord& line);

}  // namespace qpay
