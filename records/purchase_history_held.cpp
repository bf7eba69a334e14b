// The purchase-history files held for a whole posting.
#include "records/purchase_history_held.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"

namespace records {
namespace {

// A new record goes to record count + 2, which must fit the int16 pointer of the vendor record.
constexpr std::int16_t kFullCount = 32766;

// Gives back 0 for a blank code, and the checks, the adding and the release all take file number 0
// as nothing to do. Trimming serves only this test; the file name is built from the code as
// passed.
int HoldYear(const std::string& yearCode, int fileNumber) {
  if (TrimRight(yearCode).empty()) return 0;
  platform::OpenRecordFile(fileNumber, BuildDataFileName("APPURC" + yearCode),
                           kPurchaseHistoryRecordLength);
  platform::LockFile(fileNumber);
  return fileNumber;
}

// Adds amount to period (1-12) of the vendor's record of year, or to previousYearTotal when
// period is 0.
void AddToYear(int fileNumber, int year, int period, std::int16_t vendorRecord,
               VendorRecord& vendor, double amount) {
  if (fileNumber == 0) return;
  // A reference into the caller's vendor record, so setting pointer further down changes that
  // record in memory too.
  std::int16_t& pointer = vendor.PurchaseRecord(year);
  PurchaseHistoryRecord history;
  std::int16_t count = 0;
  if (pointer == 0) {
    count = ReadCount16(fileNumber);
    // Nothing is written when the count is negative or the file is full. The same limits are
    // tested beforehand by the soundness and room checks, which can also give the reason.
    if (count < 0 || count >= kFullCount) return;
  } else {
    std::string bytes;
    platform::GetRecord(fileNumber, pointer, bytes);
    history = PurchaseHistoryRecord::Decode(bytes);
  }
  history.vendorCode = vendor.vendorCode;
  history.secondVendorCode = vendor.vendorCode;
  // Periods count from 1 and the array from 0, so period 5 goes to periodPurchases[4].
  double& slot = period == 0 ? history.previousYearTotal : history.periodPurchases[period - 1];
  // The stored total is rounded before the addition; the sum itself is stored as it comes out.
  slot = RoundAmount(slot, 2) + amount;
  if (pointer != 0) {
    platform::PutRecord(fileNumber, pointer, history.Encode());
    return;
  }
  // A new record before the count that takes it in and the vendor's pointer to it.
  auto record = static_cast<std::int16_t>(count + 2);
  platform::PutRecord(fileNumber, record, history.Encode());
  platform::PutRecord(fileNumber, 1, EncodePurchaseHistoryCount(static_cast<std::int16_t>(count + 1)));
  pointer = record;
  platform::PutRecord(kVendorFile, vendorRecord, vendor.Encode());
}

// The held file's count and the vendor's pointer into it, checked (a damaged one raised).
bool YearIsSound(int file, int year, VendorRecord& vendor) {
  if (file == 0) return true;
  std::int16_t count = ReadCount16(file);
  // The count is tested first, so a negative one never serves as the upper bound for the pointer.
  return count >= 0 &&
         CheckRecordPointer(file, vendor.PurchaseRecord(year), count,
                            "the purchase-history record of vendor " + vendor.vendorCode);
}

}  // namespace

HeldPurchaseHistory HoldPurchaseHistory(int period, const std::array<std::string, 3>& yearCodes,
                                        int yearFile, int followingFile) {
  HeldPurchaseHistory held;
  // The result is then all zeros, which the other functions accept as a posting with nothing to
  // check, add or release.
  if (period < 1 || period > 36) return held;
  // Periods run from 1 to 36 over the three years: period 12 gives year 1 and periodInYear 12,
  // period 14 gives year 2 and periodInYear 2.
  held.year = (period - 1) / 12 + 1;
  held.periodInYear = period - 12 * (held.year - 1);
  held.yearFile = HoldYear(yearCodes[held.year - 1], yearFile);
  // held.year counts from 1 and yearCodes from 0, so the same number used as an index names the
  // year after. Year 3 has no following year to carry into.
  if (held.year < 3) held.followingFile = HoldYear(yearCodes[held.year], followingFile);
  return held;
}

std::string PurchaseHistoryRoomProblem(const HeldPurchaseHistory& held, VendorRecord& vendor) {
  auto problem = [&](int file, int year) -> std::string {
    // A vendor that already has a record in the file needs no new one, so even a full file is no
    // problem for it.
    if (file == 0 || vendor.PurchaseRecord(year) != 0) return "";
    std::int16_t count = ReadCount16(file);
    if (count >= 0 && count < kFullCount) return "";
    return platform::OpenFileName(file) + " holds " + std::to_string(count) +
           " records, the most its record pointers can reach";
  };
  std::string yearProblem = problem(held.yearFile, held.year);
  if (!yearProblem.empty() || held.year >= 3) return yearProblem;
  return problem(held.followingFile, held.year + 1);
}

bool PurchaseHistoryIsSound(const HeldPurchaseHistory& held, VendorRecord& vendor) {
  if (held.year == 0) return true;
  return YearIsSound(held.yearFile, held.year, vendor) &&
         (held.year >= 3 || YearIsSound(held.followingFile, held.year + 1, vendor));
}

bool PurchaseHistoryHasRoom(const HeldPurchaseHistory& held, VendorRecord& vendor) {
  return PurchaseHistoryIsSound(held, vendor) && PurchaseHistoryRoomProblem(held, vendor).empty();
}

void AddToHeldPurchaseHistory(const HeldPurchaseHistory& held, std::int16_t vendorRecord,
                              VendorRecord& vendor, double amount) {
  if (held.year == 0) return;
  AddToYear(held.yearFile, held.year, held.periodInYear, vendorRecord, vendor, amount);
  // The carry-over takes the same amount as the period. Period 0 selects previousYearTotal, and
  // the vendor may get a new record in this file as well.
  if (held.year < 3) AddToYear(held.followingFile, held.year + 1, 0, vendorRecord, vendor, amount);
}

void ReleasePurchaseHistory(const HeldPurchaseHistory& held) {
  // Released in the reverse of the order in which they were locked.
  for (int file : {held.followingFile, held.yearFile}) {
    if (file == 0) continue;
    platform::UnlockFile(file);
    platform::CloseFile(file);
  }
}

}  // namespace records
