// Collecting the outstanding order lines.
#include "vendor/QVEW/order_lines.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/key_search.h"
#include "platform/files/file_probe.h"
#include "platform/files/record_files.h"
#include "records/foreign_chain.h"
#include "records/record_bytes.h"
#include "vendor/QVEW/display_line.h"

namespace qvew {
namespace {

using records::GetInt16;
using records::GetInt32;

// Walks a linked list of records from head and returns them with their bytes. The link to the next
// record sits at byte offset nextAt and is 32 bits long when wide, otherwise 16 bits and widened
// here. A closed file gives an empty list, so callers loop over nothing instead of testing for
// missing files.
std::vector<records::ChainedRecord> Chain(int file, std::int32_t head, int nextAt, bool wide) {
  if (!platform::IsFileOpen(file)) return {};
  return records::ForeignChain(file, head, [=](const std::string& r) {
    return wide ? GetInt32(r, nextAt) : static_cast<std::int32_t>(GetInt16(r, nextAt));
  });
}

// Rounding to four places removes the residue of the float subtraction, which could otherwise
// leave a fully received line looking open. A line received beyond its order comes out negative
// and is dropped by the tests against 0 in CollectOrderLines.
float Outstanding(const records::PurchaseOrderLine& line) {
  return RoundQuantity(line.orderedQuantity - line.receivedQuantity);
}

// Characters 3 and 4 of the inventory settings, when not blank, replace the order's own location,
// so every order then uses the same item files. This applies only with multi-location inventory
// set to "Y". Padding to 16 keeps substr within the string when the settings are short.
std::string LocationSuffix(const std::string& orderLocation) {
  const SharedState& s = Shared();
  const std::string settings = LeftJustify(s.inventorySettings, 16);
  if (s.multiLocationInventory == "Y" && settings.substr(2, 2) != "  ") return settings.substr(2, 2);
  return orderLocation;
}

// The item's master record through the second area of the index, then the first; 0 when
// neither holds it.
std::int16_t FindItem(const std::string& key) {
  if (!platform::IsFileOpen(kItemIndexFile)) return 0;
  std::int16_t found = 0, entry = 0, record = 0;
  const IndexArea second = SecondIndexArea(kItemIndexFile, records::kInventoryItemKeyLength);
  // The second area is searched first, so a key present in both areas resolves to the second
  // area's record.
  SPEBINRY(second, ReadSecondAreaCount(kItemIndexFile), key, found, entry, record);
  if (found) return record;
  const IndexArea first = FirstIndexArea(kItemIndexFile, records::kInventoryItemKeyLength);
  SPEBINRY(first, ReadCount16(kItemIndexFile), key, found, entry, record);
  return found ? record : 0;
}

// Reads the item through the index and item files that CollectOrderLines has opened for the
// order's location, so it must run after that switch. If the item is not found or cannot be read,
// the order line simply stands without ranges.
void AddSerialLines(const records::PurchaseOrderHeader& order,
                    const records::PurchaseOrderLine& line,
                    std::vector<records::OrderDisplayLine>& lines) {
  const std::int16_t item = FindItem(LeftJustify(line.lineItemCode, 12) +
                                     LeftJustify(line.lineItemLocation, 2));
  if (item < 1 || !platform::IsFileOpen(kItemFile)) return;
  std::string bytes;
  if (!platform::GetRecord(kItemFile, item, bytes)) return;
  const auto itemRecord = records::InventoryItemRecord::Decode(bytes);
  for (const auto& c : Chain(kSerialFile, itemRecord.firstSerial, 75, true)) {
    const auto serial = records::SerialNumberRecord::Decode(c.bytes);
    // The chain belongs to the item, not to the order, so it can hold ranges of other orders and
    // vendors. Kind, order number and vendor must all match.
    if (serial.serialKind != records::kSerialOnPurchaseOrder ||
        serial.serialOrder != order.orderNumber || serial.serialVendor != order.orderVendor) {
      continue;
    }
    records::OrderDisplayLine l;
    // Blank number and date make the range read as a continuation of the order line above it.
    l.orderNumber = std::string(6, ' ');
    l.lineDate = std::string(6, ' ');
    l.lineText = LeftJustify(records::Trim(serial.serialFrom) + "/" + records::Trim(serial.serialTo), 35);
    l.outstandingQuantity = serial.serialQuantity - serial.serialUsedQuantity;
    lines.push_back(l);
  }
}

}  // namespace

bool OpenExistingFile(int number, const std::string& name, int recordLength) {
  // Closing first matters when the location changes: if the new file does not exist, the previous
  // location's file must not stay open under this number, or FindItem would search the wrong
  // items.
  platform::CloseFile(number);
  if (platform::ProbeFileLength(BuildDataFileName(name)) < 0) return false;
  return OpenDataFile(number, name, recordLength);
}

std::vector<records::OrderDisplayLine> CollectOrderLines(std::int16_t purchaseOrderHead,
                                                         const std::string& trackingMode,
                                                         const std::string& start,
                                                         const std::string& end) {
  std::vector<records::OrderDisplayLine> lines;
  std::string location;
  bool located = false;
  for (const auto& o : Chain(kOrderHeaderFile, purchaseOrderHead, 529, false)) {
    const auto order = records::PurchaseOrderHeader::Decode(o.bytes);
    // Dates are yymmdd text compared as strings, with both ends included: for "920301" to "920331"
    // an order shipping on "920331" is kept.
    if (order.orderStatus < 2 || order.orderStatus > 9 || order.shipDate < start ||
        end < order.shipDate) {
      continue;
    }
    std::vector<records::PurchaseOrderLine> orderLines;
    bool open = false;
    // The order's lines are all read before any is listed, so an order with nothing left to
    // receive is skipped without reopening the item files.
    for (const auto& c : Chain(kOrderLineFile, order.firstLine, 126, false)) {
      orderLines.push_back(records::PurchaseOrderLine::Decode(c.bytes));
      open = open || Outstanding(orderLines.back()) > 0;
    }
    if (!open) continue;
    // The located flag makes the first open order open its files even when its location equals the
    // initial empty string. After that the files are reopened only when the location differs from
    // the previous listed order's.
    if (!located || order.orderLocation != location) {
      located = true;
      location = order.orderLocation;
      const std::string suffix = LocationSuffix(location);
      OpenExistingFile(kItemIndexFile, "INDEX" + suffix, records::kInventoryIndexLength);
      OpenExistingFile(kItemFile, "INVENT" + suffix, records::kInventoryItemLength);
    }
    for (const auto& line : orderLines) {
      const float outstanding = Outstanding(line);
      // An open order can still hold finished lines: with 5 of 5 and 3 of 8 received, only the
      // second is listed, with 5 outstanding.
      if (outstanding <= 0) continue;
      lines.push_back({order.orderNumber, order.orderDate, line.lineText, outstanding,
                       line.linePrice});
      if (trackingMode != "N") AddSerialLines(order, line, lines);
    }
  }
  return lines;
}

}  // namespace qvew
