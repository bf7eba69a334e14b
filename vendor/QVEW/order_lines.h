// The lines of the vendor inquiry's outstanding orders: the lines still to be received of
// the vendor's open orders (status 2 to 9) due for shipment in a date range, each followed,
// when the inventory tracks serial or batch numbers, by the ranges ordered for it.
//
// Reads the open files POTOP (8), POBODY (9) and INSERIAL (10, when tracking); opens the
// item index INDEX (12) and the items INVENT (13) of each order's location as it changes.
// A file that does not exist reads as empty and is not created.
//
//   auto lines = CollectOrderLines(vendor.purchaseOrderHead, "N", "920301", "920331");
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/inventory_records.h"

namespace qvew {

inline constexpr int kInventoryPurchaseFile = 7;
inline constexpr int kOrderHeaderFile = 8;
inline constexpr int kOrderLineFile = 9;
inline constexpr int kSerialFile = 10;
inline constexpr int kItemIndexFile = 12;
inline constexpr int kItemFile = 13;

// Opens name of the data directory as number when the file exists; false (and the number
// left closed) when it does not.
bool OpenExistingFile(int number, const std::string& name, int recordLength);

std::vector<records::OrderDisplayLine> CollectOrderLines(std::int16_t purchaseOrderHead,
                                                         const std::string& trackingMode,
                                                         const std::string& start,
                                                         const std::string& end);

}  // namespace qvew
