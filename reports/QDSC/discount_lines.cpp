// The discount availability of a vendor's invoices.
#include "reports/QDSC/discount_lines.h"

#include <cstdint>

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"

namespace {

// Picks out the invoices of one chain that still earn a discount and works out the figures for
// each. DiscountLinesOf drops an entry at the first test it fails, and calls InvoiceBalanceOn to
// scan onward from the invoice for what is still owed. Dates are compared as text, so both sides
// need the same year-first form.
std::string WithoutLeadingBlank(const std::string& numberText) {
  return !numberText.empty() && numberText[0] == ' ' ? numberText.substr(1) : numberText;
}

}  // namespace

double InvoiceBalanceOn(const std::vector<records::ChainedEntry>& chain, std::size_t invoice,
                        const std::string& reportDate) {
  const std::string& number = chain[invoice].entry.invoiceNumber;
  // The sign turns here: an invoice stored as -500.00 and a payment of 200.00 give 500.00 - 200.00
  // = 300.00 owed.
  double balance = 0;
  // A second invoice of the same number starts a balance of its own: counting its entries
  // into the first one too would list what is owed on them twice.
  for (std::size_t i = invoice; i < chain.size(); ++i) {
    const records::LedgerEntry& e = chain[i].entry;
    if (e.invoiceNumber != number) continue;
    // Tested before the date, so a second invoice ends the scan even when it is dated after the
    // report date.
    if (i > invoice && e.entryType == records::entry_type::kInvoice) break;
    if (e.entryDate <= reportDate) balance -= RoundAmount(e.entryAmount, 2);
  }
  return balance;
}

std::vector<DiscountLine> DiscountLinesOf(const std::vector<records::ChainedEntry>& chain,
                                          const std::string& reportDate) {
  std::vector<DiscountLine> lines;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const records::LedgerEntry& e = chain[i].entry;
    if (e.entryType != records::entry_type::kInvoice || e.entryDate > reportDate) continue;
    const float percent = e.discountPercent;
    if (!(percent > 0)) continue;
    DiscountLine line;
    line.entry = e;
    line.balance = InvoiceBalanceOn(chain, i, reportDate);
    if (!(line.balance > 0)) continue;
    const int dayLimit = e.discountDays;
    line.terms = WithoutLeadingBlank(NumberText(percent)) + "/" +
                 (dayLimit != 0 ? WithoutLeadingBlank(NumberText(static_cast<double>(dayLimit)))
                                : std::string("Cash"));
    std::int16_t elapsed = 0;
    SPDAYS(e.entryDate, reportDate, elapsed, 0);
    // The last day still counts: 10 days on an invoice of 910321 give elapsed 10 on 910331, and
    // the line is listed with 0 days left.
    if (elapsed > dayLimit) continue;
    line.daysLeft = dayLimit - elapsed;
    // 2 percent of 300.00 gives a discount of 6.00 and a total of 294.00.
    line.discount = RoundAmount(percent * line.balance / 100, 2);
    line.total = line.balance - line.discount;
    lines.push_back(line);
  }
  return lines;
}
