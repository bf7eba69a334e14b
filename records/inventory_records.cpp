// Encode and decode of the inventory and purchase-order records the vendor inquiry reads.
#include "records/inventory_records.h"

#include "records/record_bytes.h"

namespace records {

// Only part of the record is given members. Bytes 19-54, 77-104 and 185-211, and those after the
// pointer at 212-215, stay in raw.
InventoryPurchaseRecord InventoryPurchaseRecord::Decode(std::string_view bytes) {
  InventoryPurchaseRecord r;
  r.raw = SizedRecord(bytes, kInventoryPurchaseLength, '\0');
  const std::string& b = r.raw;
  r.itemCode = GetText(b, 1, 12);
  r.itemLocation = GetText(b, 13, 2);
  r.purchaseKind = GetInt16(b, 15);
  r.kindDetail = GetText(b, 17, 2);
  r.purchaseDate = GetText(b, 55, 6);
  r.purchaseQuantity = GetSingle(b, 61);
  r.unitPrice = GetDouble(b, 65);
  r.discountPercent = GetSingle(b, 73);
  r.serialFrom = GetText(b, 105, 16);
  r.serialTo = GetText(b, 121, 16);
  r.purchaseText = GetText(b, 137, 35);
  r.purchaseReference = GetText(b, 172, 6);
  r.purchaseOrderRef = GetText(b, 178, 7);
  r.nextInventoryPurchase = GetInt32(b, 212);
  return r;
}

// Starts from raw so that the fields of the inventory module without a member here survive a
// decode and encode. A record built from scratch has an empty raw, and '\0' is then the fill for
// those bytes.
std::string InventoryPurchaseRecord::Encode() const {
  std::string b = SizedRecord(raw, kInventoryPurchaseLength, '\0');
  PutText(b, 1, 12, itemCode);
  PutText(b, 13, 2, itemLocation);
  PutInt16(b, 15, purchaseKind);
  PutText(b, 17, 2, kindDetail);
  PutText(b, 55, 6, purchaseDate);
  PutSingle(b, 61, purchaseQuantity);
  PutDouble(b, 65, unitPrice);
  PutSingle(b, 73, discountPercent);
  PutText(b, 105, 16, serialFrom);
  PutText(b, 121, 16, serialTo);
  PutText(b, 137, 35, purchaseText);
  PutText(b, 172, 6, purchaseReference);
  PutText(b, 178, 7, purchaseOrderRef);
  PutInt32(b, 212, nextInventoryPurchase);
  return b;
}

// nextOrder links one order to the next, and firstLine leads to the order's own lines. Both are
// int16, so neither can name a record above 32767, unlike the int32 pointers of the purchases and
// serial numbers.
PurchaseOrderHeader PurchaseOrderHeader::Decode(std::string_view bytes) {
  PurchaseOrderHeader r;
  r.raw = SizedRecord(bytes, kPurchaseOrderHeaderLength, '\0');
  const std::string& b = r.raw;
  r.orderStatus = GetInt16(b, 1);
  r.orderVendor = GetText(b, 3, 6);
  r.orderNumber = GetText(b, 171, 6);
  r.orderDate = GetText(b, 177, 6);
  r.orderLocation = GetText(b, 183, 2);
  r.shipDate = GetText(b, 349, 6);
  r.nextOrder = GetInt16(b, 529);
  r.firstLine = GetInt16(b, 531);
  return r;
}

// The two pointers sit side by side at 529-530 and 531-532. Widening either one would overwrite
// its neighbour or run past it.
std::string PurchaseOrderHeader::Encode() const {
  std::string b = SizedRecord(raw, kPurchaseOrderHeaderLength, '\0');
  PutInt16(b, 1, orderStatus);
  PutText(b, 3, 6, orderVendor);
  PutText(b, 171, 6, orderNumber);
  PutText(b, 177, 6, orderDate);
  PutText(b, 183, 2, orderLocation);
  PutText(b, 349, 6, shipDate);
  PutInt16(b, 529, nextOrder);
  PutInt16(b, 531, firstLine);
  return b;
}

// Members begin at byte 7; bytes 1-6 are left in raw. The ordered and received quantities are
// stored apart, at 56 and 110, and are not checked against each other here.
PurchaseOrderLine PurchaseOrderLine::Decode(std::string_view bytes) {
  PurchaseOrderLine r;
  r.raw = SizedRecord(bytes, kPurchaseOrderLineLength, '\0');
  const std::string& b = r.raw;
  r.lineItemCode = GetText(b, 7, 12);
  r.lineItemLocation = GetText(b, 19, 2);
  r.lineText = GetText(b, 21, 35);
  r.orderedQuantity = GetSingle(b, 56);
  r.linePrice = GetDouble(b, 82);
  r.receivedQuantity = GetSingle(b, 110);
  r.nextLine = GetInt16(b, 126);
  return r;
}

// Writes nextLine as it stands, so a line that is moved or added needs its links set before
// encoding.
std::string PurchaseOrderLine::Encode() const {
  std::string b = SizedRecord(raw, kPurchaseOrderLineLength, '\0');
  PutText(b, 7, 12, lineItemCode);
  PutText(b, 19, 2, lineItemLocation);
  PutText(b, 21, 35, lineText);
  PutSingle(b, 56, orderedQuantity);
  PutDouble(b, 82, linePrice);
  PutSingle(b, 110, receivedQuantity);
  PutInt16(b, 126, nextLine);
  return b;
}

// Bytes 1-14 and 59-64 have no member and are found only in raw. The quantities are singles, while
// the link to the next record is an int32.
SerialNumberRecord SerialNumberRecord::Decode(std::string_view bytes) {
  SerialNumberRecord r;
  r.raw = SizedRecord(bytes, kSerialNumberLength, '\0');
  const std::string& b = r.raw;
  r.serialFrom = GetText(b, 15, 16);
  r.serialTo = GetText(b, 31, 16);
  r.serialVendor = GetText(b, 47, 6);
  r.serialOrder = GetText(b, 53, 6);
  r.serialQuantity = GetSingle(b, 65);
  r.serialUsedQuantity = GetSingle(b, 69);
  r.serialKind = GetInt16(b, 73);
  r.nextSerial = GetInt32(b, 75);
  return r;
}

// The first field written is at byte 15, so what precedes it comes from raw. Encoding a fresh
// record leaves that part as fill.
std::string SerialNumberRecord::Encode() const {
  std::string b = SizedRecord(raw, kSerialNumberLength, '\0');
  PutText(b, 15, 16, serialFrom);
  PutText(b, 31, 16, serialTo);
  PutText(b, 47, 6, serialVendor);
  PutText(b, 53, 6, serialOrder);
  PutSingle(b, 65, serialQuantity);
  PutSingle(b, 69, serialUsedQuantity);
  PutInt16(b, 73, serialKind);
  PutInt32(b, 75, nextSerial);
  return b;
}

// Of the whole item only the start of its serial-number chain is decoded; the chain goes on
// through nextSerial of each serial record.
InventoryItemRecord InventoryItemRecord::Decode(std::string_view bytes) {
  InventoryItemRecord r;
  r.raw = SizedRecord(bytes, kInventoryItemLength, '\0');
  r.firstSerial = GetInt32(r.raw, 251);
  return r;
}

// After a Decode of a full-length record, this changes at most bytes 251-254, so the rest of the
// item is carried through unread.
std::string InventoryItemRecord::Encode() const {
  std::string b = SizedRecord(raw, kInventoryItemLength, '\0');
  PutInt32(b, 251, firstSerial);
  return b;
}

// Unlike the file records above, this one keeps no raw. Byte 1 has no member, so whatever it held
// is lost once the line is decoded.
OrderDisplayLine OrderDisplayLine::Decode(std::string_view bytes) {
  const std::string b = SizedRecord(bytes, kOrderDisplayLineLength, '\0');
  OrderDisplayLine r;
  r.orderNumber = GetText(b, 2, 6);
  r.lineDate = GetText(b, 8, 6);
  r.lineText = GetText(b, 14, 35);
  r.outstandingQuantity = GetSingle(b, 49);
  r.linePrice = GetDouble(b, 53);
  return r;
}

// Starts from blanks, which leaves byte 1 a space. The fields then follow without gaps from 2 to
// 60: the text ends at 48, the quantity takes 49-52 and the price 53-60.
std::string OrderDisplayLine::Encode() const {
  std::string b(kOrderDisplayLineLength, ' ');
  PutText(b, 2, 6, orderNumber);
  PutText(b, 8, 6, lineDate);
  PutText(b, 14, 35, lineText);
  PutSingle(b, 49, outstandingQuantity);
  PutDouble(b, 53, linePrice);
  return b;
}

}  // namespace records
