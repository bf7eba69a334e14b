// One vendor's aging and the closing rate.
#include "reports/aging/vendor_aging.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/files/record_files.h"
#include "records/system_parameters.h"
#include "reports/aging/item_aging.h"
#include "reports/aging/open_items.h"

// Selects vendors by currency, reads the closing rate and turns one vendor's open items into
// column totals. AgeVendor collects the items during a single walk of the ledger chain and fills
// the columns only once the balance is known. AddVendorToReport then adds the same items, not the
// vendor's totals, to the report.
bool SelectVendorByCurrency(const AgingOptions& options, records::VendorRecord& vendor) {
  if (vendor.currencyCode == "B") vendor.currencyCode = "P";
  return options.currencyChoice == "><" || options.currencyChoice == vendor.currencyCode;
}

double ReadClosingRate() {
  constexpr int kFile = 2;
  double rate = 1.0;
  OpenDataFile(kFile, "SYSPARAM", records::kSystemParameterRecordLength);
  if (platform::FileLength(kFile) > 0) {
    std::string bytes;
    platform::GetRecord(kFile, records::sysparam::kCurrencyClosing, bytes);
    records::CurrencyClosingRecord closing = records::CurrencyClosingRecord::Decode(bytes);
    if (closing.setUpMarker == "@") {
      double value = RoundAmount(closing.exchangeRate, 4);
      // The rate multiplies foreign amounts, so a rate of 0 would wipe them out; 1.0 leaves them
      // as they are.
      if (value != 0) rate = value;
    }
  }
  platform::CloseFile(kFile);
  return rate;
}

VendorAging AgeVendor(const AgingOptions& options, const std::string& countryCode,
                      const records::VendorRecord& vendor) {
  // One walk of the chain: each item is aged as it closes, and all of it is forgotten
  // again when the items come to a zero balance.
  VendorAging aged;
  VisitOpenItems(options, countryCode, vendor,
                 [&](const OpenItem& item) {
                   double amount = RoundAmount(item.amount, 2);
                   aged.totals.balance = RoundAmount(aged.totals.balance + amount, 2);
                   aged.itemAmounts.push_back(amount);
                   aged.lastLead = item.lead;
                   // A small foreign item can become 0 through the rate: 0.01 at 0.4 rounds to
                   // 0.00. It still counts as an item amount and sets lastLead, but gets no
                   // column.
                   if (amount == 0) return;
                   aged.agedItems.emplace_back(options.agingMethod == 2
                                                   ? AgeItemByMonth(options, item.lead)
                                                   : AgeItemByDays(options, item.lead),
                                               amount);
                 });
  // Items of 100.00 and -100.00 cancel out: the vendor returns with empty lists and reported
  // false, so AddVendorToReport would add nothing for it.
  if (RoundAmount(aged.totals.balance, 2) == 0) {
    VendorAging settled;
    settled.totals.balance = aged.totals.balance;
    return settled;
  }
  for (const auto& [column, amount] : aged.agedItems) AddToColumn(aged.totals, column, amount);
  aged.reported = !aged.agedItems.empty();
  return aged;
}

void AddVendorToReport(AgingTotals& report, const VendorAging& vendor) {
  // The balance is summed without rounding, while AddToColumn rounds at each step.
  for (double amount : vendor.itemAmounts) report.balance += amount;
  for (const auto& [column, amount] : vendor.agedItems) AddToColumn(report, column, amount);
}
