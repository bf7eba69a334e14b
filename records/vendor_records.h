// The vendor master's records: APVEND (control record, then one VendorRecord per vendor)
// and the entries of its two index files APINDEX (sorted) and APOVER (unsorted overflow).
//
// APVEND, record length 280. Record 1 is the VendorControlRecord; vendor k is record k + 1.
//
// VendorControlRecord
//   offset size  meaning
//   1      2     recordsUsed       int16   vendor records allocated (cash vendor, deleted ones
//                                          included); the last one is record recordsUsed + 1
//   3      2     activeVendors     int16   vendors not deleted; 0 = the vendor file is empty
//   5      4     lastCheckNumbers  single  slot 1: last check number of bank 1 (GLSPACCT rec 2)
//   9      4                       single  slot 2: bank 2 (GLSPACCT record 3)
//   13     4                       single  slot 3: bank 3 (GLSPACCT record 4)
//   17     4                       single  slot 4: payroll bank (GLSPACCT record 28)
//   21     260   not used, kept as read
//
// VendorRecord (texts blank-padded on the right unless right-justified)
//   1      6     vendorCode        text    "*@*@*@" deleted, "CASH  " the cash vendor
//   7      30    vendorName
//   37     30    addressLine1
//   67     30    addressLine2
//   97     30    addressLine3
//   127    14    postalCode
//   141    14    phoneNumber               right-justified
//   155    30    contactName
//   185    4     discountPercent   single
//   189    2     discountDays      int16
//   191    2     netDays           int16
//   193    2     dueDayOfMonth     int16   1-31, 0 = none (0 whenever netDays is not 0)
//   195    1     currencyCode      text    "U", "C", "B"
//   196    30    vendorComment             for "B"/"C": 20 comment + 10 tax number
//   226    8     vendorBalance     double  kept equal to the ledger chain's sum
//   234    2     ledgerHead        int16   first APBKET entry of the chain, 0 = none
//   236    2     purchaseRecordLastYear   int16   APPURC record of the last year, 0 = none
//   238    2     purchaseRecordThisYear   int16
//   240    2     purchaseRecordNextYear   int16
//   242    6     expenseAccount
//   248    14    faxNumber                 right-justified
//   262    2     purchaseOrderHead int16
//   264    2     reservedWord      int16   written 0
//   266    4     inventoryPurchaseHead int32
//   270    4     reservedLong      int32   written 0
//   274    7     not used, kept as read
//
// APINDEX and APOVER, record length 8. Record 1: entryCount int16 at 1-2, bytes 3-8 blank.
// Entry i is record i + 1:
//   1      6     indexKey          text    the vendor code
//   7      2     recordPointer     int16   the vendor's APVEND record; in APINDEX a deleted
//                                          vendor's pointer is negative, a blank entry 0
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace records {

inline constexpr int kVendorRecordLength = 280;
inline constexpr int kVendorIndexRecordLength = 8;
inline constexpr std::string_view kDeletedVendorCode = "*@*@*@";
inline constexpr std::string_view kCashVendorCode = "CASH  ";

struct VendorControlRecord {
  std::int16_t recordsUsed = 0;
  std::int16_t activeVendors = 0;
  std::array<float, 4> lastCheckNumbers{};  // slots 1-4 at [0]-[3]
  std::string raw;                          // the record as read

  static VendorControlRecord Decode(std::string_view bytes);
  std::string Encode() const;
  // Slot k (1-4) holds four blanks: never written by a check run of the original files.
  bool CheckSlotBlank(int k) const;
};

struct VendorRecord {
  std::string vendorCode, vendorName, addressLine1, addressLine2, addressLine3;
  std::string postalCode, phoneNumber, contactName;
  float discountPercent = 0;
  std::int16_t discountDays = 0, netDays = 0, dueDayOfMonth = 0;
  std::string currencyCode, vendorComment;
  double vendorBalance = 0;
  std::int16_t ledgerHead = 0;
  std::int16_t purchaseRecordLastYear = 0, purchaseRecordThisYear = 0,
               purchaseRecordNextYear = 0;
  std::string expenseAccount, faxNumber;
  std::int16_t purchaseOrderHead = 0, reservedWord = 0;
  std::int32_t inventoryPurchaseHead = 0, reservedLong = 0;
  std::string raw;

  static VendorRecord Decode(std::string_view bytes);
  std::string Encode() const;
  bool IsDeleted() const { return vendorCode == kDeletedVendorCode; }
  // Holds a vendor: neither deleted nor a blank or never-written record.
  bool IsLive() const;
  // The purchase-record pointer of fiscal year y: 1 last, 2 this, 3 next.
  std::int16_t& PurchaseRecord(int year);
};

// The cash vendor as the set-up of empty vendor files writes it.
VendorRecord CashVendor(std::string_view currencyCode);

struct VendorIndexEntry {
  std::string indexKey;
  std::int16_t recordPointer = 0;

  static VendorIndexEntry Decode(std::string_view bytes);
  std::string Encode() const;
};

// Record 1 of APINDEX/APOVER: the count and six blanks.
std::string EncodeIndexCount(std::int16_t entryCount);

}  // namespace records
