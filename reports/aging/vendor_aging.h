// One vendor of the aged payables report: the currency selection, its open items aged into
// its totals, and what it adds to the report's totals; and the closing rate read at start.
//
//   if (!SelectVendorByCurrency(options, vendor)) continue;
//   VendorAging aged = AgeVendor(options, countryCode, vendor);
//   if (aged.reported) { PrintLine(aged); AddVendorToReport(reportTotals, aged); }
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/ledger_records.h"
#include "records/vendor_records.h"
#include "reports/aging/aging_types.h"

// British funds are called "P" (Pounds Sterling) by the report: the vendor's "B" becomes "P"
// in the record. The vendor passes when every currency is chosen or its code is the one.
bool SelectVendorByCurrency(const AgingOptions& options, records::VendorRecord& vendor);

// The closing rate of SYSPARAM record 6 (opened as file 2 for the read and closed again):
// its exchangeRate rounded to 4 places when the record is set up ("@") and the rate not 0;
// else 1.0.
double ReadClosingRate();

struct VendorAging {
  AgingTotals totals;  // the vendor's columns and balance
  // The vendor has an open balance and at least one of its items was aged.
  bool reported = false;
  // What the vendor adds to the report: each item's amount to the balance, and each aged
  // item to its column, in list order.
  std::vector<double> itemAmounts;
  std::vector<std::pair<AgingColumn, double>> agedItems;
  // The lead entry read last (of the last item): the terms printed on the vendor's line.
  records::LedgerEntry lastLead;
};

VendorAging AgeVendor(const AgingOptions& options, const std::string& countryCode,
                      const records::VendorRecord& vendor);
void AddVendorToReport(AgingTotals& report, const VendorAging& vendor);
