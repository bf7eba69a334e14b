// The files of the suite's inventory and purchase-order modules that the vendor inquiry
// reads: only the fields it uses are listed, every other byte is the other modules' own and
// kept as read. The payables module never writes these files (the company builder does,
// for the demo company and the tests). Chains run by record number from the vendor record
// (inventoryPurchaseHead, purchaseOrderHead) or the item record (firstSerial); 0 ends them.
//
// INBKET, record length 220: InventoryPurchaseRecord, chained per vendor
//   offset size  meaning
//   1      12    itemCode
//   13     2     itemLocation
//   15     2     purchaseKind      int16   0 not listed; 3 and 4 carry serial/batch numbers
//   17     2     kindDetail
//   55     6     purchaseDate              yymmdd
//   61     4     purchaseQuantity  single
//   65     8     unitPrice         double  before the discount
//   73     4     discountPercent   single
//   105    16    serialFrom                first serial or batch number
//   121    16    serialTo                  second serial or batch number
//   137    35    purchaseText
//   172    6     purchaseReference         the invoice number
//   178    7     purchaseOrderRef
//   212    4     nextInventoryPurchase int32
//
// POTOP, record length 640: PurchaseOrderHeader, chained per vendor
//   1      2     orderStatus       int16   2 to 9 are open orders
//   3      6     orderVendor
//   171    6     orderNumber
//   177    6     orderDate                 yymmdd
//   183    2     orderLocation
//   349    6     shipDate                  yymmdd
//   529    2     nextOrder         int16
//   531    2     firstLine         int16   first PurchaseOrderLine, 0 = none
//
// POBODY, record length 256: PurchaseOrderLine, chained per order
//   7      12    lineItemCode
//   19     2     lineItemLocation
//   21     35    lineText
//   56     4     orderedQuantity   single
//   82     8     linePrice         double
//   110    4     receivedQuantity  single
//   126    2     nextLine          int16
//
// INSERIAL, record length 80: SerialNumberRecord, chained per inventory item
//   15     16    serialFrom
//   31     16    serialTo
//   47     6     serialVendor
//   53     6     serialOrder
//   65     4     serialQuantity    single
//   69     4     serialUsedQuantity single
//   73     2     serialKind        int16   21 = on a purchase order
//   75     4     nextSerial        int32
//
// INDEX + location suffix, record length 16: the item index, two areas of 14-character keys
// (item code 12 + location 2) and int16 pointers into INVENT (lib/index/index_area.h).
// INVENT + location suffix, record length 256: InventoryItemRecord
//   251    4     firstSerial       int32   the item's first SerialNumberRecord
//
// QVEW + runTag + ".NEW", record length 61: OrderDisplayLine, the inquiry's own work file
//   1      1     blank
//   2      6     orderNumber               13 blanks in 1-13 on a serial line
//   8      6     lineDate                  yymmdd
//   14     35    lineText
//   49     4     outstandingQuantity single
//   53     8     linePrice         double  0 on a serial line
//   61     1     blank
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace records {

inline constexpr int kInventoryPurchaseLength = 220;
inline constexpr int kPurchaseOrderHeaderLength = 640;
inline constexpr int kPurchaseOrderLineLength = 256;
inline constexpr int kSerialNumberLength = 80;
inline constexpr int kInventoryIndexLength = 16;
inline constexpr int kInventoryItemLength = 256;
inline constexpr int kOrderDisplayLineLength = 61;
inline constexpr int kInventoryItemKeyLength = 14;
inline constexpr std::int16_t kSerialOnPurchaseOrder = 21;

struct InventoryPurchaseRecord {
  std::string itemCode, itemLocation;
  std::int16_t purchaseKind = 0;
  std::string kindDetail, purchaseDate;
  float purchaseQuantity = 0;
  double unitPrice = 0;
  float discountPercent = 0;
  std::string serialFrom, serialTo, purchaseText, purchaseReference, purchaseOrderRef;
  std::int32_t nextInventoryPurchase = 0;
  std::string raw;

  static InventoryPurchaseRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct PurchaseOrderHeader {
  std::int16_t orderStatus = 0;
  std::string orderVendor, orderNumber, orderDate, orderLocation, shipDate;
  std::int16_t nextOrder = 0, firstLine = 0;
  std::string raw;

  static PurchaseOrderHeader Decode(std::string_view bytes);
  std::string Encode() const;
};

struct PurchaseOrderLine {
  std::string lineItemCode, lineItemLocation, lineText;
  float orderedQuantity = 0;
  double linePrice = 0;
  float receivedQuantity = 0;
  std::int16_t nextLine = 0;
  std::string raw;

  static PurchaseOrderLine Decode(std::string_view bytes);
  std::string Encode() const;
};

struct SerialNumberRecord {
  std::string serialFrom, serialTo, serialVendor, serialOrder;
  float serialQuantity = 0, serialUsedQuantity = 0;
  std::int16_t serialKind = 0;
  std::int32_t nextSerial = 0;
  std::string raw;

  static SerialNumberRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct InventoryItemRecord {
  std::int32_t firstSerial = 0;
  std::string raw;

  static InventoryItemRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct OrderDisplayLine {
  std::string orderNumber, lineDate, lineText;
  float outstandingQuantity = 0;
  double linePrice = 0;

  static OrderDisplayLine Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace records
