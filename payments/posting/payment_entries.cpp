// Writing one payment entry to a vendor's chain.
#include "payments/posting/payment_entries.h"

#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"

namespace payments {

// Builds one ledger entry for a payment and links it into the vendor's chain, with two helpers for
// the description texts. A single walk of the chain finds both an entry to copy from and the place
// to insert. The fields that belong to this payment are then written over the copy, so the rest
// stays as in the model.
std::string DiscountTakenText(double discount) { return "DISCOUNT TAKEN $" + NumberText(discount); }

std::string DebitAppliedText(const std::string& checkText) {
  return "DEBIT APPLIED WITH CK# " + checkText;
}

std::int16_t WritePaymentEntry(records::VendorChain& chain, const PaymentRun& run,
                               const PaymentEntry& p) {
  const records::VendorRecord& vendor = chain.vendor;
  records::ChainQuery query;
  query.order = records::ChainOrder::kInvoiceOnly;
  query.invoiceNumber = p.invoiceNumber;
  query.referenceNumber = p.referenceNumber;
  if (p.usesDebitNote) query.debitNoteUse = p.referenceNumber;
  records::ChainPosition at = records::WalkLedgerChain(chain, query);

  records::LedgerEntry e;
  // A note's use copies the note. Other entries, or a use whose note was not found, copy the
  // invoice's template. Deposits and unmatched entries start from blanks.
  const records::LedgerEntry* model = p.usesDebitNote && at.debitNoteRecord > 0
                                          ? &at.debitNoteEntry
                                      : !p.deposit && at.templateRecord > 0 ? &at.templateEntry
                                                                            : nullptr;
  if (model) {
    e = *model;
  } else {
    e.raw = std::string(records::kLedgerRecordLength, ' ');
    e.vendorCode = e.secondVendorCode = vendor.vendorCode;
    e.currencyCode = vendor.currencyCode;
  }
  e.division = run.apDivision;
  e.profitCenter = "  ";
  e.entryDate = run.checkDate;
  e.entryType = p.entryType;
  e.invoiceNumber = RightJustify(p.invoiceNumber, 6);
  e.purchaseOrderNumber = std::string(7, ' ');
  e.referenceNumber = RightJustify(p.referenceNumber, 6);
  if (p.deposit) {
    if (at.templateRecord > 0) e.currencyCode = at.templateEntry.currencyCode;
    int last = at.largestDepositNumber;
    // Keeps the number at four digits so the reference has six characters: 1234 gives "DP1235",
    // while 0 or 9999 gives "DP1001".
    if (last < 1000 || last > 9998) last = 1000;
    e.referenceNumber = "DP" + std::to_string(last + 1);
  }
  e.entryAmount = RoundAmount(p.amount, 2);
  e.secondAmount = 0;
  e.entryDescription = LeftJustify(p.description, 30);
  e.reservedCode = "   ";
  e.discountTaken = RoundAmount(p.discountTaken, 2);
  // A copied model brings its own link along, which must not survive into the new entry.
  e.nextEntry = 0;
  // Terms come from the vendor as it is now, even when the model entry had others.
  e.discountPercent = vendor.discountPercent;
  e.discountDays = vendor.discountDays;
  e.netDays = vendor.netDays;
  e.dueDayOfMonth = vendor.dueDayOfMonth;
  return records::InsertLedgerEntry(chain, e, at.insertAfter);
}

}  // namespace payments
