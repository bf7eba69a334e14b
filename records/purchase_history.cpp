// Adding a purchase to the vendor's purchase history, with the carry-over into the next year.
#include "records/purchase_history.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/damaged_file.h"
#include "lib/frame/shared_state.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/record_files.h"
#include "records/purchase_history_held.h"
#include "records/system_parameters.h"

namespace records {

// Posts one purchase amount into a vendor's yearly purchase totals and reads such totals back. A
// posting opens and locks the year files, checks them, tests for room and only then writes, and it
// releases the files before it raises the overflow error. The codes that choose the files come
// from the shared fiscal-year texts, and a year left without a code takes no part in the posting.
// Reading follows the vendor's pointer for one year and decodes the record it names.
void AddToPurchaseHistory(std::int16_t vendorRecord, VendorRecord& vendor, int period,
                          double amount, const std::array<std::string, 3>& yearCodes,
                          int fileNumber) {
  HeldPurchaseHistory held = HoldPurchaseHistory(period, yearCodes, fileNumber, fileNumber + 1);
  if (!PurchaseHistoryIsSound(held, vendor)) {
    ReleasePurchaseHistory(held);
    return;
  }
  // A full file ends the program with the reason before anything is written, rather than
  // dropping the purchase or wrapping the vendor's pointer.
  std::string problem = PurchaseHistoryRoomProblem(held, vendor);
  if (problem.empty()) AddToHeldPurchaseHistory(held, vendorRecord, vendor, amount);
  ReleasePurchaseHistory(held);
  // Raised only after the release, so that the error leaves neither year file open or locked.
  if (!problem.empty()) platform::RaiseRunTimeError(platform::error_code::kOverflow, problem);
}

std::array<std::string, 3> SharedYearCodes() {
  const SharedState& s = Shared();
  std::array<std::string, 3> codes;
  const std::string* years[3] = {&s.lastFiscalYear, &s.thisFiscalYear, &s.nextFiscalYear};
  for (int y = 0; y < 3; ++y) {
    FiscalYearRecord r = FiscalYearRecord::Decode(*years[y]);
    // Decode fills a short text with zero bytes, so a shortage can be seen only in the size of the
    // shared text itself.
    if (years[y]->size() < 69 || !r.IsSetUp()) continue;
    if (std::string damage = r.Damage(); !damage.empty()) {
      RaiseDamagedFileNamed(BuildDataFileName("SYSPARAM"),
                            "fiscal year record " + std::to_string(sysparam::kLastYear + y) +
                                ": " + damage);
      continue;
    }
    codes[y] = r.YearCode();
  }
  return codes;
}

std::optional<PurchaseHistoryRecord> ReadVendorPurchases(int file, VendorRecord vendor, int year) {
  const std::int16_t record = vendor.PurchaseRecord(year);
  if (record == 0) return std::nullopt;
  const std::int16_t count = ReadCount16(file);
  if (count < 0 || !CheckRecordPointer(file, record, count,
                                       "the purchase-history record of vendor " + vendor.vendorCode))
    return std::nullopt;
  std::string bytes;
  platform::GetRecord(file, record, bytes);
  return PurchaseHistoryRecord::Decode(bytes);
}

}  // namespace records
