// Encode and decode of the APVEND records and the vendor index entries.
#include "records/vendor_records.h"

#include "records/record_bytes.h"

namespace records {

// Converts vendor file records to structs and back by byte position, counted from 1. Decode first
// brings the bytes to the full record length. The control and vendor records also keep them in
// raw, and their Encode writes the fields over a copy of raw, so bytes that no field covers go
// back as they were read. Index entries and the index count keep no raw and are built up from
// blanks. Decode and Encode repeat the same offsets, so a changed position must be changed in
// both.
VendorControlRecord VendorControlRecord::Decode(std::string_view bytes) {
  VendorControlRecord r;
  r.raw = SizedRecord(bytes, kVendorRecordLength, '\0');
  r.recordsUsed = GetInt16(r.raw, 1);
  r.activeVendors = GetInt16(r.raw, 3);
  // Each single takes four bytes, so k = 0 to 3 reads at 5, 9, 13 and 17.
  for (int k = 0; k < 4; ++k) r.lastCheckNumbers[k] = GetSingle(r.raw, 5 + 4 * k);
  return r;
}

std::string VendorControlRecord::Encode() const {
  std::string rec = SizedRecord(raw, kVendorRecordLength);
  PutInt16(rec, 1, recordsUsed);
  PutInt16(rec, 3, activeVendors);
  for (int k = 0; k < 4; ++k) PutSingle(rec, 5 + 4 * k, lastCheckNumbers[k]);
  return rec;
}

// k counts from 1 here, while lastCheckNumbers counts from 0: slot 1 starts at byte 5 and slot 4
// at 17. The test reads raw because the decoded float no longer shows that the bytes were blanks.
// A record not yet decoded has an empty raw and gives false.
bool VendorControlRecord::CheckSlotBlank(int k) const {
  return raw.size() >= static_cast<std::size_t>(4 * k + 4) &&
         GetText(raw, 4 * k + 1, 4) == "    ";
}

VendorRecord VendorRecord::Decode(std::string_view bytes) {
  VendorRecord r;
  // A short or empty read is filled up with zero bytes, which IsLive later treats like a blank
  // code.
  r.raw = SizedRecord(bytes, kVendorRecordLength, '\0');
  const std::string& b = r.raw;
  r.vendorCode = GetText(b, 1, 6);
  r.vendorName = GetText(b, 7, 30);
  r.addressLine1 = GetText(b, 37, 30);
  r.addressLine2 = GetText(b, 67, 30);
  r.addressLine3 = GetText(b, 97, 30);
  r.postalCode = GetText(b, 127, 14);
  r.phoneNumber = GetText(b, 141, 14);
  r.contactName = GetText(b, 155, 30);
  r.discountPercent = GetSingle(b, 185);
  r.discountDays = GetInt16(b, 189);
  r.netDays = GetInt16(b, 191);
  r.dueDayOfMonth = GetInt16(b, 193);
  r.currencyCode = GetText(b, 195, 1);
  r.vendorComment = GetText(b, 196, 30);
  r.vendorBalance = GetDouble(b, 226);
  r.ledgerHead = GetInt16(b, 234);
  r.purchaseRecordLastYear = GetInt16(b, 236);
  r.purchaseRecordThisYear = GetInt16(b, 238);
  r.purchaseRecordNextYear = GetInt16(b, 240);
  r.expenseAccount = GetText(b, 242, 6);
  r.faxNumber = GetText(b, 248, 14);
  r.purchaseOrderHead = GetInt16(b, 262);
  r.reservedWord = GetInt16(b, 264);
  r.inventoryPurchaseHead = GetInt32(b, 266);
  r.reservedLong = GetInt32(b, 270);
  return r;
}

std::string VendorRecord::Encode() const {
  std::string b = SizedRecord(raw, kVendorRecordLength);
  PutText(b, 1, 6, vendorCode);
  PutText(b, 7, 30, vendorName);
  PutText(b, 37, 30, addressLine1);
  PutText(b, 67, 30, addressLine2);
  PutText(b, 97, 30, addressLine3);
  PutText(b, 127, 14, postalCode);
  PutText(b, 141, 14, phoneNumber);
  PutText(b, 155, 30, contactName);
  PutSingle(b, 185, discountPercent);
  PutInt16(b, 189, discountDays);
  PutInt16(b, 191, netDays);
  PutInt16(b, 193, dueDayOfMonth);
  PutText(b, 195, 1, currencyCode);
  PutText(b, 196, 30, vendorComment);
  PutDouble(b, 226, vendorBalance);
  PutInt16(b, 234, ledgerHead);
  PutInt16(b, 236, purchaseRecordLastYear);
  PutInt16(b, 238, purchaseRecordThisYear);
  PutInt16(b, 240, purchaseRecordNextYear);
  PutText(b, 242, 6, expenseAccount);
  PutText(b, 248, 14, faxNumber);
  PutInt16(b, 262, purchaseOrderHead);
  PutInt16(b, 264, reservedWord);
  PutInt32(b, 266, inventoryPurchaseHead);
  PutInt32(b, 270, reservedLong);
  return b;
}

// Returns a reference, so a caller can also store a new pointer through it. Any year other than 1
// or 2 gets next year's field.
std::int16_t& VendorRecord::PurchaseRecord(int year) {
  if (year == 1) return purchaseRecordLastYear;
  if (year == 2) return purchaseRecordThisYear;
  return purchaseRecordNextYear;
}

bool VendorRecord::IsLive() const {
  // The length 2 is needed: without it the string would end at the zero byte and only blanks would
  // be skipped, so a never-written record would count as live.
  return !IsDeleted() && vendorCode.find_first_not_of(std::string(" \0", 2)) != std::string::npos;
}

VendorRecord CashVendor(std::string_view currencyCode) {
  VendorRecord cash;
  cash.vendorCode = kCashVendorCode;
  cash.vendorName = "This is a cash vendor.";
  // substr(0, 1) also accepts an empty text and then leaves the code empty. The fields not set
  // here keep their zero or empty defaults.
  cash.currencyCode = std::string(currencyCode.substr(0, 1));
  return cash;
}

VendorIndexEntry VendorIndexEntry::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kVendorIndexRecordLength, '\0');
  return {GetText(b, 1, 6), GetInt16(b, 7)};
}

std::string VendorIndexEntry::Encode() const {
  std::string b(kVendorIndexRecordLength, ' ');
  PutText(b, 1, 6, indexKey);
  PutInt16(b, 7, recordPointer);
  return b;
}

std::string EncodeIndexCount(std::int16_t entryCount) {
  // The count stands at bytes 1-2, where an entry has its key, so record 1 must not be read with
  // VendorIndexEntry::Decode.
  std::string b(kVendorIndexRecordLength, ' ');
  PutInt16(b, 1, entryCount);
  return b;
}

}  // namespace records
