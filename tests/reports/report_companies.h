// The small companies of the report scenarios, built with the company builder.
#pragma once

#include <string>

namespace testcompanies {

// At 910331 (divisions 01 and 02, closing rate 1.25): vendors with partly paid and old
// invoices, a British and a Canadian vendor, a deposit, a vendor paid in full, the cash
// vendor and a deleted vendor.
void BuildAgingCompany(const std::string& dataDir);

// Vendors for the listing and the labels: one with every field, one with only a name, a
// few more, the cash vendor and a deleted vendor.
void BuildVendorCompany(const std::string& dataDir, int extraVendors = 3);

// At 911015, terms on every vendor: invoices with the discount open, run out, on its last
// day and on "Cash" terms, partly paid ones, one after the report date, items due in each
// month column into the next year and in Future, a debit note and an N.S.F. check, a
// Canadian vendor, the cash vendor, a deleted vendor; then extraVendors with one invoice each.
void BuildDiscountCompany(const std::string& dataDir, int extraVendors = 0);

// At 910315: two banks (1000 of records 2, 1010 the payroll bank of record 28), vendors,
// the cash vendor and two employees; the check lines of period 15: a two-line check, a
// manual check, a cash vendor's check, one cleared by the bank, one of another bank, one
// dated after the day, and two payroll checks.
void BuildRegisterCompany(const std::string& dataDir);

}  // namespace testcompanies
