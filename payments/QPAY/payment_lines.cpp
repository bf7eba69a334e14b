// The general-ledger lines of a payment entry transaction.
#include "payments/QPAY/payment_lines.h"

#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"

namespace qpay {
namespace {

// Turns one payment, deposit or check reversal into general-ledger lines and decides whether they
// are to be written. PaymentGlLines appends the lines in a fixed order through one local helper,
// then runs PostedAmount over them to find what conversion leaves and inserts the exchange line
// ahead of the item lines. WritesBatch takes the resulting line count. Nothing is kept between
// calls, and amounts are rounded to 2 decimals before they are compared with zero, so
// floating-point residue makes no line.
double R2(double x) { return RoundAmount(x, 2); }

// Trailing blanks do not count, and a blank account matches nothing, not even another blank one;
// an account left unset therefore never decides a line's rate.
bool Is(const std::string& a, const std::string& b) {
  return !records::TrimRight(a).empty() && records::TrimRight(a) == records::TrimRight(b);
}

}  // namespace

double PostedAmount(const PaymentLineInput& in, const records::PaymentGlRecord& l) {
  double posted = l.line.debitCredit == "D" ? l.line.lineAmount : -l.line.lineAmount;
  const std::string& a = l.line.lineAccount;
  // Tested before the bank and discount accounts, so an account that serves as both stays
  // unconverted.
  if (Is(a, in.apAccount) || Is(a, in.depositsAccount) || Is(a, in.exchangeAccount))
    return posted;
  double rate = Is(a, in.bankAccount) || Is(a, in.discountAccount) ? in.exchangeRate : in.secondRate;
  return R2(posted * rate);
}

std::vector<records::PaymentGlRecord> PaymentGlLines(const PaymentLineInput& in) {
  std::vector<records::PaymentGlRecord> lines;
  const bool reversal = in.kind == 'C';
  // A stored -30 posts 30 under "C" and -30 under "D". Swapping the letters is what makes a
  // reversal undo a payment while the amounts keep their signs.
  const std::string first = reversal ? "D" : "C", second = reversal ? "C" : "D";
  // The code as keyed, six characters: an item line's invoice stands at 12-17 of its description.
  const std::string code = LeftJustify(in.vendorCode, 6);
  auto add = [&](const std::string& account, const std::string& description, double amount,
                 const std::string& letter, bool bankSlot = false) {
    records::PaymentGlRecord r;
    r.line.lineAccount = LeftJustify(account, 6);
    r.line.lineDescription = LeftJustify(description, 30);
    r.line.lineDivision = bankSlot ? in.bankDivision : in.apDivision;
    r.line.lineProfitCenter = bankSlot ? in.bankProfitCenter : in.apProfitCenter;
    r.line.lineAmount = R2(amount);
    r.line.debitCredit = letter;
    lines.push_back(r);
    return &lines.back();
  };
  // Payables are cleared of the discount too: with 98 paid and 2 discount, payables post 100, the
  // bank -98 and the discount account -2.
  const double paid = R2(in.payment + in.discountTotal);
  if (paid != 0) {
    if (in.kind == 'D') {
      add(in.depositsAccount, in.vendorName, -paid, "C");
    } else if (reversal) {
      if (R2(in.reversedDeposit) != 0)
        add(in.depositsAccount, in.vendorName, -in.reversedDeposit, "D");
      if (R2(in.payment - in.reversedDeposit) != 0)
        add(in.apAccount, in.vendorName, -(paid - in.reversedDeposit), "D");
    } else {
      add(in.apAccount, in.vendorName, -paid, "C");
    }
  }
  if (in.kind == 'P' && R2(in.depositApplied) != 0 && !records::TrimRight(in.depositsAccount).empty()) {
    add(in.depositsAccount, in.vendorName, in.depositApplied, "C");
    add(in.apAccount, code + " apply deposit", -in.depositApplied, "C");
  }
  const bool bank = !records::TrimRight(in.bankAccount).empty();
  if (R2(in.interest) != 0) {
    add(in.interestAccount, in.vendorName, -in.interest, first);
    if (bank) add(in.bankAccount, code + " overdue interest", -in.interest, second, true);
  }
  if (in.kind == 'D' && bank && R2(in.payment) != 0)
    add(in.bankAccount, code + " deposit", -in.payment, "D", true);
  // An index, not an iterator, because the lines added below may reallocate the vector.
  const std::size_t exchangeAt = lines.size();
  for (const EntryRow& row : in.rows) {
    if (row.IsDebitNote() && !reversal) continue;
    if (R2(row.amountToApply + row.discountToTake + row.debitToApply) == 0 || !bank) continue;
    std::string description = code + " inv " + row.invoiceNumber;
    // The pointer is good only until the next add, so the fields are filled before the discount
    // line is appended.
    records::PaymentGlRecord* l = add(in.bankAccount, description, -row.amountToApply, second, true);
    l->lineDiscount = row.discountToTake;
    l->lineDebit = row.debitToApply;
    std::string digits;
    for (char c : row.itemDate)
      if (c != '.') digits += c;
    l->lineReference = LeftJustify(digits, 6);
    l->originalAmount = row.openBalance;
    if (R2(row.discountToTake) != 0)
      add(in.discountAccount, description, -row.discountToTake, second);
  }
  // The exchange line: what the converted lines leave, so that the batch sums to zero.
  if (!records::TrimRight(in.exchangeAccount).empty() &&
      (in.exchangeRate != 1.0 || in.secondRate != 1.0)) {
    double sum = 0;
    // Payment 30 at rate 1.25: payables post 30, the bank -37.50, the sum is -7.50, and the
    // exchange line stores 7.50 under "D".
    for (const auto& l : lines) sum = R2(sum + PostedAmount(in, l));
    records::PaymentGlRecord r;
    r.line.lineAccount = LeftJustify(in.exchangeAccount, 6);
    r.line.lineDescription = LeftJustify(code + " exchange", 30);
    r.line.lineDivision = in.apDivision;
    r.line.lineProfitCenter = in.apProfitCenter;
    r.line.lineAmount = R2(-sum);
    r.line.debitCredit.assign(1, 'D');  // = "D" trips a false -Wrestrict at -O2
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(exchangeAt), r);
  }
  return lines;
}

// The count alone is not enough: with a foreign rate, an exchange line of 0 can stand by itself. A
// deposit applied from the payables account cancels out there and does not count either.
bool WritesBatch(const PaymentLineInput& in, std::size_t lines) {
  if (lines == 0) return false;
  return R2(in.payment + in.discountTotal) != 0 ||
         (R2(in.depositApplied) != 0 && !Is(in.depositsAccount, in.apAccount));
}

}  // namespace qpay
