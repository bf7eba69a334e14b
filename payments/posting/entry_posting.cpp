// QPAY's payment posting.
#include "payments/posting/entry_posting.h"

#include <algorithm>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/files/record_files.h"
#include "payments/posting/check_numbers.h"
#include "payments/posting/payment_entries.h"
#include "records/batch_posting.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"

namespace payments {
namespace {

using records::PaymentEntryRow;

// The note's own number in a debit-note row's terms ("DN #" or "DP #" + reference).
std::string NoteOf(const PaymentEntryRow& row) {
  // Sizing to 12 first keeps substr within range for short texts. "DN #1234" gives "1234", padded
  // on the left to six characters, the form WritePaymentEntry gives reference numbers.
  return RightJustify(records::Trim(records::SizedRecord(row.termsText, 12).substr(4, 6)), 6);
}

// A discount of 2 percent in 10 days gives "2% 10 days", filled out to 12 characters. A part that
// is zero is left out.
std::string TermsOf(const records::VendorRecord& v) {
  std::string terms;
  if (v.discountPercent > 0) terms += records::Trim(NumberText(v.discountPercent)) + "%";
  if (v.discountDays > 0) terms += records::Trim(NumberText(static_cast<double>(v.discountDays))) + " days";
  return LeftJustify(terms, 12);
}

// What one debit note can still give while the invoice rows draw on it.
struct NoteLeft {
  std::string note;
  double left;
};

void WriteEntries(records::VendorChain& chain, const PaymentTransaction& t, const PaymentRun& run,
                  const std::vector<PaymentEntryRow>& rows, const std::string& c,
                  const PostingProgress& progress) {
  bool reversal = t.kind == PaymentTransaction::kCheckReversal;
  double s = reversal ? -1 : 1;
  // A reversal posts every invoice and note entry as type 5, whatever type the payment would have
  // used.
  auto type = [&](std::int16_t payment) -> std::int16_t { return reversal ? 5 : payment; };
  std::vector<NoteLeft> notes;
  // The notes are collected in a pass of their own, so an invoice row can draw on a note that
  // stands below it in the grid.
  for (const PaymentEntryRow& row : rows)
    if (row.IsDebitNote() && row.rowKind != records::kRowKindDeposit)
      notes.push_back({NoteOf(row), RoundAmount(row.debitToApply, 2)});
  for (const PaymentEntryRow& row : rows) {
    if (progress.invoice) progress.invoice(row.invoiceNumber);
    if (row.rowKind == records::kRowKindDeposit) {
      // No reference is passed, because WritePaymentEntry makes up the deposit number from the
      // vendor's chain.
      WritePaymentEntry(chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = 7,
                                     .amount = row.amountToApply, .deposit = true});
      continue;
    }
    if (row.IsDebitNote()) {
      // A payment takes the note's used debit, a reversal its cash column. The sign is turned when
      // writing, so 50.00 used is posted as -50.00.
      double used = reversal ? row.amountToApply : s * row.debitToApply;
      if (RoundAmount(used, 2) != 0)
        WritePaymentEntry(chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = type(4),
                                       .amount = -used, .referenceNumber = NoteOf(row),
                                       .usesDebitNote = true});
      continue;
    }
    // Cash and discount become separate entries: 98.00 paid with 2.00 discount gives 98.00 and
    // 2.00, or -98.00 and -2.00 in a reversal. An amount that rounds to zero writes nothing.
    if (RoundAmount(s * row.amountToApply, 2) != 0)
      WritePaymentEntry(chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = type(2),
                                     .amount = s * row.amountToApply, .referenceNumber = c,
                                     .discountTaken = row.discountToTake});
    if (RoundAmount(s * row.discountToTake, 2) != 0)
      WritePaymentEntry(chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = type(3),
                                     .amount = s * row.discountToTake, .referenceNumber = c,
                                     .description = DiscountTakenText(row.discountToTake)});
    double debit = s * row.debitToApply;
    // Notes are used up in row order, and what is left carries over to the next invoice. With
    // notes of 30.00 and 50.00, an invoice applying 60.00 takes 30.00 from each, and the next
    // invoice starts with 20.00 on the second note.
    for (NoteLeft& n : notes) {
      if (RoundAmount(debit, 2) == 0) break;
      if (RoundAmount(n.left, 2) == 0) continue;
      double part = std::min(n.left, debit);
      WritePaymentEntry(chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = type(3),
                                     .amount = part, .referenceNumber = n.note,
                                     .description = DebitAppliedText(c)});
      // Both remainders are rounded to cents, so that the zero tests above are not upset by binary
      // fractions.
      n.left = RoundAmount(n.left - part, 2);
      debit = RoundAmount(debit - part, 2);
    }
  }
}

void WriteBatch(const PaymentTransaction& t, const PaymentRun& run,
                const records::VendorRecord& vendor, const std::string& c,
                const std::vector<records::PaymentGlRecord>& lines,
                const PostingProgress& progress) {
  // Without lines no batch is posted at all.
  if (lines.empty()) return;
  std::vector<records::BatchLine> batch;
  for (const records::PaymentGlRecord& l : lines)
    batch.push_back({.line = l.line,
                     .discount = l.lineDiscount,
                     .debit = l.lineDebit,
                     .originalAmount = l.originalAmount,
                     .reference = l.lineReference});
  records::BatchPosting p;
  p.period = run.period;
  p.entryDate = run.checkDate;
  p.vendorCode = vendor.vendorCode;
  p.currencyCode = vendor.currencyCode;
  p.checkNumber = c;
  // The batch carries the same type codes as the ledger: 5 for a reversal, 7 for a deposit, 2 for
  // a payment.
  p.apEntryType = t.kind == PaymentTransaction::kCheckReversal ? 5
                  : t.kind == PaymentTransaction::kDeposit     ? 7
                                                               : 2;
  p.manualCheck = run.printedByComputer ? "N" : "Y";
  p.unconvertedAccounts = {run.apAccount, t.depositsAccount, t.exchangeAccount};
  p.transactionRateAccounts = {run.bankAccount, run.discountAccount};
  p.transactionRate = t.exchangeRate;
  p.rate = t.secondRate;
  p.onLine = progress.account;
  records::PostBatch(records::PaymentDisbursementPolicy(), p, batch);
}

}  // namespace

PaymentEntryRow DepositRow(const std::string& date, const records::VendorRecord& vendor,
                           double amount) {
  PaymentEntryRow row;
  row.invoiceNumber = " DEBIT";
  row.itemDate = FormatDisplayDate(date);
  row.termsText = TermsOf(vendor);
  // The deposit is new and untouched, so its original, open, applied and available amounts are all
  // the full amount.
  row.originalAmount = row.openBalance = row.amountToApply = row.discountAvailable =
      row.debitToApply = amount;
  row.rowKind = records::kRowKindDeposit;
  return row;
}

PaymentEntryResult PostPaymentEntry(const PaymentTransaction& t, const PaymentRun& run,
                                    const std::vector<PaymentEntryRow>& saved,
                                    const std::vector<records::PaymentGlRecord>& lines,
                                    const PostingProgress& progress) {
  PaymentEntryResult result;
  // The locks come before the check slot and the vendor chain are read, so that both are read and
  // written back under the same locks.
  PaymentLocks locks(run.period,
                     t.ledgerOnly ? PaymentLocks::kLedgerOnly : PaymentLocks::kPostingFiles);
  // The number must be settled before the entries and the batch, since both carry it.
  result.checkNumber = PaymentCheckNumber(t.checkEntry, t.amount, run.bankSlot, progress.checkNumber);
  records::VendorChain chain = records::ReadVendorChain(t.vendorRecord);
  std::vector<PaymentEntryRow> rows = saved;
  if (t.kind == PaymentTransaction::kDeposit) {
    // A deposit ignores the saved rows. Its one row is built from the vendor just read and stored
    // as record 1 of the work file.
    rows = {DepositRow(run.checkDate, chain.vendor, t.amount)};
    platform::PutRecord(kFirstWorkFile, 1, rows[0].Encode());
  }
  double s = t.kind == PaymentTransaction::kCheckReversal ? -1 : 1;
  records::VendorRecord& v = chain.vendor;
  // Payment and discount are added to the balance: -500.00 with 98.00 paid and 2.00 discount
  // becomes -400.00, and reversing that brings back -500.00.
  v.vendorBalance = RoundAmount(RoundAmount(v.vendorBalance, 2) + s * (t.amount + t.discountTotal), 2);
  // The chain holds the vendor both decoded and as bytes. The bytes must be renewed here, or the
  // old balance would be written and passed on to WriteEntries.
  chain.vendorBytes = v.Encode();
  platform::PutRecord(kVendorFile, chain.vendorRecord, chain.vendorBytes);
  WriteEntries(chain, t, run, rows, result.checkNumber, progress);
  // Ledger-only mode stops after the vendor and ledger, which is why it asks for the smaller set
  // of locks above.
  if (!t.ledgerOnly) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      platform::PutRecord(kSecondWorkFile, static_cast<std::int32_t>(i + 1), lines[i].Encode());
    WriteBatch(t, run, v, result.checkNumber, lines, progress);
  }
  // Commit follows the last write, so a posting that breaks off earlier is not marked as complete.
  locks.Commit();
  result.vendorBalance = v.vendorBalance;
  return result;
}

}  // namespace payments
