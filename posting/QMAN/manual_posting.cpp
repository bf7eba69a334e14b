// QMAN's posting of one manual purchase.
#include "posting/QMAN/manual_posting.h"

#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "payments/posting/check_numbers.h"
#include "payments/posting/payment_entries.h"
#include "payments/posting/payment_run.h"
#include "platform/files/record_files.h"
#include "records/batch_posting.h"
#include "records/ledger_chain.h"
#include "records/payment_work_files.h"
#include "records/purchase_history_held.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace qman {
namespace {

// Posts one manual purchase, or the reversal of its check, to the vendor's chain, the purchase
// history and the general-ledger batch. PostManualPurchase takes the locks, makes its checks, and
// only then writes: the work rows and vendor entries, the work lines and the batch, with the
// commit last. WorkRows and BatchWorkLines prepare the two sides from the same handover, and
// BatchWorkLines may also change the rate that the batch uses. A cash vendor gets no chain entries
// and no history; a reversal gets entries but no history. These two file numbers serve the held
// purchase history.
constexpr int kPurchaseFile = 13;
constexpr int kFollowingPurchaseFile = 14;

// Builds a line outside the grid. It takes the bank's division and profit centre whatever the
// account, so the payables and exchange lines land in the bank's slot too.
records::PaymentGlRecord WorkLine(const std::string& account, const std::string& description,
                                  const ManualPurchase& m, double amount,
                                  const std::string& letter) {
  records::PaymentGlRecord r;
  r.line.lineAccount = LeftJustify(account, 6);
  r.line.lineDescription = LeftJustify(description, 30);
  r.line.lineDivision = LeftJustify(m.bankDivision, 2);
  r.line.lineProfitCenter = LeftJustify(m.bankProfitCenter, 2);
  r.line.lineAmount = amount;
  r.line.debitCredit = letter;
  return r;
}

std::string InvoiceDescription(const ManualPurchase& m) {
  return m.handover.vendorCode + " inv " + m.invoiceNumber;
}

// The purchase (kind 1) and the check (2, or 5 for a reversal) as QPAYIV's rows.
std::vector<records::PaymentEntryRow> WorkRows(const ManualPurchase& m) {
  const PaymentHandover& h = m.handover;
  const bool reversal = m.IsReversal();
  std::vector<records::PaymentEntryRow> rows(2);
  // A payment of 500.00 gives rows of 500.00 and -500.00, which cancel; its reversal gives 0 and
  // 500.00. PostManualPurchase turns the sign when it writes the entries, so the reversal's entry
  // is -500.00.
  double purchase = reversal ? 0 : h.paymentAmount;
  double check = reversal ? h.paymentAmount : -h.paymentAmount;
  for (int i = 0; i < 2; ++i) {
    records::PaymentEntryRow& r = rows[i];
    r.invoiceNumber = RightJustify(m.invoiceNumber, 6);
    r.itemDate = FormatDisplayDate(h.transactionDate);
    r.termsText = LeftJustify(m.termsText, 12);
    double a = i == 0 ? purchase : check;
    r.originalAmount = r.openBalance = r.amountToApply = r.discountAvailable = a;
    r.rowKind = i == 0 ? 1 : reversal ? 5 : 2;
  }
  return rows;
}

// The converted value of a grid line, signed as the batch writes it.
double ConvertedAmount(const records::GlDistributionLine& l, double rate) {
  double signed_ = l.debitCredit == "D" ? l.lineAmount : -l.lineAmount;
  return RoundAmount(signed_ * rate, 2);
}

// The lines of the batch in record order: bank line, grid lines, exchange line; a check
// reversal of a vendor: bank line, accounts-payable line.
std::vector<records::PaymentGlRecord> BatchWorkLines(const ManualPurchase& m, float& rate,
                                                     const std::string& vendorCurrency) {
  const PaymentHandover& h = m.handover;
  const bool reversal = m.IsReversal();
  const std::string letter = reversal ? "C" : "D";
  std::vector<records::PaymentGlRecord> lines;
  if (m.IsCashVendor()) {
    // A rate of 1 posts the grid lines unconverted; the exchange line below is skipped for a cash
    // vendor.
    rate = 1.0f;
    for (const auto& l : m.gridLines) lines.push_back({.line = l});
  } else if (reversal) {
    if (!records::TrimRight(h.payablesAccount).empty() && RoundAmount(h.paymentAmount, 2) != 0)
      lines.push_back(WorkLine(h.payablesAccount, m.comment, m, RoundAmount(h.paymentAmount, 2),
                               "C"));
  } else {
    for (const auto& l : m.gridLines) lines.push_back({.line = l});
  }
  if (!m.IsCashVendor()) {
    // Only the first characters are compared, hence the tests for empty strings. The rate is a
    // reference, so the caller's batch and result see the 1 as well.
    if (!m.countryCode.empty() && !vendorCurrency.empty() && m.countryCode[0] == vendorCurrency[0])
      rate = 1.0f;
    if (!reversal && !records::TrimRight(h.exchangeAccount).empty() && rate != 1.0f) {
      // What the converted lines differ from the payment, so that the batch balances.
      double converted = 0;
      // Each line is rounded before it is added, as the batch writes it; rounding only the total
      // could leave the batch a cent out.
      for (const auto& l : m.gridLines) converted += ConvertedAmount(l, rate);
      double e = RoundAmount(converted - h.paymentAmount, 2);
      // A 1000.00 debit at 1.35 converts to 1350.00, so the exchange line is 350.00 with C.
      // Counting C as minus, as ConvertedAmount does, 1350.00 less 350.00 less the bank's 1000.00
      // comes to 0.
      lines.push_back(WorkLine(h.exchangeAccount, m.comment, m, e, "C"));
    }
  }
  // Inserted in front because the bank line has to be the first record. The negative amount with D
  // takes the payment out of the bank; with C, in a reversal, the two minus signs put it back.
  if (!records::TrimRight(m.bankAccount).empty() && RoundAmount(h.paymentAmount, 2) != 0)
    lines.insert(lines.begin(),
                 WorkLine(m.bankAccount, InvoiceDescription(m), m, -h.paymentAmount, letter));
  return lines;
}

}  // namespace

// Compares in the stored form, right-justified to six places, so 42 matches an entry with four
// leading blanks. Removed entries are passed over, which leaves their numbers free for use again.
bool InvoiceIsOnFile(std::int16_t vendorRecord, const std::string& invoiceNumber) {
  records::VendorChain chain = records::ReadVendorChain(vendorRecord);
  for (const records::ChainedEntry& e : chain.entries)
    if (!e.entry.IsRemoved() && e.entry.invoiceNumber == RightJustify(invoiceNumber, 6))
      return true;
  return false;
}

// Every refusal returns before this function writes its first record; from the line that sets
// posted there is no return until the commit. The result carries the rate really used and the
// check number.
ManualPostingResult PostManualPurchase(const ManualPurchase& m,
                                       const payments::PostingProgress& progress) {
  const PaymentHandover& h = m.handover;
  ManualPostingResult result;
  result.exchangeRate = h.exchangeRate;
  payments::PaymentLocks locks(h.periodNumber, payments::PaymentLocks::kPostingFiles);
  const bool withLedger = !m.IsCashVendor();
  const bool withHistory = withLedger && !m.IsReversal();

  records::VendorChain chain;
  std::string vendorCurrency = h.vendorCurrency;
  records::HeldPurchaseHistory held;
  // A cash vendor's chain is not read, so the currency comes from the vendor record, or from the
  // handover when there is none.
  if (!withLedger && h.vendorRecord > 0)
    vendorCurrency = records::ReadVendorRecord(h.vendorRecord).currencyCode;
  if (withLedger) {
    chain = records::ReadVendorChain(h.vendorRecord);
    // The currency on file replaces the one handed over, which may have changed since.
    vendorCurrency = chain.vendor.currencyCode;
    // A deleted vendor's record, or a new vendor's in it, is never posted to.
    if (chain.vendor.vendorCode != LeftJustify(h.vendorCode, 6) || !chain.vendor.IsLive())
      return result;
    // Repeated here under the locks, since the answer given at the screen may be out of date.
    if (InvoiceIsOnFile(h.vendorRecord, m.invoiceNumber)) {
      result.invoiceOnFile = true;
      return result;
    }
    if (withHistory) {
      held = records::HoldPurchaseHistory(h.periodNumber, m.yearCodes, kPurchaseFile,
                                          kFollowingPurchaseFile);
      // Room is tested before anything is written, because the history is added to in the middle
      // of the entries, where a refusal would come too late.
      if (!records::PurchaseHistoryHasRoom(held, chain.vendor)) {
        records::ReleasePurchaseHistory(held);
        return result;
      }
    }
  }
  float rate = h.exchangeRate;
  std::vector<records::PaymentGlRecord> lines = BatchWorkLines(m, rate, vendorCurrency);
  std::vector<records::GlDistributionLine> batchLines;
  for (const auto& l : lines) batchLines.push_back(l.line);
  const records::JournalPolicy policy = records::ManualDisbursementPolicy();
  if (!records::PeriodBatchIsSound(policy, h.periodNumber, batchLines)) {
    // Also reached with nothing held, for a cash vendor or a reversal, so the release has to
    // accept an empty history.
    records::ReleasePurchaseHistory(held);
    return result;
  }

  // From here on the posting is written to its end.
  result.posted = true;
  result.exchangeRate = rate;
  // Taken after the last refusal, so a refused purchase asks for no check number.
  result.checkNumber = payments::PaymentCheckNumber(h.checkNumber, h.paymentAmount, m.bankSlot,
                                                    progress.checkNumber);
  // The vendor entries and the batch carry this same reference, which ties the two together.
  const std::string reference = RightJustify(records::Trim(result.checkNumber), 6);
  if (withLedger) {
    payments::PaymentRun run;
    run.apDivision = LeftJustify(m.apDivision, 2);
    run.checkDate = h.transactionDate;
    run.period = h.periodNumber;
    std::vector<records::PaymentEntryRow> rows = WorkRows(m);
    for (std::size_t i = 0; i < rows.size(); ++i)
      platform::PutRecord(kFirstWorkFile, static_cast<std::int32_t>(i + 1), rows[i].Encode());
    records::VendorRecord& v = chain.vendor;
    // Only a reversal changes the balance here: 1200.00 less 500.00 leaves 700.00. The bytes in
    // chain are renewed as well as the record, because WritePaymentEntry goes on working from
    // chain.
    if (m.IsReversal()) {
      // The reversal's entry lowers the chain sum by the amount; the balance follows it.
      v.vendorBalance = RoundAmount(RoundAmount(v.vendorBalance, 2) - h.paymentAmount, 2);
      chain.vendorBytes = v.Encode();
      platform::PutRecord(kVendorFile, chain.vendorRecord, chain.vendorBytes);
    }
    for (const records::PaymentEntryRow& row : rows) {
      if (progress.invoice) progress.invoice(row.invoiceNumber);
      // A reversal has rows of kind 1 and 5 only, so the history, which is not held for it, is
      // left alone.
      if (row.rowKind == 2)
        records::AddToHeldPurchaseHistory(held, h.vendorRecord, v,
                                          RoundAmount(h.exchangeRate * h.paymentAmount, 2));
      payments::WritePaymentEntry(chain, run, {.invoiceNumber = row.invoiceNumber,
                                               .entryType = row.rowKind,
                                               .amount = -row.amountToApply,
                                               .referenceNumber = reference});
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    platform::PutRecord(kSecondWorkFile, static_cast<std::int32_t>(i + 1), lines[i].Encode());
  // The work lines above are written even when the payment is 0, but no batch is then posted.
  if (h.paymentAmount != 0 && !lines.empty()) {
    std::vector<records::BatchLine> batch;
    for (const records::PaymentGlRecord& l : lines) {
      records::BatchLine b{.line = l.line};
      // The bank line is recognised by its account, not its position, and shows the vendor's name
      // instead of code and invoice number.
      if (m.IsCashVendor() && records::TrimRight(l.line.lineAccount) ==
                                  records::TrimRight(m.bankAccount))
        b.batchDescription = LeftJustify(h.vendorName, 30);
      batch.push_back(b);
    }
    records::BatchPosting p;
    p.period = h.periodNumber;
    p.entryDate = h.transactionDate;
    p.vendorCode = LeftJustify(h.vendorCode, 6);
    p.currencyCode = vendorCurrency;
    p.checkNumber = reference;
    // The same kinds that WorkRows gives the check's row, so ledger and vendor chain agree.
    p.apEntryType = m.IsReversal() ? 5 : 2;
    p.manualCheck = m.printedByComputer ? "N" : "Y";
    // These accounts keep their amounts as they stand: the exchange line was worked out against an
    // unconverted bank line, and converting either would unbalance the batch.
    p.unconvertedAccounts = {h.payablesAccount, h.exchangeAccount, m.bankAccount};
    // The rate as BatchWorkLines left it, which may be 1 where the handover has another.
    p.rate = rate;
    p.unmarkedAccounts = {h.gstAccount};
    p.onLine = progress.account;
    records::PostBatch(policy, p, batch);
  }
  records::ReleasePurchaseHistory(held);
  // Comes after the last write, so that entries, history and batch are committed together.
  locks.Commit();
  return result;
}

}  // namespace qman
