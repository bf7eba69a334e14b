// The company builder's inventory and purchase-order files: INBKET chained per vendor, POTOP
// and POBODY chained per vendor and per order, the item index and items per location with
// their INSERIAL chains.
#include <algorithm>
#include <map>

#include "lib/frame/common_functions.h"
#include "lib/index/index_area.h"
#include "records/company/company_builder.h"
#include "records/record_bytes.h"

using namespace records;

namespace company {
namespace {

// Record 1 of the files: the count of records behind it.
std::string Header(std::size_t count, int length) {
  std::string b(length, '\0');
  // The count is kept in 16 bits, so a file may hold at most 32767 records behind this one.
  PutInt16(b, 1, static_cast<std::int16_t>(count));
  return b;
}

template <typename Record>
std::vector<std::string> Encoded(const std::vector<Record>& records, int length) {
  // With the header in front, element i of the list becomes record i + 2. The links set by the
  // builder methods count on this, so the lists must not be reordered.
  std::vector<std::string> file = {Header(records.size(), length)};
  for (const Record& r : records) file.push_back(r.Encode());
  return file;
}

// The record number given to the next record of a list kept from record 2.
template <typename Record>
std::int32_t NextRecord(const std::vector<Record>& records) {
  // Ask before the record is appended: an empty list gives 2. The way back is record number minus
  // 2, as the chain walks below use it.
  return static_cast<std::int32_t>(records.size()) + 2;
}

}  // namespace

CompanyBuilder& CompanyBuilder::InventoryPurchase(const std::string& vendor,
                                                  const InventoryPurchaseFields& p) {
  VendorRecord& v = vendors_[VendorIndex(vendor)];
  InventoryPurchaseRecord r;
  r.itemCode = p.itemCode;
  r.itemLocation = p.location;
  r.purchaseKind = p.kind;
  r.kindDetail = p.kindDetail;
  r.purchaseDate = p.date;
  r.purchaseQuantity = p.quantity;
  r.unitPrice = p.unitPrice;
  r.discountPercent = p.discountPercent;
  r.serialFrom = p.serialFrom;
  r.serialTo = p.serialTo;
  r.purchaseText = p.text;
  r.purchaseReference = RightJustify(p.reference, 6);
  r.purchaseOrderRef = p.orderRef;
  const std::int32_t at = NextRecord(inventoryPurchases_);
  // Follows the links to the first one that is 0 and puts the new record there, so a vendor's
  // purchases stay in the order added. The demo company's three ACME purchases are records 2, 3
  // and 4: the head holds 2, then 2 leads to 3 and 3 to 4.
  std::int32_t* link = &v.inventoryPurchaseHead;
  while (*link != 0) link = &inventoryPurchases_[*link - 2].nextInventoryPurchase;
  *link = at;
  // Append only after the link is set: link may point into this vector, and growing it can move
  // the elements.
  inventoryPurchases_.push_back(r);
  return *this;
}

CompanyBuilder& CompanyBuilder::PurchaseOrder(const std::string& vendor,
                                              const PurchaseOrderFields& order) {
  VendorRecord& v = vendors_[VendorIndex(vendor)];
  PurchaseOrderHeader h;
  h.orderStatus = order.status;
  // Copied from the vendor's record rather than from the argument, so order and vendor hold the
  // same code.
  h.orderVendor = v.vendorCode;
  h.orderNumber = RightJustify(order.number, 6);
  h.orderDate = order.date;
  h.shipDate = order.shipDate;
  h.orderLocation = order.location;
  for (std::size_t i = 0; i < order.lines.size(); ++i) {
    const OrderLineFields& f = order.lines[i];
    PurchaseOrderLine line;
    line.lineItemCode = f.itemCode;
    line.lineItemLocation = f.location;
    line.lineText = f.text;
    line.orderedQuantity = f.ordered;
    line.linePrice = f.price;
    line.receivedQuantity = f.received;
    const auto at = static_cast<std::int16_t>(NextRecord(orderLines_));
    if (i == 0) h.firstLine = at;
    if (i + 1 < order.lines.size()) line.nextLine = static_cast<std::int16_t>(at + 1);
    orderLines_.push_back(line);
  }
  const auto at = static_cast<std::int16_t>(NextRecord(orders_));
  // The order goes to the end of its vendor's chain as in InventoryPurchase, and again the link is
  // set before the vector grows.
  std::int16_t* link = &v.purchaseOrderHead;
  while (*link != 0) link = &orders_[*link - 2].nextOrder;
  *link = at;
  orders_.push_back(h);
  return *this;
}

CompanyBuilder& CompanyBuilder::InventoryItem(const InventoryItemFields& item) {
  // Only kept here. Record numbers are given in InventoryFiles, once the items are grouped by
  // suffix.
  items_.push_back(item);
  return *this;
}

std::vector<std::pair<std::string, std::vector<std::string>>> CompanyBuilder::InventoryFiles()
    const {
  std::vector<std::pair<std::string, std::vector<std::string>>> files;
  // Returns names and records without writing them. Lists that are empty give no file, and the two
  // order files go together, even if no order has lines.
  if (!inventoryPurchases_.empty()) {
    files.emplace_back("INBKET", Encoded(inventoryPurchases_, kInventoryPurchaseLength));
  }
  if (!orders_.empty()) {
    files.emplace_back("POTOP", Encoded(orders_, kPurchaseOrderHeaderLength));
    files.emplace_back("POBODY", Encoded(orderLines_, kPurchaseOrderLineLength));
  }
  if (items_.empty()) return files;

  // Declared outside the suffix loop because one INSERIAL serves all the suffixes, so its record
  // numbers run on from one to the next. The master records and index areas start afresh for each
  // suffix.
  std::vector<SerialNumberRecord> serials;
  std::map<std::string, std::vector<const InventoryItemFields*>> bySuffix;
  for (const InventoryItemFields& item : items_) bySuffix[item.suffix].push_back(&item);
  for (const auto& [suffix, items] : bySuffix) {
    std::vector<InventoryItemRecord> master;
    // Index entries by area: key and master record.
    std::array<std::vector<std::pair<std::string, std::int16_t>>, 2> areas;
    for (const InventoryItemFields* item : items) {
      InventoryItemRecord r;
      for (std::size_t i = 0; i < item->serials.size(); ++i) {
        const SerialFields& f = item->serials[i];
        SerialNumberRecord s;
        s.serialFrom = f.from;
        s.serialTo = f.to;
        s.serialVendor = LeftJustify(f.vendor, 6);
        s.serialOrder = RightJustify(f.order, 6);
        s.serialQuantity = f.quantity;
        s.serialUsedQuantity = f.used;
        s.serialKind = f.kind;
        const std::int32_t at = NextRecord(serials);
        if (i == 0) r.firstSerial = at;
        // An item's serials are appended together, so each leads to the record right after it and
        // the last keeps no link.
        if (i + 1 < item->serials.size()) s.nextSerial = at + 1;
        serials.push_back(s);
      }
      const auto record = static_cast<std::int16_t>(NextRecord(master));
      // The item code and location go into the index key, not into the master record built here,
      // which is given only its first serial. The index entry is what ties a key to its master
      // record.
      areas[item->secondArea ? 1 : 0].emplace_back(
          LeftJustify(item->itemCode, 12) + LeftJustify(item->location, 2), record);
      master.push_back(r);
    }
    const std::string unused = std::string(kInventoryItemKeyLength, ' ') + std::string(2, '\0');
    // The header is followed by 200 places for the first area, and the second begins at position
    // 201, which is record 202. With a second area in use, the first must not exceed 200 entries
    // or the two overlap.
    std::vector<std::string> index(1 + 200, unused);
    index[0] = Header(areas[0].size(), kInventoryIndexLength);
    PutInt16(index[0], 3, static_cast<std::int16_t>(areas[1].size()));
    for (int a = 0; a < 2; ++a) {
      // Sorts the index entries only; the master keeps the order added, and each entry carries its
      // record number along.
      std::sort(areas[a].begin(), areas[a].end(),
                [](const auto& x, const auto& y) { return CompareKeys(x.first, y.first) < 0; });
      for (std::size_t i = 0; i < areas[a].size(); ++i) {
        std::string entry = areas[a][i].first;
        entry.resize(kInventoryIndexLength - 2, ' ');
        entry += std::string(2, '\0');
        PutInt16(entry, kInventoryIndexLength - 1, areas[a][i].second);
        const std::size_t at = (a == 0 ? 1 : 201) + i;
        if (index.size() <= at) index.resize(at + 1, unused);
        index[at] = entry;
      }
    }
    // Without a second area the unused places are cut off: three items leave four records, the
    // header and three entries.
    if (areas[1].empty()) index.resize(1 + areas[0].size());
    files.emplace_back("INDEX" + suffix, index);
    files.emplace_back("INVENT" + suffix, Encoded(master, kInventoryItemLength));
  }
  files.emplace_back("INSERIAL", Encoded(serials, kSerialNumberLength));
  return files;
}

}  // namespace company
