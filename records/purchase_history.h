// The purchase-history update: a home-currency amount added to a vendor's purchases of one
// fiscal period in the year's file APPURC + yearCode, and carried into previousYearTotal of
// the following year's file. Both files are opened (as fileNumber and fileNumber + 1) and
// locked whole around the update; the caller holds APVEND (file 4) open and locked.
//
//   AddToPurchaseHistory(vendorRecord, vendor, 14, 123.45, {"90", "91", "92"});
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "records/ledger_records.h"
#include "records/vendor_records.h"

namespace records {

// yearCodes: the yearCode of the last, this and the next fiscal year ("" when a year is not
// set up). A year whose code is empty is skipped, its carry-over too: no file "APPURC" without
// a year code is ever made. A file that holds 32766 records (the next one would lie past
// what the vendor's int16 pointer names) raises the overflow error (6) with the reason, and
// nothing is written.
void AddToPurchaseHistory(std::int16_t vendorRecord, VendorRecord& vendor, int period,
                          double amount, const std::array<std::string, 3>& yearCodes,
                          int fileNumber = 13);

// The vendor's record in the open purchase file `file` of fiscal year `year` (1 last, 2 this,
// 3 next), for the reports: nothing when the vendor has none there (pointer 0); a pointer
// outside the file is a damaged file (raised, lib/frame/damaged_file.h), and nothing.
std::optional<PurchaseHistoryRecord> ReadVendorPurchases(int file, VendorRecord vendor, int year);

// The year codes of the shared state's three fiscal-year texts. A set-up year with an
// impossible period end date is a damaged SYSPARAM (raised) and gets no code.
std::array<std::string, 3> SharedYearCodes();

}  // namespace records
