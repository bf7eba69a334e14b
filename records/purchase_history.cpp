// Adding a purchase to the vendor's purchase history, with the carry-over into the next year.
#include "records/purchase_history.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/ledger_chain.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/system_parameters.h"

namespace records {
namespace {

// Adds amount to one year's record of the vendor: to period (1-12), or to previousYearTotal
// when period is 0.
void AddToYear(std::int16_t vendorRecord, VendorRecord& vendor, int year, int period,
               double amount, const std::string& yearCode, int fileNumber) {
  if (TrimRight(yearCode).empty()) return;
  platform::OpenRecordFile(fileNumber, BuildDataFileName("APPURC" + yearCode),
                           kPurchaseHistoryRecordLength);
  platform::LockFile(fileNumber);
  std::int16_t& pointer = vendor.PurchaseRecord(year);
  PurchaseHistoryRecord history;
  if (pointer == 0) {
    std::string header;
    platform::GetRecord(fileNumber, 1, header);
    std::int16_t count = GetInt16(header, 1);
    // The new record is count + 2 and the vendor's pointer to it an int16: a full file ends
    // the program with the reason rather than dropping the purchase or wrapping the pointer.
    if (count < 0 || count >= 32766) {
      platform::UnlockFile(fileNumber);
      platform::CloseFile(fileNumber);
      platform::RaiseRunTimeError(platform::error_code::kOverflow,
                                  "APPURC" + yearCode + " holds " + std::to_string(count) +
                                      " records, the most its record pointers can reach");
      return;
    }
    ++count;
    platform::PutRecord(fileNumber, 1, EncodePurchaseHistoryCount(count));
    pointer = static_cast<std::int16_t>(count + 1);
    platform::PutRecord(kVendorFile, vendorRecord, vendor.Encode());
  } else {
    std::string bytes;
    platform::GetRecord(fileNumber, pointer, bytes);
    history = PurchaseHistoryRecord::Decode(bytes);
  }
  history.vendorCode = vendor.vendorCode;
  history.secondVendorCode = vendor.vendorCode;
  double& slot = period == 0 ? history.previousYearTotal : history.periodPurchases[period - 1];
  slot = RoundAmount(slot, 2) + amount;
  platform::PutRecord(fileNumber, pointer, history.Encode());
  platform::UnlockFile(fileNumber);
  platform::CloseFile(fileNumber);
}

}  // namespace

void AddToPurchaseHistory(std::int16_t vendorRecord, VendorRecord& vendor, int period,
                          double amount, const std::array<std::string, 3>& yearCodes,
                          int fileNumber) {
  if (period < 1 || period > 36) return;
  int year = (period - 1) / 12 + 1;
  AddToYear(vendorRecord, vendor, year, period - 12 * (year - 1), amount, yearCodes[year - 1],
            fileNumber);
  if (year < 3) AddToYear(vendorRecord, vendor, year + 1, 0, amount, yearCodes[year], fileNumber);
}

std::array<std::string, 3> SharedYearCodes() {
  const SharedState& s = Shared();
  std::array<std::string, 3> codes;
  const std::string* years[3] = {&s.lastFiscalYear, &s.thisFiscalYear, &s.nextFiscalYear};
  for (int y = 0; y < 3; ++y) {
    FiscalYearRecord r = FiscalYearRecord::Decode(*years[y]);
    codes[y] = years[y]->size() >= 69 && r.IsSetUp() ? r.YearCode() : "";
  }
  return codes;
}

}  // namespace records
