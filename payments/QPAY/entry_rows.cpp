// Building the payment entry rows from the ledger chain, and their automatic application.
#include "payments/QPAY/entry_rows.h"

#include <algorithm>

#include "lib/frame/common_functions.h"
#include "payments/QPAY/screen_modules.h"
#include "payments/posting/payment_modules.h"
#include "records/record_bytes.h"

namespace qpay {
namespace {

// Applied after each sum, so that balances held as doubles can be compared with == and != to the
// cent.
double R2(double x) { return RoundAmount(x, 2); }

// The two digits at position `at` of a yymmdd date: "910615" at 2 gives 6.
std::int16_t Digits(const std::string& date, std::size_t at) {
  return static_cast<std::int16_t>(Val(date.substr(at, 2)));
}

// date plus days, carried into the following months.
std::string AddDays(const std::string& date, int days) {
  std::string result;
  auto day = static_cast<std::int16_t>(Digits(date, 4) + days);
  std::int16_t month = Digits(date, 2), year = Digits(date, 0);
  payments::SPQPAY03(date, result, static_cast<std::int16_t>(days), day, month, year);
  return result;
}

// Puts together what the entry has, for example "2/10 NET30", in 12 positions, the same width as
// the note text that NewRow builds.
std::string TermsText(const records::LedgerEntry& e) {
  std::string terms;
  if (e.discountPercent > 0) terms += records::Trim(NumberText(e.discountPercent)) + "/";
  if (e.discountDays > 0) terms += std::to_string(e.discountDays) + " ";
  if (e.netDays > 0) terms += "NET" + std::to_string(e.netDays);
  if (e.dueDayOfMonth > 0) terms += std::to_string(e.dueDayOfMonth) + "NEXT";
  return LeftJustify(terms, 12);
}

// Net days win over a fixed due day. A fixed day falls in the month after the entry: 911215 with
// day 10 gives 920110. Terms with neither give "", which ApplyAutomatically counts as due.
std::string DueDate(const records::LedgerEntry& e) {
  if (e.netDays > 0) return AddDays(e.entryDate, e.netDays);
  if (e.dueDayOfMonth > 0) {
    int month = Digits(e.entryDate, 2) + 1, year = Digits(e.entryDate, 0);
    if (month > 12) {
      month = 1;
      year = (year + 1) % 100;
    }
    // Leading zeros are kept because the dates are compared as text.
    auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) +
                                  static_cast<char>('0' + n % 10); };
    return two(year) + two(month) + two(e.dueDayOfMonth);
  }
  return "";
}

EntryRow NewRow(const records::LedgerEntry& e, const std::string& transactionDate) {
  EntryRow row;
  row.rowKind = records::kRowKindBeingBuilt;
  row.invoiceNumber = e.invoiceNumber;
  row.itemDate = FormatDisplayDate(e.entryDate);
  // The ledger holds an invoice as a negative amount; a row shows it positive, so -100 becomes 100
  // and a debit note comes out negative.
  row.originalAmount = row.openBalance = row.newBalance = -e.entryAmount;
  if (e.invoiceNumber == records::kDebitNoteInvoice) {
    // Four characters, then the number in six: NoteNumber() and IsDeposit() read the text back by
    // these positions.
    row.termsText = (e.entryType == records::entry_type::kDeposit ? "DP #" : "DN #") +
                    RightJustify(records::Trim(e.referenceNumber), 6) + "  ";
    return row;
  }
  row.termsText = TermsText(e);
  row.dueDate = DueDate(e);
  double percent = RoundAmount(e.discountPercent, 2);
  // The discount stays open 15 days beyond its term. An entry of 910601 with 10 discount days
  // gives 910626, so a transaction on 910625 still gets it and one on 910626 does not.
  if (AddDays(e.entryDate, e.discountDays + 15) > transactionDate)
    row.discountAvailable = row.discountToTake = R2(percent * -e.entryAmount / 100);
  return row;
}

}  // namespace

// Walks the chain once: an entry either starts a row or is added to the last row started, so the
// order of the chain decides which item a payment belongs to. Then the rows are filtered and
// sorted.
VendorItems BuildEntryRows(const std::vector<records::ChainedEntry>& chain, char transactionType,
                           const std::string& transactionDate) {
  VendorItems items;
  std::vector<std::string> references;
  std::string lastNote;
  for (const auto& [record, e] : chain) {
    if (e.IsRemoved()) continue;
    items.ledgerTotal = R2(items.ledgerTotal - e.entryAmount);
    bool isNote = e.invoiceNumber == records::kDebitNoteInvoice;
    // A row starts at an invoice, at a note with another number than the note before, and at an
    // NSF check whose invoice is not that of the last row.
    bool starts = e.entryType == records::entry_type::kInvoice ||
                  (isNote && e.referenceNumber != lastNote) ||
                  (e.entryType == records::entry_type::kNsfCheck &&
                   (items.rows.empty() || items.rows.back().invoiceNumber != e.invoiceNumber));
    if (isNote) lastNote = e.referenceNumber;
    // The first entry left in the chain starts a row whatever its type, as there is none to add it
    // to.
    if (starts || items.rows.empty()) {
      items.rows.push_back(NewRow(e, transactionDate));
      references.push_back(isNote ? e.referenceNumber : std::string(6, ' '));
      continue;
    }
    EntryRow& row = items.rows.back();
    // An invoice of -100 followed by a payment of 40 leaves 100 - 40 = 60 open.
    row.openBalance = R2(row.openBalance - e.entryAmount);
    row.newBalance = R2(row.newBalance - e.entryAmount);
  }
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < items.rows.size(); ++i)
    if (transactionType == 'C' || items.rows[i].openBalance != 0) order.push_back(i);
  // "~" sorts after digits and letters in ASCII, which puts the notes behind the invoices, ordered
  // by their reference number.
  auto key = [&](std::size_t i) {
    std::string invoice = items.rows[i].invoiceNumber;
    if (invoice == records::kDebitNoteInvoice) invoice = "~DEBIT";
    return invoice + references[i];
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<EntryRow> sorted;
  for (std::size_t i : order) sorted.push_back(items.rows[i]);
  items.rows = std::move(sorted);
  for (const EntryRow& r : items.rows)
    if (!r.IsDebitNote() && r.newBalance != 0) ++items.openInvoices;
  return items;
}

void RowTotals(const std::vector<EntryRow>& rows, bool checkReversal, double& paymentAmount,
               double& debitPool) {
  paymentAmount = debitPool = 0;
  for (const EntryRow& r : rows) {
    // Blank rows, such as those inserted in the grid, count for nothing.
    if (records::TrimRight(r.invoiceNumber).empty()) continue;
    if (!r.IsDebitNote() || (checkReversal && r.IsDeposit()))
      paymentAmount = R2(paymentAmount + r.amountToApply);
    debitPool = R2(r.IsDebitNote() ? debitPool + r.debitToApply : debitPool - r.debitToApply);
  }
}

// Works in three passes whose order matters: the notes fill the pool, the invoices draw on it, and
// the amount drawn is then charged to the notes.
AppliedRows ApplyAutomatically(std::vector<EntryRow> rows, char method,
                               const std::string& transactionDate) {
  AppliedRows a;
  double pool = 0, used = 0, limit = 9999999;
  for (EntryRow& r : rows) {
    if (r.IsDebitNote()) {
      // A note of -50 adds 50 to the pool and is itself turned to 50, so later steps can subtract
      // from it.
      pool = R2(pool - r.openBalance);
      r.openBalance = -r.openBalance;
      r.newBalance = -r.newBalance;
    } else if (r.openBalance != r.originalAmount) {
      // A partly paid invoice has lost its discount: none to take either.
      r.discountAvailable = r.discountToTake = 0;
    }
  }
  for (EntryRow& r : rows) {
    if (r.IsDebitNote()) continue;
    // Dates in yymmdd form compare as text; an invoice due on the transaction date itself is not
    // taken by method 'D'.
    bool taken = method == 'P' || r.dueDate.empty() || r.dueDate < transactionDate;
    if (!taken) {
      r.amountToApply = r.discountToTake = r.debitToApply = 0;
      continue;
    }
    double d = r.discountToTake;
    // Debit goes before cash. With 100 open, a discount of 2 and 50 in the pool, debit is 50, cash
    // 48 and the new balance 0.
    double debit = std::min(R2(r.openBalance - d), pool);
    double cash = std::min(R2(r.openBalance - d - debit), limit);
    if (pool > 0) {
      pool = R2(pool - debit);
      used = R2(used + debit);
    }
    r.debitToApply = debit;
    r.amountToApply = cash;
    r.newBalance = R2(r.openBalance - cash - d - debit);
    limit = R2(limit - cash);
  }
  for (EntryRow& r : rows) {
    if (!r.IsDebitNote() || used <= 0) continue;
    // Notes are used up in row order: 70 used against notes of 50 and 40 takes 50 and 20, leaving
    // 20 on the second.
    double take = std::min(r.openBalance, used);
    r.debitToApply = take;
    r.newBalance = R2(r.openBalance - take);
    used = R2(used - take);
  }
  RowTotals(rows, false, a.paymentAmount, a.debitPool);
  a.rows = std::move(rows);
  return a;
}

}  // namespace qpay
