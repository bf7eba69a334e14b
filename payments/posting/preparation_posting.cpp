// QPRE's payment posting.
#include "payments/posting/preparation_posting.h"

#include <map>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "payments/posting/check_numbers.h"
#include "payments/posting/payment_entries.h"
#include "records/batch_posting.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "records/vendor_files.h"

namespace payments {
namespace {

using records::PaymentGlLine;
using records::PaymentSelectionRow;

// The vendors' chains, each read once under the locks.
class Chains {
 public:
  // nullptr for a vendor the index does not hold.
  records::VendorChain* Of(const std::string& code) {
    // A vendor not found is remembered too, as a chain without a vendorRecord, so the index is
    // searched once per code.
    auto at = chains_.find(code);
    if (at != chains_.end()) return at->second.vendorRecord ? &at->second : nullptr;
    records::VendorLocation found = records::FindVendor(code);
    // Map elements do not move when others are added, so the pointers handed out stay good for the
    // life of this object, and all steps of the posting work on the same chain.
    records::VendorChain& chain = chains_[code];
    if (found.found) chain = records::ReadVendorChain(found.record);
    return chain.vendorRecord ? &chain : nullptr;
  }

 private:
  std::map<std::string, records::VendorChain> chains_;
};

// A note's own entry and its uses share the " DEBIT" invoice number and the note's number as
// reference, so their sum is what is left: a note of 50 with a use of -20 leaves 30. The number is
// right-justified to 6 first to match the stored form.
double DebitNoteLeft(const records::VendorChain& chain, const std::string& note) {
  double left = 0;
  for (const records::ChainedEntry& c : records::ChainEntries(chain))
    if (c.entry.invoiceNumber == records::kDebitNoteInvoice &&
        c.entry.referenceNumber == RightJustify(records::Trim(note), 6))
      left += RoundAmount(c.entry.entryAmount, 2);
  return left;
}

// Whether the chain still holds what the row pays: the invoice's open balance (its entries'
// sum, sign turned) or the note's unused part.
bool StillOpen(const records::VendorChain& chain, const PaymentSelectionRow& row) {
  // Half a cent absorbs the binary residue of sums of 2-place amounts, while a row that is a whole
  // cent too high still fails.
  constexpr double kCent = 0.005;
  if (row.IsDebitNote()) return row.debitToApply <= DebitNoteLeft(chain, row.termsText) + kCent;
  // Invoices stand negative in the chain and payments positive. An invoice of -100 with a payment
  // of 98 posted since has a balance of -2, so 2 is open, and a row paying 98 fails the test.
  double open = -records::InvoiceBalance(chain, row.invoiceNumber);
  return row.amountToApply + row.discountToTake + row.debitToApply <= open + kCent;
}

// Drops the rows another user paid meanwhile; a vendor whose dropped row carried a debit
// note's use loses all its rows, since its notes and invoices settle together.
std::vector<PaymentSelectionRow> DropPaidRows(std::vector<PaymentSelectionRow>& rows,
                                              Chains& chains) {
  // Two passes are needed: a vendor's flag may be set by a later row than the ones it must also
  // drop. The dropped list therefore holds the rows that failed their own test first, then those
  // dropped along with them.
  std::vector<PaymentSelectionRow> kept, dropped;
  std::map<std::string, bool> vendorDropped;
  for (const PaymentSelectionRow& row : rows) {
    records::VendorChain* chain = chains.Of(row.vendorCode);
    if (chain && !StillOpen(*chain, row)) {
      dropped.push_back(row);
      if (row.debitToApply != 0) vendorDropped[row.vendorCode] = true;
    }
  }
  for (const PaymentSelectionRow& row : rows) {
    bool isDropped = false;
    // Debit-note rows of a vendor share one invoice number, so termsText, which holds the note's
    // number, is compared as well to tell them apart.
    for (const PaymentSelectionRow& d : dropped)
      isDropped |= d.vendorCode == row.vendorCode && d.invoiceNumber == row.invoiceNumber &&
                   d.termsText == row.termsText;
    if (vendorDropped[row.vendorCode] && !isDropped) {
      dropped.push_back(row);
      isDropped = true;
    }
    if (!isDropped) kept.push_back(row);
  }
  rows = std::move(kept);
  return dropped;
}

PaymentGlLine WorkLine(const std::string& account, const std::string& description,
                       const std::string& division, const std::string& profitCenter,
                       double amount, const std::string& check, const std::string& side) {
  PaymentGlLine l;
  l.lineAccount = LeftJustify(account, 6);
  l.lineDescription = LeftJustify(description, 30);
  l.lineDivision = division;
  l.lineProfitCenter = profitCenter;
  l.lineAmount = RoundAmount(amount, 2);
  l.checkNumber = check;
  l.debitCredit = side;
  return l;
}

// Takes the digit pairs around the separators of an 8-character date: "02-28-91" gives "022891".
std::string ReferenceOfDate(const std::string& displayDate) {
  std::string d = records::SizedRecord(displayDate, 8);
  return d.substr(0, 2) + d.substr(3, 2) + d.substr(6, 2);
}

// Record numbers start at 1, so row i goes to record i + 1 and the file keeps the grid order. The
// rows must have their check numbers by now.
void WriteRows(const std::vector<PaymentSelectionRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    platform::PutRecord(kFirstWorkFile, static_cast<std::int32_t>(i + 1), rows[i].Encode());
}

void WriteGlLines(const std::vector<PaymentGlLine>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    platform::PutRecord(kSecondWorkFile, static_cast<std::int32_t>(i + 1), lines[i].Encode());
}

void WriteLedgerEntries(const std::vector<PaymentSelectionRow>& rows, const PaymentRun& run,
                        Chains& chains, const PostingProgress& progress) {
  for (const PaymentSelectionRow& row : rows) {
    // The chain is shared by the vendor's rows, so a second row links its entries after those of
    // the first and adds to the balance the first one left.
    records::VendorChain* chain = chains.Of(row.vendorCode);
    if (!chain) continue;
    if (progress.invoice) progress.invoice(row.invoiceNumber);
    double cash = row.amountToApply, disc = row.discountToTake, debit = row.debitToApply;
    const std::string& c = row.checkNumber;
    // A note's use is posted negative on the note, and the invoice it settles gets the same amount
    // as a positive entry below. With 30 applied, the note falls by 30 and the invoice's open
    // balance falls by 30.
    if (row.IsDebitNote()) {
      if (debit != 0)
        WritePaymentEntry(*chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = 4,
                                        .amount = -debit, .referenceNumber = row.termsText,
                                        .usesDebitNote = true});
    } else {
      // Cash, discount and debit become separate entries, and a zero amount writes none. An
      // invoice of 100 paid with 98 and a discount of 2 gets a type 2 entry of 98 and a type 3
      // entry of 2, which together close it.
      if (cash != 0)
        WritePaymentEntry(*chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = 2,
                                        .amount = cash, .referenceNumber = c,
                                        .discountTaken = disc});
      if (disc != 0)
        WritePaymentEntry(*chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = 3,
                                        .amount = disc, .referenceNumber = c,
                                        .description = DiscountTakenText(disc)});
      if (debit != 0)
        WritePaymentEntry(*chain, run, {.invoiceNumber = row.invoiceNumber, .entryType = 3,
                                        .amount = debit, .referenceNumber = c,
                                        .description = DebitAppliedText(c)});
    }
    records::VendorRecord& v = chain->vendor;
    // The debit is left out because the note's use and the invoice's entry cancel within the
    // vendor. What is owed stands negative, so -500 with 98 cash and 2 discount becomes -400.
    v.vendorBalance = RoundAmount(RoundAmount(v.vendorBalance, 2) + cash + disc, 2);
    // The chain's bytes are renewed along with the record, so that the next row of this vendor
    // starts from what the file holds.
    chain->vendorBytes = v.Encode();
    platform::PutRecord(kVendorFile, chain->vendorRecord, chain->vendorBytes);
  }
}

void WriteBatch(const std::vector<PaymentGlLine>& lines, const PaymentRun& run, Chains& chains,
                const PostingProgress& progress) {
  std::vector<records::BatchLine> batch;
  for (const PaymentGlLine& l : lines) {
    // The bank line of a settlement by debit notes alone carries no cash: it stays in the
    // work file but, as in the payment entry's batch, is not written.
    if (RoundAmount(l.lineAmount, 2) == 0) continue;
    // The vendor code is taken back out of the description, which SelectionGlLines begins with the
    // 6-character code on its lines. A change to that layout must be made here too.
    std::string vendor = records::SizedRecord(l.lineDescription, 6);
    records::VendorChain* chain = chains.Of(vendor);
    batch.push_back({.line = {l.lineAccount, l.lineDescription, l.lineDivision,
                              l.lineProfitCenter, l.lineAmount, l.debitCredit},
                     .discount = l.lineDiscount,
                     .debit = l.lineDebit,
                     .originalAmount = l.originalAmount,
                     .reference = l.lineReference,
                     .checkNumber = l.checkNumber,
                     .vendorCode = vendor,
                     .currencyCode = chain ? chain->vendor.currencyCode : std::string()});
  }
  // When all rows were dropped, or no line carries an amount, no batch is posted.
  if (batch.empty()) return;
  records::BatchPosting p;
  p.period = run.period;
  p.entryDate = run.checkDate;
  p.apEntryType = records::entry_type::kPayment;
  p.manualCheck = run.printedByComputer ? "N" : "Y";
  p.onLine = progress.account;
  records::PostBatch(records::PreparationDisbursementPolicy(), p, batch);
}

}  // namespace

// Rows of one vendor must be adjacent, since the accounts-payable line is written when the vendor
// code changes. For rows of 98 with discount 2 and of 50, the lines are bank -98, discount -2,
// bank -50 and payable 150, which sum to zero.
std::vector<PaymentGlLine> SelectionGlLines(const std::vector<PaymentSelectionRow>& rows,
                                            const PaymentRun& run) {
  std::vector<PaymentGlLine> lines;
  double total = 0;
  bool bank = !records::TrimRight(run.bankAccount).empty();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PaymentSelectionRow& row = rows[i];
    double cash = row.amountToApply, disc = row.discountToTake, debit = row.debitToApply;
    std::string vendor = LeftJustify(row.vendorCode, 6);
    std::string description = vendor + " inv " + row.invoiceNumber;
    // The debit counts in this test, so an invoice settled by notes alone still gets a bank line,
    // with amount 0 and the debit in lineDebit.
    if (bank && !row.IsDebitNote() && cash + disc + debit != 0) {
      PaymentGlLine b = WorkLine(run.bankAccount, description, run.bankDivision,
                                 run.bankProfitCenter, -cash, row.checkNumber, "D");
      b.lineDiscount = RoundAmount(disc, 2);
      b.lineDebit = RoundAmount(debit, 2);
      b.lineReference = ReferenceOfDate(row.itemDate);
      b.originalAmount = RoundAmount(row.originalAmount, 2);
      lines.push_back(b);
      if (disc != 0)
        lines.push_back(WorkLine(run.discountAccount, description, run.apDivision,
                                 run.apProfitCenter, -disc, row.checkNumber, "D"));
    }
    // Rounding at each step keeps binary residue out of the sum, so that the comparison with zero
    // below can be exact.
    total = RoundAmount(total + RoundAmount(cash + disc, 2), 2);
    // The end-of-list test comes first and keeps rows[i + 1] from being read past the last row.
    bool lastOfVendor = i + 1 == rows.size() || rows[i + 1].vendorCode != row.vendorCode;
    if (lastOfVendor && total != 0) {
      // The line takes the check number of the vendor's last row, which stands for them all, as a
      // vendor gets one check.
      lines.push_back(WorkLine(run.apAccount, vendor + " batch processing.", run.apDivision,
                               run.apProfitCenter, total, row.checkNumber, "C"));
      total = 0;
    }
    if (lastOfVendor) total = 0;
  }
  return lines;
}

PreparationResult PostPayments(std::vector<PaymentSelectionRow> rows, const PaymentRun& run,
                               bool reportRun, const PostingProgress& progress) {
  PreparationResult result;
  if (reportRun) {
    // A report run takes no payment locks and does not read the vendor chains, so it drops no
    // rows. It locks the work file itself and must also close it.
    records::OpenSelectionGlWorkFile();
    platform::LockFile(kSecondWorkFile);
    AssignCheckNumbers(rows, run.checkEntry, run.bankSlot, true);
    WriteRows(rows);
    result.glLines = SelectionGlLines(rows, run);
    WriteGlLines(result.glLines);
    platform::UnlockFile(kSecondWorkFile);
    platform::CloseFile(kSecondWorkFile);
    result.rows = std::move(rows);
    return result;
  }
  // The locks come before the chains, so that each chain is read while no other posting can change
  // it, and they are released when this function returns.
  PaymentLocks locks(run.period, PaymentLocks::kWithSelectionGlFile);
  Chains chains;
  // Rows are dropped before the checks are numbered, so that no number is spent on a row that will
  // not be paid.
  result.dropped = DropPaidRows(rows, chains);
  AssignCheckNumbers(rows, run.checkEntry, run.bankSlot, false, progress.checkNumber);
  // Both work files are written after numbering because their records carry the check numbers.
  WriteRows(rows);
  result.glLines = SelectionGlLines(rows, run);
  WriteGlLines(result.glLines);
  WriteLedgerEntries(rows, run, chains, progress);
  WriteBatch(result.glLines, run, chains, progress);
  // The commit follows the last write and still happens under the locks, which the destructor of
  // locks releases afterwards.
  locks.Commit();
  result.rows = std::move(rows);
  return result;
}

}  // namespace payments
