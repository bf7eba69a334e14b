// The invoices of one vendor whose early-payment discount can still be taken on the report
// date, as the discount availability report lists them: invoices (type 1) dated on or
// before the report date, with a discount percentage, an amount still owed and a discount
// period that has not run out (terms of 0 days are "Cash": only on the invoice's own date).
//
//   for (const DiscountLine& line : DiscountLinesOf(records::ChainEntries(head), "910331"))
//     Print(line.entry, line.terms, line.balance, line.discount, line.daysLeft, line.total);
#pragma once

#include <string>
#include <vector>

#include "records/ledger_chain.h"

struct DiscountLine {
  records::LedgerEntry entry;  // the invoice
  std::string terms;           // "2/10", "1.5/Cash"
  double balance = 0;          // still owed on the report date
  double discount = 0;         // percentage of the balance, rounded to 2 places
  int daysLeft = 0;
  double total = 0;            // balance less discount
};

// The invoice's balance: the invoice and the entries with its number that follow it in the
// chain up to the next invoice of that number, dated on or before the report date, each rounded to 2
// places, as an amount owed (invoices are stored negative).
double InvoiceBalanceOn(const std::vector<records::ChainedEntry>& chain, std::size_t invoice,
                        const std::string& reportDate);

// The entries are the vendor's live chain in chain order.
std::vector<DiscountLine> DiscountLinesOf(const std::vector<records::ChainedEntry>& chain,
                                          const std::string& reportDate);
