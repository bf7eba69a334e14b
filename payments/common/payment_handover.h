// PaymentHandover: the pair extension that the payment entry QPAY and the manual purchase
// QMAN declare behind the shared state. QPAY fills it with the head of a miscellaneous
// disbursement (every payment to the cash vendor among them) right before it transfers to
// QMAN; QMAN reads it at start.
//
// The fields, in this order; a text is written as its int16 length and its bytes, a number
// as its little-endian bytes (int16, single, double):
//   vendorCode, vendorName, vendorRecord (int16), bankCount (int16), bankAccounts[0..3]
//   (code (6) + blank + name; element 0 never filled), bankSlots[0..3] (int16: the
//   check-number slot of each bank), payablesAccount, discountAccount,
//   interestAccount, gstAccount, transactionType ("P", "C"), applyMethod ("M"),
//   checkNumber (right-justified, or "NEXT #"), paymentAmount (double), periodNumber
//   (int16), periodSuffix ("01"-"36"), purchaseYearField (int16: 17, 18, 19),
//   transactionDate (yymmdd), exchangeRate (single), vendorCurrency, exchangeAccount
//
//   SetPairExtension(std::string(kPaymentHandoverTag), handover.Encode());
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kPaymentHandoverTag = "PaymentHandover";

struct PaymentHandover {
  std::string vendorCode, vendorName;
  std::int16_t vendorRecord = 0;
  std::int16_t bankCount = 0;
  std::array<std::string, 4> bankAccounts;
  std::array<std::int16_t, 4> bankSlots{};
  std::string payablesAccount, discountAccount, interestAccount, gstAccount;
  std::string transactionType, applyMethod, checkNumber;
  double paymentAmount = 0;
  std::int16_t periodNumber = 0;
  std::string periodSuffix;
  std::int16_t purchaseYearField = 0;
  std::string transactionDate;
  float exchangeRate = 1.0f;
  std::string vendorCurrency, exchangeAccount;

  // An empty or damaged extension decodes as nothing handed over (false, fields default).
  static bool Decode(std::string_view bytes, PaymentHandover& handover);
  std::string Encode() const;
};

// The purchase-history field of the vendor record that holds period's year: 17 (last year,
// periods 1-12), 18 (this year, 13-24), 19 (next year, 25-36).
std::int16_t PurchaseYearField(int period);
