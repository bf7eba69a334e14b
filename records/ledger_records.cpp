// Encode and decode of the APBKET and APPURC records.
#include "records/ledger_records.h"

#include "records/record_bytes.h"

namespace records {

LedgerEntry LedgerEntry::Decode(std::string_view bytes) {
  LedgerEntry e;
  Decode(bytes, e);
  return e;
}

// Each field, raw included, is assigned here, so an entry reused along a walk keeps nothing of the
// record before it. A field added to the struct needs its line here and in Encode.
void LedgerEntry::Decode(std::string_view bytes, LedgerEntry& e) {
  AssignRecord(e.raw, bytes, kLedgerRecordLength, '\0');
  // The fields are cut from the copy already sized to the record length, not from the caller's
  // bytes, so the fixed offsets hold for input of another length.
  const std::string& b = e.raw;
  AssignText(e.vendorCode, b, 1, 6);
  AssignText(e.secondVendorCode, b, 7, 6);
  AssignText(e.division, b, 13, 2);
  AssignText(e.profitCenter, b, 15, 2);
  AssignText(e.currencyCode, b, 17, 3);
  AssignText(e.entryDate, b, 20, 6);
  e.entryType = GetInt16(b, 26);
  AssignText(e.invoiceNumber, b, 28, 6);
  AssignText(e.purchaseOrderNumber, b, 34, 7);
  AssignText(e.referenceNumber, b, 41, 6);
  e.entryAmount = GetDouble(b, 47);
  e.secondAmount = GetDouble(b, 55);
  AssignText(e.entryDescription, b, 63, 30);
  AssignText(e.reservedCode, b, 93, 3);
  e.discountTaken = GetDouble(b, 96);
  e.nextEntry = GetInt16(b, 104);
  e.discountPercent = GetSingle(b, 106);
  e.discountDays = GetInt16(b, 110);
  e.netDays = GetInt16(b, 112);
  e.dueDayOfMonth = GetInt16(b, 114);
}

std::string LedgerEntry::Encode() const {
  // Starting from raw carries bytes 116 to 128, which no field covers, back to the file. The puts
  // below overwrite 1 to 115, so a change made in raw alone within that range is lost.
  std::string b = SizedRecord(raw, kLedgerRecordLength);
  PutText(b, 1, 6, vendorCode);
  PutText(b, 7, 6, secondVendorCode);
  PutText(b, 13, 2, division);
  PutText(b, 15, 2, profitCenter);
  PutText(b, 17, 3, currencyCode);
  PutText(b, 20, 6, entryDate);
  PutInt16(b, 26, entryType);
  PutText(b, 28, 6, invoiceNumber);
  PutText(b, 34, 7, purchaseOrderNumber);
  PutText(b, 41, 6, referenceNumber);
  PutDouble(b, 47, entryAmount);
  PutDouble(b, 55, secondAmount);
  PutText(b, 63, 30, entryDescription);
  PutText(b, 93, 3, reservedCode);
  PutDouble(b, 96, discountTaken);
  PutInt16(b, 104, nextEntry);
  PutSingle(b, 106, discountPercent);
  PutInt16(b, 110, discountDays);
  PutInt16(b, 112, netDays);
  PutInt16(b, 114, dueDayOfMonth);
  return b;
}

PurchaseHistoryRecord PurchaseHistoryRecord::Decode(std::string_view bytes) {
  PurchaseHistoryRecord r;
  r.raw = SizedRecord(bytes, kPurchaseHistoryRecordLength, '\0');
  r.vendorCode = GetText(r.raw, 1, 6);
  r.secondVendorCode = GetText(r.raw, 7, 6);
  r.previousYearTotal = GetDouble(r.raw, 13);
  // The index p counts from 0 where the periods count from 1: p = 0 reads at 21 and p = 11 at 109,
  // whose eight bytes end at 116, the record length.
  for (int p = 0; p < 12; ++p) r.periodPurchases[p] = GetDouble(r.raw, 21 + 8 * p);
  return r;
}

std::string PurchaseHistoryRecord::Encode() const {
  std::string b = SizedRecord(raw, kPurchaseHistoryRecordLength);
  PutText(b, 1, 6, vendorCode);
  PutText(b, 7, 6, secondVendorCode);
  PutDouble(b, 13, previousYearTotal);
  for (int p = 0; p < 12; ++p) PutDouble(b, 21 + 8 * p, periodPurchases[p]);
  return b;
}

std::string EncodeLedgerCount(std::int16_t count, std::string_view old) {
  std::string b = SizedRecord(old, kLedgerRecordLength);
  PutInt16(b, 1, count);
  PutText(b, 3, 4, "");
  return b;
}

// Unlike EncodeLedgerCount, this takes no old record, so nothing but the count survives when
// record 1 is rewritten.
std::string EncodePurchaseHistoryCount(std::int16_t count) {
  std::string b(kPurchaseHistoryRecordLength, ' ');
  PutInt16(b, 1, count);
  return b;
}

}  // namespace records
