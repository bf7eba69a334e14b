// One ledger entry of a payment, written to the vendor's chain as the payment programs write
// it: the template is the chain's live entry with the invoice number (for a debit-note use,
// the note's own " DEBIT" entry), so the new entry keeps the invoice's vendor and currency
// fields; without one it carries the vendor's code and currency. It goes after the last entry,
// removed ones included, whose invoice number is not greater (a debit-note use right after
// the note's entry), with the accounts-payable division, a blank profit centre, the date, the
// vendor's current terms and the amount rounded to 2 places. A deposit's reference is "DP"
// and the number after the largest of the vendor's deposits (from 1001).
//
// The caller holds the payment locks; the chain is the one it read under them, kept current.
//
//   PaymentEntry e{.invoiceNumber = "   100", .entryType = 2, .amount = 98,
//                  .referenceNumber = "  1001", .discountTaken = 2};
//   WritePaymentEntry(chain, run, e);
#pragma once

#include <cstdint>
#include <string>

#include "payments/posting/payment_run.h"
#include "records/ledger_chain.h"

namespace payments {

struct PaymentEntry {
  std::string invoiceNumber{};   // right-justified; " DEBIT" for a debit note or deposit
  std::int16_t entryType = 2;
  double amount = 0;
  std::string referenceNumber{};  // right-justified; a debit-note use: the note's number
  std::string description{};      // blank when empty
  double discountTaken = 0;
  bool usesDebitNote = false;    // linked right after the note's own entry
  bool deposit = false;          // not tied to an entry: the vendor's fields, "DP" reference
};

// The new entry's record.
std::int16_t WritePaymentEntry(records::VendorChain& chain, const PaymentRun& run,
                               const PaymentEntry& entry);

// "DISCOUNT TAKEN $" + the decimal text of the discount, and "DEBIT APPLIED WITH CK# " + the
// check text.
std::string DiscountTakenText(double discount);
std::string DebitAppliedText(const std::string& checkText);

}  // namespace payments
