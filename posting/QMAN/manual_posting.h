// QMAN's posting of one manual purchase, in one locked operation under the payment locks and
// a posting intent: the check number (the bank slot's next for "NEXT #"), the purchase and its
// check in the vendor's ledger chain with the two work rows in QPAYIV, the purchase history of
// the payment, and the "CD" batch of the bank line, the grid lines and the exchange line (a
// check reversal of a vendor: the bank line and the accounts-payable line). The cash vendor
// gets only the batch.
//
// The invoice number is looked for again under the locks: when another user posted it
// meanwhile, or deleted the vendor, nothing is written. A check reversal lowers vendorBalance by its amount, so that
// the balance stays the sum of the chain; the exchange line takes up what the converted lines
// differ from the payment, so that the batch balances.
//
//   ManualPurchase m; m.handover = h; m.invoiceNumber = "   123"; m.gridLines = {...};
//   ManualPostingResult r = PostManualPurchase(m);
#pragma once

#include <array>
#include <string>
#include <vector>

#include "payments/common/payment_handover.h"
#include "payments/posting/preparation_posting.h"
#include "records/gl_records.h"

namespace qman {

struct ManualPurchase {
  PaymentHandover handover;
  std::string invoiceNumber;  // right-justified to 6
  std::string comment;        // disbursementComment
  bool printedByComputer = true;
  std::string termsText;      // 12
  std::string apDivision, apProfitCenter;
  std::string bankAccount;    // "" when the bank is not set
  int bankSlot = 1;
  std::string bankDivision, bankProfitCenter;
  std::vector<records::GlDistributionLine> gridLines;  // as saved in QPAYGL
  std::string countryCode;    // of the company
  std::array<std::string, 3> yearCodes;  // last, this, next fiscal year ("" not set up)

  bool IsCashVendor() const { return handover.vendorCode == "CASH  "; }
  bool IsReversal() const { return handover.transactionType == "C"; }
};

struct ManualPostingResult {
  bool posted = false;
  bool invoiceOnFile = false;  // not posted: another user posted the invoice number meanwhile
  std::string checkNumber;    // as posted
  float exchangeRate = 1.0f;  // as posted
};

// Whether the vendor's chain holds an entry other than a removed one (type 9) with the
// invoice number (right-justified).
bool InvoiceIsOnFile(std::int16_t vendorRecord, const std::string& invoiceNumber);

ManualPostingResult PostManualPurchase(const ManualPurchase& purchase,
                                       const payments::PostingProgress& progress = {});

}  // namespace qman
