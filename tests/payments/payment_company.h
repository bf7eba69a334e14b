// The company of the payment programs' screen tests.
#pragma once

#include "records/ledger_records.h"
#include "records/company/company_builder.h"
#include "tests/posting/posting_fixture.h"

// The payment company: the posting company with a bank, the discount, overdue-interest and
// deposits accounts, the cash vendor, and V001 with an invoice of 80 and a debit note of 50.
inline void AddPaymentCompany(company::CompanyBuilder& c) {
  AddPostingCompany(c);
  c.Account("1000", "Cash in bank", "B", {{"01", "01"}})
      .Account("2050", "Vendor deposits", "B", {{"01", "01"}})
      .Account("4900", "Discounts taken", "I", {{"01", "01"}})
      .Account("5900", "Interest expense", "I", {{"01", "01"}})
      .SpecialAccount(2, "1000")
      .SpecialAccount(6, "4900")
      .SpecialAccount(17, "5900")
      .SpecialAccount(19, "2050")
      .CashVendor()
      .Invoice("V001", "100", "910601", 80)
      .Entry({.vendor = "V001", .type = records::entry_type::kDebitAdjustment,
              .invoice = " DEBIT", .reference = "12", .date = "910602", .amount = 50});
}

