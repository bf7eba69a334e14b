// The purchase-history files of one posting, held for the whole of it: the year's file
// APPURC + yearCode of the posting's period and, for the last and this fiscal year, the
// following year's file (its previousYearTotal takes the carry-over), both opened and locked
// whole before the posting writes anything and released only after its last write, so that
// no lock conflict can stop a posting half written. The caller holds APVEND (file 4) open and
// locked. AddToPurchaseHistory (purchase_history.h) holds, adds and releases in one call.
//
//   HeldPurchaseHistory held = HoldPurchaseHistory(14, {"90", "91", "92"}, 11, 12);
//   ... the other locks, the re-check ...
//   AddToHeldPurchaseHistory(held, vendorRecord, vendor, 123.45);
//   ReleasePurchaseHistory(held);
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/vendor_records.h"

namespace records {

struct HeldPurchaseHistory {
  int year = 0;          // 1 last, 2 this, 3 next; 0 for a period outside the three years
  int periodInYear = 0;  // 1-12
  int yearFile = 0;      // file numbers, 0 when that year's file is not held (empty code)
  int followingFile = 0;
};

// Opens and locks the files (a lock another user holds raises the file-in-use error).
HeldPurchaseHistory HoldPurchaseHistory(int period, const std::array<std::string, 3>& yearCodes,
                                        int yearFile, int followingFile);
// Whether the held files' counts and the vendor's pointers into them are what the files
// hold; a damaged one raises the damaged-file error (lib/frame/damaged_file.h).
bool PurchaseHistoryIsSound(const HeldPurchaseHistory& held, VendorRecord& vendor);
// Whether each held file is sound and can take the vendor's new record when it needs one (a
// file holds at most 32766 vendors: a record number must fit the int16 pointer).
bool PurchaseHistoryHasRoom(const HeldPurchaseHistory& held, VendorRecord& vendor);
// What keeps a held file from taking the vendor's new record ("" when both have room).
std::string PurchaseHistoryRoomProblem(const HeldPurchaseHistory& held, VendorRecord& vendor);
// Adds amount to the period of the year's record and to previousYearTotal of the following
// year's; a record the vendor does not have yet is made (also for an amount of 0) and its
// number written into the vendor record.
void AddToHeldPurchaseHistory(const HeldPurchaseHistory& held, std::int16_t vendorRecord,
                              VendorRecord& vendor, double amount);
// Unlocks and closes the held files.
void ReleasePurchaseHistory(const HeldPurchaseHistory& held);

}  // namespace records
