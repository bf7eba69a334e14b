// The rebuilds of the payables files that the utilities make, without their screens: the
// vendor master without its deleted vendors, and the ledger without its paid invoices. Each
// writes its new files under their ".NEW" names and puts them in place through a rebuild
// journal (platform/files/file_rebuild.h), so that a crash leaves the old files or the new
// ones, never a mixture. The company's posting lock is held meanwhile; a user who has the
// files open makes the swap wait. The vendor files (2 APINDEX, 4 APVEND) and the ledger
// (5 APBKET) are open when they are called and open again when they return.
//
//   int kept = RebuildVendorFiles([](const VendorRecord& v) { ShowProgress(v); });
//   RemovePaidInvoicesBy("921231", progress);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "records/ledger_records.h"
#include "records/vendor_records.h"

namespace qutl {

// Told of each vendor the job takes, and (the ledger) of each invoice group it copies.
struct RebuildProgress {
  std::function<void(const records::VendorRecord&)> vendor;
  std::function<void(const records::LedgerEntry&)> group;
};

// Both walk the sorted index alone, so they refuse (-1, nothing done) while the overflow
// APOVER holds vendors that the vendor maintenance has not merged yet.
//
// APINDEX and APVEND with the live vendors of the sorted index only, in its order: vendor j
// at record j + 1, pointed to by entry j. Gives the number of vendors kept.
int RebuildVendorFiles(const RebuildProgress& progress);

// The ledger without the invoice groups paid by cutOff (yymmdd); the vendors' ledgerHead
// then point into the new ledger. Gives the number of entries kept.
int RemovePaidInvoicesBy(const std::string& cutOff, const RebuildProgress& progress);

// The last day of the month before the month of accountingDate (yymmdd).
std::string DefaultCutOff(const std::string& accountingDate);

}  // namespace qutl
