// The lines of the vendor inquiry's purchase history: the vendor's inventory purchases of a
// date range, each at its net price. When the inventory tracks serial or batch numbers, the
// consecutive purchases of one item, kind, date, invoice and order (kinds 3 and 4) make one
// line with their quantities added, followed by a line per serial or batch range.
//
//   auto lines = PurchaseLines(chain, "S", "920301", "920331");
#pragma once

#include <string>
#include <vector>

#include "records/inventory_records.h"
#include "vendor/QVEW/display_line.h"

namespace qvew {

std::vector<DisplayLine> PurchaseLines(const std::vector<records::InventoryPurchaseRecord>& chain,
                                       const std::string& trackingMode, const std::string& start,
                                       const std::string& end);

}  // namespace qvew
